# Long random drive of the window.
add_executable(soak_test ${CMAKE_CURRENT_LIST_DIR}/soak_test.cpp)
set_target_properties(soak_test PROPERTIES AUTOMOC ON)
target_link_libraries(soak_test PRIVATE vivurovad_window test_support Qt6::Test)
vivurovad_reuse_widget_headers(soak_test)
add_test(NAME soak_test COMMAND soak_test)
set_tests_properties(soak_test PROPERTIES ENVIRONMENT "${VIVUROVAD_UI_TEST_ENV}" TIMEOUT 300)
