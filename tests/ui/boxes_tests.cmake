# The brush box and the grid size boxes, driven through real key, focus and mouse events.
add_executable(boxes_tests ${CMAKE_CURRENT_LIST_DIR}/boxes_test.cpp)
target_link_libraries(boxes_tests PRIVATE vivurovad_widgets Qt6::Test GTest::gtest)
vivurovad_reuse_widget_headers(boxes_tests)
add_test(NAME boxes_tests COMMAND boxes_tests)
vivurovad_ui_test_env(boxes_tests boxes_tests_env)
set_tests_properties(boxes_tests PROPERTIES ENVIRONMENT "${boxes_tests_env}")
