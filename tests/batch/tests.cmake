kavu_test(NAME test_batch_import SOURCES ${KAVU_TEST_DIR}/test_batch_import.cpp)
kavu_test(NAME test_batch_list SOURCES ${KAVU_TEST_DIR}/test_batch_list.cpp)
kavu_test(NAME test_batch_page GUI SOURCES ${KAVU_TEST_DIR}/test_batch_page.cpp)
# kavu-cli import-isbns run as a process, also killed in the middle of an import.
kavu_test(NAME test_batch_cli SOURCES ${KAVU_TEST_DIR}/test_batch_cli.cpp)
target_compile_definitions(test_batch_cli PRIVATE "KAVU_CLI_PATH=\"$<TARGET_FILE:kavu-cli>\"")
add_dependencies(test_batch_cli kavu-cli)
set_tests_properties(test_batch_cli PROPERTIES TIMEOUT 120)
# The page inside the main window on a generated catalogue (the bench's generator).
kavu_test(NAME test_batch_window GUI SOURCES ${KAVU_TEST_DIR}/test_batch_window.cpp
          ${CMAKE_SOURCE_DIR}/bench/testcatalogue.cpp)
target_include_directories(test_batch_window PRIVATE ${CMAKE_SOURCE_DIR}/bench)
