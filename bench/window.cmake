# The main window's commands, from the click to the repainted frame.
add_executable(window_bench ${CMAKE_CURRENT_LIST_DIR}/window_bench.cpp)
target_link_libraries(window_bench PRIVATE bench_offscreen_main vivurovad_window benchmark::benchmark)
vivurovad_reuse_widget_headers(window_bench)
target_compile_options(window_bench PRIVATE -Wall -Wextra)
