# The drawing aids: the ASCII line style and the character table, through the main window.
add_executable(aids_window_tests ${CMAKE_CURRENT_LIST_DIR}/aids_window_test.cpp)
set_target_properties(aids_window_tests PROPERTIES AUTOMOC ON)
target_link_libraries(aids_window_tests PRIVATE vivurovad_window test_support Qt6::Test)
vivurovad_reuse_widget_headers(aids_window_tests)
add_test(NAME aids_window_tests COMMAND aids_window_tests)
vivurovad_ui_test_env(aids_window_tests aids_window_tests_env)
set_tests_properties(aids_window_tests PROPERTIES ENVIRONMENT "${aids_window_tests_env}" TIMEOUT 120)

# The Sélection tool: items, keys, clipboard and refusals, through the main window.
add_executable(selection_window_tests ${CMAKE_CURRENT_LIST_DIR}/selection_window_test.cpp)
set_target_properties(selection_window_tests PROPERTIES AUTOMOC ON)
target_link_libraries(selection_window_tests PRIVATE vivurovad_window test_support Qt6::Test)
vivurovad_reuse_widget_headers(selection_window_tests)
add_test(NAME selection_window_tests COMMAND selection_window_tests)
vivurovad_ui_test_env(selection_window_tests selection_window_tests_env)
set_tests_properties(selection_window_tests PROPERTIES ENVIRONMENT "${selection_window_tests_env}" TIMEOUT 120)

# The Étiquette tool: its item and key, the caret, typing and its refusals, through the main window.
add_executable(label_window_tests ${CMAKE_CURRENT_LIST_DIR}/label_window_test.cpp)
set_target_properties(label_window_tests PROPERTIES AUTOMOC ON)
target_link_libraries(label_window_tests PRIVATE vivurovad_window test_support Qt6::Test)
vivurovad_reuse_widget_headers(label_window_tests)
add_test(NAME label_window_tests COMMAND label_window_tests)
vivurovad_ui_test_env(label_window_tests label_window_tests_env)
set_tests_properties(label_window_tests PROPERTIES ENVIRONMENT "${label_window_tests_env}" TIMEOUT 120)

# Traits attachés: its item, key and setting, and a move that takes the lines along, through the
# main window.
add_executable(attached_lines_window_tests ${CMAKE_CURRENT_LIST_DIR}/attached_lines_window_test.cpp)
set_target_properties(attached_lines_window_tests PROPERTIES AUTOMOC ON)
target_link_libraries(attached_lines_window_tests PRIVATE vivurovad_window test_support Qt6::Test)
vivurovad_reuse_widget_headers(attached_lines_window_tests)
add_test(NAME attached_lines_window_tests COMMAND attached_lines_window_tests)
vivurovad_ui_test_env(attached_lines_window_tests attached_lines_window_tests_env)
set_tests_properties(attached_lines_window_tests PROPERTIES ENVIRONMENT "${attached_lines_window_tests_env}" TIMEOUT 120)
