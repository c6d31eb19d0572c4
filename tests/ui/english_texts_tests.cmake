# The English texts of the command line, the exports, Exporter's lists and the history's step
# names, read from a translation that lrelease (Debian's qt6-l10n-tools) builds here from
# translations/vivurovad_en.ts.
find_program(VIVUROVAD_LRELEASE lrelease HINTS /usr/lib/qt6/bin REQUIRED)
set(english_texts_ts ${PROJECT_SOURCE_DIR}/translations/vivurovad_en.ts)
set(english_texts_qm ${CMAKE_CURRENT_BINARY_DIR}/vivurovad_en_texts.qm)
add_custom_command(
    OUTPUT ${english_texts_qm}
    COMMAND ${VIVUROVAD_LRELEASE} -silent ${english_texts_ts} -qm ${english_texts_qm}
    DEPENDS ${english_texts_ts}
    COMMENT "Building the English texts for their tests"
    VERBATIM)
add_custom_target(english_texts_qm DEPENDS ${english_texts_qm})

qt_add_executable(english_texts_tests ${CMAKE_CURRENT_LIST_DIR}/english_texts_test.cpp)
set_target_properties(english_texts_tests PROPERTIES AUTOMOC ON)
target_link_libraries(english_texts_tests PRIVATE vivurovad_window test_support Qt6::Test)
vivurovad_reuse_widget_headers(english_texts_tests)
target_compile_definitions(english_texts_tests PRIVATE ENGLISH_TEXTS_QM="${english_texts_qm}"
                                                       ENGLISH_TEXTS_TS="${english_texts_ts}")
add_dependencies(english_texts_tests english_texts_qm)
add_test(NAME english_texts_tests COMMAND english_texts_tests)
vivurovad_ui_test_env(english_texts_tests english_texts_tests_env)
set_tests_properties(english_texts_tests PROPERTIES ENVIRONMENT "${english_texts_tests_env}" TIMEOUT 120)

# The command line's help and complaints in English, for the English manual page's test.
qt_add_executable(english_command_line ${CMAKE_CURRENT_LIST_DIR}/english_command_line.cpp)
target_link_libraries(english_command_line PRIVATE vivurovad_export)
vivurovad_reuse_gui_headers(english_command_line)
target_compile_definitions(english_command_line PRIVATE ENGLISH_TEXTS_QM="${english_texts_qm}")
add_dependencies(english_command_line english_texts_qm)
