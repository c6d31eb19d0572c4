# Crash recovery: the keeper's writes, the file format, finding dead programs' files, the question.
# recovery_probe keeps a recovery file in a process of its own, for the test to kill.
add_executable(recovery_probe ${CMAKE_CURRENT_LIST_DIR}/recovery_probe.cpp)
target_link_libraries(recovery_probe PRIVATE vivurovad_recovery)

add_executable(recovery_tests ${CMAKE_CURRENT_LIST_DIR}/recovery_test.cpp)
target_link_libraries(recovery_tests PRIVATE vivurovad_widgets test_support Qt6::Test GTest::gtest)
vivurovad_reuse_widget_headers(recovery_tests)
target_compile_definitions(recovery_tests PRIVATE RECOVERY_PROBE="$<TARGET_FILE:recovery_probe>")
add_dependencies(recovery_tests recovery_probe)
add_test(NAME recovery_tests COMMAND recovery_tests)
vivurovad_ui_test_env(recovery_tests recovery_tests_env)
set_tests_properties(recovery_tests PROPERTIES ENVIRONMENT "${recovery_tests_env}" TIMEOUT 180)

