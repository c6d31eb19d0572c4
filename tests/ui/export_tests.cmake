# The command line, run as a build script runs the real program: with no display.
qt_add_executable(command_line_tests ${CMAKE_CURRENT_LIST_DIR}/command_line_test.cpp)
set_target_properties(command_line_tests PROPERTIES AUTOMOC ON)
target_link_libraries(command_line_tests PRIVATE vivurovad_export test_support Qt6::Test)
target_compile_definitions(command_line_tests PRIVATE
    VIVUROVAD_PROGRAM="$<TARGET_FILE:vivurovad>" VIVUROVAD_VERSION="${PROJECT_VERSION}")
add_dependencies(command_line_tests vivurovad)
add_test(NAME command_line_tests COMMAND command_line_tests)
vivurovad_ui_test_env(command_line_tests command_line_tests_env)
set_tests_properties(command_line_tests PROPERTIES ENVIRONMENT "${command_line_tests_env}" TIMEOUT 120)

# The Fichier menu's Exporter and Fichiers récents, a dropped file and the file named at start,
# through the real main window.
qt_add_executable(file_menu_tests ${CMAKE_CURRENT_LIST_DIR}/file_menu_test.cpp)
set_target_properties(file_menu_tests PROPERTIES AUTOMOC ON)
target_link_libraries(file_menu_tests PRIVATE vivurovad_window test_support Qt6::Test)
vivurovad_reuse_widget_headers(file_menu_tests)
add_test(NAME file_menu_tests COMMAND file_menu_tests)
vivurovad_ui_test_env(file_menu_tests file_menu_tests_env)
set_tests_properties(file_menu_tests PROPERTIES ENVIRONMENT "${file_menu_tests_env}" TIMEOUT 120)

add_executable(png_bytes_tests ${CMAKE_CURRENT_LIST_DIR}/png_bytes_test.cpp)
target_link_libraries(png_bytes_tests PRIVATE vivurovad_export GTest::gtest_main)
vivurovad_reuse_gui_headers(png_bytes_tests)
vivurovad_ui_test_env(png_bytes_tests png_bytes_tests_env)
gtest_discover_tests(png_bytes_tests DISCOVERY_TIMEOUT 120 PROPERTIES ENVIRONMENT "${png_bytes_tests_env}")

# Picture bytes as Qt text and back.
add_executable(cp1252_text_tests ${CMAKE_CURRENT_LIST_DIR}/cp1252_text_test.cpp)
target_link_libraries(cp1252_text_tests PRIVATE vivurovad_glyphs GTest::gtest_main)
vivurovad_reuse_gui_headers(cp1252_text_tests)
gtest_discover_tests(cp1252_text_tests DISCOVERY_TIMEOUT 120)

# The picture's lines drawn by geometry in the image, at every scale.
add_executable(line_image_tests ${CMAKE_CURRENT_LIST_DIR}/line_image_test.cpp)
target_link_libraries(line_image_tests PRIVATE vivurovad_render test_support GTest::gtest)
vivurovad_ui_test_env(line_image_tests line_image_tests_env)
gtest_discover_tests(line_image_tests DISCOVERY_TIMEOUT 120 PROPERTIES ENVIRONMENT "${line_image_tests_env}")
