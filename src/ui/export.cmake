# Exports (PNG, SVG, HTML, UTF-8 text) and the command line, with the canvas's glyph cache that
# draws a cell the same on the screen and in a PNG.
target_sources(vivurovad_export PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/tab_view_glyphs.h
    ${CMAKE_CURRENT_LIST_DIR}/tab_view_glyphs.cpp
    ${CMAKE_CURRENT_LIST_DIR}/picture_image.h
    ${CMAKE_CURRENT_LIST_DIR}/picture_image.cpp
    ${CMAKE_CURRENT_LIST_DIR}/png_bytes.h
    ${CMAKE_CURRENT_LIST_DIR}/png_bytes.cpp
    ${CMAKE_CURRENT_LIST_DIR}/picture_export.h
    ${CMAKE_CURRENT_LIST_DIR}/picture_export.cpp
    ${CMAKE_CURRENT_LIST_DIR}/command_line.h
    ${CMAKE_CURRENT_LIST_DIR}/command_line.cpp
    ${CMAKE_CURRENT_LIST_DIR}/export_command.h
    ${CMAKE_CURRENT_LIST_DIR}/export_command.cpp
)
target_link_libraries(vivurovad_export PRIVATE ZLIB::ZLIB)
