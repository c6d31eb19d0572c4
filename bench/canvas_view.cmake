# Painting the canvas control; run with QT_QPA_PLATFORM=offscreen.
add_executable(ui_bench ${CMAKE_CURRENT_LIST_DIR}/tab_view_bench.cpp)
target_link_libraries(ui_bench PRIVATE vivurovad_ui benchmark::benchmark)
target_compile_options(ui_bench PRIVATE -Wall -Wextra)
