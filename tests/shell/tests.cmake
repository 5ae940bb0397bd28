kavu_test(NAME test_shell_startup GUI SOURCES ${KAVU_TEST_DIR}/test_shell_startup.cpp)
kavu_test(NAME test_shell_navigation GUI SOURCES ${KAVU_TEST_DIR}/test_shell_navigation.cpp)
kavu_test(NAME test_shell_language GUI SOURCES ${KAVU_TEST_DIR}/test_shell_language.cpp)
target_compile_definitions(test_shell_language PRIVATE KAVU_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
