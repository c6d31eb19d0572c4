# Picture files: reading and safe saving, which the exports share; the recent files; printing.
target_sources(vivurovad_export PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/text_file.h
    ${CMAKE_CURRENT_LIST_DIR}/text_file.cpp
    ${CMAKE_CURRENT_LIST_DIR}/atomic_replace.h
    ${CMAKE_CURRENT_LIST_DIR}/atomic_replace.cpp
    ${CMAKE_CURRENT_LIST_DIR}/save_leftovers.h
    ${CMAKE_CURRENT_LIST_DIR}/save_leftovers.cpp
    ${CMAKE_CURRENT_LIST_DIR}/file_io.h
    ${CMAKE_CURRENT_LIST_DIR}/file_io.cpp
)
target_sources(vivurovad_ui PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/recent_files.h
    ${CMAKE_CURRENT_LIST_DIR}/recent_files.cpp
    ${CMAKE_CURRENT_LIST_DIR}/picture_printer.h
    ${CMAKE_CURRENT_LIST_DIR}/picture_printer.cpp
)
