# Painting the canvas control.
add_executable(ui_bench ${CMAKE_CURRENT_LIST_DIR}/tab_view_bench.cpp)
target_link_libraries(ui_bench PRIVATE bench_offscreen_main vivurovad_widgets benchmark::benchmark)
vivurovad_reuse_widget_headers(ui_bench)
target_compile_options(ui_bench PRIVATE -Wall -Wextra)
