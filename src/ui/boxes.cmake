# The side panel's brush box and grid size boxes.
target_sources(vivurovad_ui PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/brush_box.cpp
    ${CMAKE_CURRENT_LIST_DIR}/brush_box.h
    ${CMAKE_CURRENT_LIST_DIR}/size_box.cpp
    ${CMAKE_CURRENT_LIST_DIR}/size_box.h
)
