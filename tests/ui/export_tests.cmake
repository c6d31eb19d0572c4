# The command line, run as a build script runs the real program: with no display.
qt_add_executable(command_line_tests ${CMAKE_CURRENT_LIST_DIR}/command_line_test.cpp)
target_link_libraries(command_line_tests PRIVATE vivurovad_export test_support Qt6::Test)
target_compile_definitions(command_line_tests PRIVATE
    VIVUROVAD_PROGRAM="$<TARGET_FILE:vivurovad>" VIVUROVAD_VERSION="${PROJECT_VERSION}")
add_dependencies(command_line_tests vivurovad)
add_test(NAME command_line_tests COMMAND command_line_tests)
set_tests_properties(command_line_tests PROPERTIES ENVIRONMENT "${VIVUROVAD_UI_TEST_ENV}" TIMEOUT 120)
