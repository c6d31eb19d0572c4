# Crash recovery: the keeper's writes, the file format, finding dead programs' files, the question.
# recovery_probe keeps a recovery file in a process of its own, for the test to kill.
add_executable(recovery_probe ${CMAKE_CURRENT_LIST_DIR}/recovery_probe.cpp)
target_link_libraries(recovery_probe PRIVATE vivurovad_ui)

add_executable(recovery_tests ${CMAKE_CURRENT_LIST_DIR}/recovery_test.cpp)
target_link_libraries(recovery_tests PRIVATE vivurovad_ui test_support Qt6::Test GTest::gtest)
target_compile_definitions(recovery_tests PRIVATE RECOVERY_PROBE="$<TARGET_FILE:recovery_probe>")
add_dependencies(recovery_tests recovery_probe)
add_test(NAME recovery_tests COMMAND recovery_tests)
set_tests_properties(recovery_tests PROPERTIES ENVIRONMENT "${VIVUROVAD_UI_TEST_ENV}" TIMEOUT 180)

# End-to-end: the question at start on a real X display, answered with real keys and clicks.
# recovery_start_probe does what the program does at start about pictures left by a crash.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
qt_add_executable(recovery_start_probe ${CMAKE_CURRENT_LIST_DIR}/recovery_start_probe.cpp)
target_link_libraries(recovery_start_probe PRIVATE vivurovad_ui)
add_test(NAME e2e_recovery_prompt
         COMMAND Python3::Interpreter ${CMAKE_CURRENT_LIST_DIR}/../e2e/recovery_prompt_test.py
                 $<TARGET_FILE:recovery_start_probe>)
set_tests_properties(e2e_recovery_prompt PROPERTIES TIMEOUT 180 RUN_SERIAL TRUE)
