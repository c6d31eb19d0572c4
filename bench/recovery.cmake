# Crash recovery: what a recovery write of a 20 MB picture costs the UI thread, and the worker.
add_executable(recovery_bench ${CMAKE_CURRENT_LIST_DIR}/recovery_bench.cpp)
target_link_libraries(recovery_bench PRIVATE bench_offscreen_main vivurovad_recovery Qt6::Widgets benchmark::benchmark)
target_compile_options(recovery_bench PRIVATE -Wall -Wextra)
