# The main window and the about window, driven through real mouse, key and focus events.
add_executable(window_tests ${CMAKE_CURRENT_LIST_DIR}/window_test.cpp)
set_target_properties(window_tests PROPERTIES AUTOMOC ON)
target_link_libraries(window_tests PRIVATE vivurovad_window test_support Qt6::Test)
vivurovad_reuse_widget_headers(window_tests)
add_test(NAME window_tests COMMAND window_tests)
vivurovad_ui_test_env(window_tests window_tests_env)
set_tests_properties(window_tests PROPERTIES ENVIRONMENT "${window_tests_env}" TIMEOUT 120)

add_executable(app_title_tests ${CMAKE_CURRENT_LIST_DIR}/app_title_test.cpp)
target_link_libraries(app_title_tests PRIVATE vivurovad_widgets GTest::gtest_main)
vivurovad_reuse_widget_headers(app_title_tests)
vivurovad_ui_test_env(app_title_tests app_title_tests_env)
gtest_discover_tests(app_title_tests DISCOVERY_TIMEOUT 120 PROPERTIES ENVIRONMENT "${app_title_tests_env}")

# The Édition menu's undo and redo and the guard on quitting.
add_executable(history_window_tests ${CMAKE_CURRENT_LIST_DIR}/history_window_test.cpp)
set_target_properties(history_window_tests PROPERTIES AUTOMOC ON)
target_link_libraries(history_window_tests PRIVATE vivurovad_window test_support Qt6::Test)
vivurovad_reuse_widget_headers(history_window_tests)
add_test(NAME history_window_tests COMMAND history_window_tests)
vivurovad_ui_test_env(history_window_tests history_window_tests_env)
set_tests_properties(history_window_tests PROPERTIES ENVIRONMENT "${history_window_tests_env}" TIMEOUT 120)

# The figure preview, Esc during a drag and the tool keys.
add_executable(preview_window_tests ${CMAKE_CURRENT_LIST_DIR}/preview_window_test.cpp)
set_target_properties(preview_window_tests PROPERTIES AUTOMOC ON)
target_link_libraries(preview_window_tests PRIVATE vivurovad_window test_support Qt6::Test)
vivurovad_reuse_widget_headers(preview_window_tests)
add_test(NAME preview_window_tests COMMAND preview_window_tests)
vivurovad_ui_test_env(preview_window_tests preview_window_tests_env)
set_tests_properties(preview_window_tests PROPERTIES ENVIRONMENT "${preview_window_tests_env}" TIMEOUT 120)

# The picture's file changed by another program: the check before a save, the watch, Recharger.
add_executable(file_changes_tests ${CMAKE_CURRENT_LIST_DIR}/file_changes_test.cpp)
set_target_properties(file_changes_tests PROPERTIES AUTOMOC ON)
target_link_libraries(file_changes_tests PRIVATE vivurovad_window test_support Qt6::Test)
vivurovad_reuse_widget_headers(file_changes_tests)
add_test(NAME file_changes_tests COMMAND file_changes_tests)
vivurovad_ui_test_env(file_changes_tests file_changes_tests_env)
set_tests_properties(file_changes_tests PROPERTIES ENVIRONMENT "${file_changes_tests_env}" TIMEOUT 120)
# The zoom: the Affichage menu, its keys, the wheel and the level in the status bar.
add_executable(zoom_window_tests ${CMAKE_CURRENT_LIST_DIR}/zoom_window_test.cpp)
set_target_properties(zoom_window_tests PROPERTIES AUTOMOC ON)
target_link_libraries(zoom_window_tests PRIVATE vivurovad_window test_support Qt6::Test)
vivurovad_reuse_widget_headers(zoom_window_tests)
add_test(NAME zoom_window_tests COMMAND zoom_window_tests)
vivurovad_ui_test_env(zoom_window_tests zoom_window_tests_env)
set_tests_properties(zoom_window_tests PROPERTIES ENVIRONMENT "${zoom_window_tests_env}" TIMEOUT 120)

# What the clipboard's and a drop's data give, without a window.
add_executable(pasted_data_tests ${CMAKE_CURRENT_LIST_DIR}/pasted_data_test.cpp)
target_link_libraries(pasted_data_tests PRIVATE vivurovad_window GTest::gtest_main)
vivurovad_reuse_widget_headers(pasted_data_tests)
gtest_discover_tests(pasted_data_tests DISCOVERY_TIMEOUT 120)

# Affichage > Traits Unicode: the canvas drawn with the export's lines.
add_executable(unicode_lines_window_tests ${CMAKE_CURRENT_LIST_DIR}/unicode_lines_window_test.cpp)
set_target_properties(unicode_lines_window_tests PROPERTIES AUTOMOC ON)
target_link_libraries(unicode_lines_window_tests PRIVATE vivurovad_window test_support Qt6::Test)
vivurovad_reuse_widget_headers(unicode_lines_window_tests)
add_test(NAME unicode_lines_window_tests COMMAND unicode_lines_window_tests)
vivurovad_ui_test_env(unicode_lines_window_tests unicode_lines_window_tests_env)
set_tests_properties(unicode_lines_window_tests PROPERTIES ENVIRONMENT "${unicode_lines_window_tests_env}" TIMEOUT 120)

# Drawing from the keyboard: the keys on the canvas, the cursor's outline and the status bar.
add_executable(keyboard_drawing_window_tests ${CMAKE_CURRENT_LIST_DIR}/keyboard_drawing_window_test.cpp)
set_target_properties(keyboard_drawing_window_tests PROPERTIES AUTOMOC ON)
target_link_libraries(keyboard_drawing_window_tests PRIVATE vivurovad_window test_support Qt6::Test)
vivurovad_reuse_widget_headers(keyboard_drawing_window_tests)
add_test(NAME keyboard_drawing_window_tests COMMAND keyboard_drawing_window_tests)
vivurovad_ui_test_env(keyboard_drawing_window_tests keyboard_drawing_window_tests_env)
set_tests_properties(keyboard_drawing_window_tests PROPERTIES ENVIRONMENT "${keyboard_drawing_window_tests_env}" TIMEOUT 120)

# What assistive technology finds: the controls' names and tooltips, the canvas as a text.
add_executable(accessibility_window_tests ${CMAKE_CURRENT_LIST_DIR}/accessibility_window_test.cpp)
set_target_properties(accessibility_window_tests PROPERTIES AUTOMOC ON)
target_link_libraries(accessibility_window_tests PRIVATE vivurovad_window test_support Qt6::Test)
vivurovad_reuse_widget_headers(accessibility_window_tests)
add_test(NAME accessibility_window_tests COMMAND accessibility_window_tests)
vivurovad_ui_test_env(accessibility_window_tests accessibility_window_tests_env)
set_tests_properties(accessibility_window_tests PROPERTIES ENVIRONMENT "${accessibility_window_tests_env}" TIMEOUT 120)
