# The command-line companion: run as a process (its path comes in as KAVU_CLI_PATH) and, for the
# text helpers, called directly.
kavu_test(NAME test_cli SOURCES ${KAVU_TEST_DIR}/test_cli.cpp)
target_link_libraries(test_cli PRIVATE kavu_cli_core)
target_compile_definitions(test_cli PRIVATE "KAVU_CLI_PATH=\"$<TARGET_FILE:kavu-cli>\"")
add_dependencies(test_cli kavu-cli)
