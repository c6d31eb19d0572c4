# Long random drive of the window.
add_executable(soak_test ${CMAKE_CURRENT_LIST_DIR}/soak_test.cpp)
set_target_properties(soak_test PROPERTIES AUTOMOC ON)
target_link_libraries(soak_test PRIVATE vivurovad_window test_support Qt6::Test)
vivurovad_reuse_widget_headers(soak_test)
add_test(NAME soak_test COMMAND soak_test)
vivurovad_ui_test_env(soak_test soak_test_env)
set_tests_properties(soak_test PROPERTIES ENVIRONMENT "${soak_test_env}" TIMEOUT 300)
