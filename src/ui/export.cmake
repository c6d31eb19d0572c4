# Exports (PNG, SVG, HTML, UTF-8 text) and the command line, with the canvas's glyph cache that
# draws a cell the same on the screen and in a PNG.
#
# The glyphs at scale 1 are rendered once while building (glyph_atlas_generator, over the same
# glyph code) and built into the program, so that an export at scale 1 needs no fonts.
qt_add_library(vivurovad_glyphs STATIC
    ${CMAKE_CURRENT_LIST_DIR}/tab_view_glyphs.h
    ${CMAKE_CURRENT_LIST_DIR}/tab_view_glyphs.cpp
    ${CMAKE_CURRENT_LIST_DIR}/built_in_glyphs.h
)
target_include_directories(vivurovad_glyphs PUBLIC ${CMAKE_CURRENT_LIST_DIR}/..)
target_link_libraries(vivurovad_glyphs PUBLIC vivurovad_core Qt6::Gui)
target_compile_options(vivurovad_glyphs PRIVATE -Wall -Wextra)

qt_add_executable(glyph_atlas_generator ${CMAKE_CURRENT_LIST_DIR}/glyph_atlas_generator.cpp)
target_link_libraries(glyph_atlas_generator PRIVATE vivurovad_glyphs)
set(built_in_glyphs ${CMAKE_CURRENT_BINARY_DIR}/built_in_glyphs_data.cpp)
add_custom_command(
    OUTPUT ${built_in_glyphs}
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0
            $<TARGET_FILE:glyph_atlas_generator> ${built_in_glyphs}
    DEPENDS glyph_atlas_generator
    COMMENT "Rendering the built-in glyphs"
    VERBATIM)

target_link_libraries(vivurovad_export PUBLIC vivurovad_glyphs)
target_sources(vivurovad_export PRIVATE
    ${built_in_glyphs}
    ${CMAKE_CURRENT_LIST_DIR}/built_in_glyphs.cpp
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
