# Reading and saving big picture files.
find_package(benchmark REQUIRED)
add_executable(files_bench ${CMAKE_CURRENT_LIST_DIR}/files_bench.cpp)
target_link_libraries(files_bench PRIVATE vivurovad_export benchmark::benchmark)
vivurovad_reuse_gui_headers(files_bench)
