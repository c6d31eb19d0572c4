# The drawing aids: the character table window (the ASCII line style lives in the core).
target_sources(vivurovad_ui PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/character_cells.h
    ${CMAKE_CURRENT_LIST_DIR}/character_cells.cpp
    ${CMAKE_CURRENT_LIST_DIR}/character_table.h
    ${CMAKE_CURRENT_LIST_DIR}/character_table.cpp
)
