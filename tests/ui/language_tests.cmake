# The choice of the texts' language from the user's UI languages.
add_executable(ui_language_tests ${CMAKE_CURRENT_LIST_DIR}/ui_language_test.cpp)
target_link_libraries(ui_language_tests PRIVATE vivurovad_language GTest::gtest_main)
gtest_discover_tests(ui_language_tests DISCOVERY_TIMEOUT 120)

# The window in the locale's language, as the program chooses it at start: once under an
# English first language over a French LANG, once under the C locale, which is French.
add_executable(language_window_tests ${CMAKE_CURRENT_LIST_DIR}/language_window_test.cpp)
set_target_properties(language_window_tests PROPERTIES AUTOMOC ON)
target_link_libraries(language_window_tests
    PRIVATE vivurovad_window vivurovad_language test_support Qt6::Test)
vivurovad_reuse_widget_headers(language_window_tests)
foreach(locale english c)
    if(locale STREQUAL "english")
        set(locale_env "LANGUAGE=en;LANG=fr_FR.UTF-8;LC_ALL=;LC_MESSAGES=;EXPECTED_UI_LANGUAGE=en")
    else()
        set(locale_env "LANGUAGE=;LANG=C;LC_ALL=C;LC_MESSAGES=;EXPECTED_UI_LANGUAGE=fr")
    endif()
    add_test(NAME language_window_tests_${locale} COMMAND language_window_tests)
    vivurovad_ui_test_env(language_window_tests_${locale} env)
    set_tests_properties(language_window_tests_${locale} PROPERTIES
        ENVIRONMENT "${env};${locale_env}" TIMEOUT 120)
endforeach()

# The build's check of the English translation: an unfinished, missing or vanished entry
# fails it, naming the text.
add_test(NAME translation_check
         COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/tests/scripts/translation_check_test.py
                 ${PROJECT_SOURCE_DIR}/translations/check_translations.py
                 $<TARGET_FILE:Qt6::lupdate> $<TARGET_FILE:Qt6::lconvert>)
