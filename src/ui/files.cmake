# Picture files (reading, safe saving) and printing.
target_sources(vivurovad_ui PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/text_file.h
    ${CMAKE_CURRENT_LIST_DIR}/text_file.cpp
    ${CMAKE_CURRENT_LIST_DIR}/picture_printer.h
    ${CMAKE_CURRENT_LIST_DIR}/picture_printer.cpp
)
