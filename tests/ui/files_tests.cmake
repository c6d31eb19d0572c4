# Picture files and printing.
add_executable(text_file_tests ${CMAKE_CURRENT_LIST_DIR}/text_file_test.cpp)
target_link_libraries(text_file_tests PRIVATE vivurovad_export test_support GTest::gtest_main)
vivurovad_reuse_gui_headers(text_file_tests)
vivurovad_ui_test_env(text_file_tests text_file_tests_env)
gtest_discover_tests(text_file_tests DISCOVERY_TIMEOUT 120 PROPERTIES ENVIRONMENT "${text_file_tests_env}" TIMEOUT 60)

qt_add_executable(picture_printer_tests ${CMAKE_CURRENT_LIST_DIR}/picture_printer_test.cpp)
set_target_properties(picture_printer_tests PROPERTIES AUTOMOC ON)
target_link_libraries(picture_printer_tests PRIVATE vivurovad_widgets Qt6::PrintSupport Qt6::Test)
vivurovad_reuse_widget_headers(picture_printer_tests)
add_test(NAME picture_printer_tests COMMAND picture_printer_tests)
vivurovad_ui_test_env(picture_printer_tests picture_printer_tests_env)
set_tests_properties(picture_printer_tests PROPERTIES ENVIRONMENT "${picture_printer_tests_env}" TIMEOUT 120)

# System-call faults (disk full, I/O errors, a failed rename) injected with strace.
add_executable(files_probe ${CMAKE_CURRENT_LIST_DIR}/files_probe.cpp)
target_link_libraries(files_probe PRIVATE vivurovad_export)
vivurovad_reuse_gui_headers(files_probe)
add_test(NAME files_fault_injection
         COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/files_fault_test.sh $<TARGET_FILE:files_probe>
                 $<TARGET_FILE:refuse_tmpfile>)
set_tests_properties(files_fault_injection PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 120)
