# Crash recovery: the picture kept on the side while unsaved, and offered back after a crash.
target_sources(vivurovad_ui PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/recovery_file.cpp
    ${CMAKE_CURRENT_LIST_DIR}/recovery_file.h
    ${CMAKE_CURRENT_LIST_DIR}/recovery_finder.cpp
    ${CMAKE_CURRENT_LIST_DIR}/recovery_finder.h
    ${CMAKE_CURRENT_LIST_DIR}/recovery_keeper.cpp
    ${CMAKE_CURRENT_LIST_DIR}/recovery_keeper.h
    ${CMAKE_CURRENT_LIST_DIR}/recovery_lock.cpp
    ${CMAKE_CURRENT_LIST_DIR}/recovery_lock.h
    ${CMAKE_CURRENT_LIST_DIR}/recovery_prompt.cpp
    ${CMAKE_CURRENT_LIST_DIR}/recovery_prompt.h
)
