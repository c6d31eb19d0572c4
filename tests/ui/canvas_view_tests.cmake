# The canvas control driven through real key, pointer and focus events.
add_executable(tab_view_test ${CMAKE_CURRENT_LIST_DIR}/tab_view_test.cpp)
set_target_properties(tab_view_test PROPERTIES AUTOMOC ON)
target_link_libraries(tab_view_test PRIVATE vivurovad_widgets Qt6::Test)
vivurovad_reuse_widget_headers(tab_view_test)
add_test(NAME tab_view_test COMMAND tab_view_test)
vivurovad_ui_test_env(tab_view_test tab_view_test_env)
set_tests_properties(tab_view_test PROPERTIES ENVIRONMENT "${tab_view_test_env}")

# The canvas zoomed: mapping, crisp cells, scroll bars, the wheel.
add_executable(tab_view_zoom_tests ${CMAKE_CURRENT_LIST_DIR}/tab_view_zoom_test.cpp)
set_target_properties(tab_view_zoom_tests PROPERTIES AUTOMOC ON)
target_link_libraries(tab_view_zoom_tests PRIVATE vivurovad_widgets test_support Qt6::Test)
vivurovad_reuse_widget_headers(tab_view_zoom_tests)
add_test(NAME tab_view_zoom_tests COMMAND tab_view_zoom_tests)
vivurovad_ui_test_env(tab_view_zoom_tests tab_view_zoom_tests_env)
set_tests_properties(tab_view_zoom_tests PROPERTIES ENVIRONMENT "${tab_view_zoom_tests_env}")

# The canvas on a screen of twice the density.
qt_add_executable(tab_view_density_tests ${CMAKE_CURRENT_LIST_DIR}/tab_view_density_test.cpp)
set_target_properties(tab_view_density_tests PROPERTIES AUTOMOC ON)
target_link_libraries(tab_view_density_tests PRIVATE vivurovad_widgets test_support Qt6::Test)
vivurovad_reuse_widget_headers(tab_view_density_tests)
add_test(NAME tab_view_density_tests COMMAND tab_view_density_tests)
vivurovad_ui_test_env(tab_view_density_tests tab_view_density_tests_env)
set_tests_properties(tab_view_density_tests PROPERTIES
                     ENVIRONMENT "${tab_view_density_tests_env};QT_SCALE_FACTOR=2")
