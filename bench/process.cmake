# Whole-process figures: the program and kavu-cli started as a user would, timed beside sqlite3.
target_sources(kavu_bench PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/bench_process.cpp)
target_compile_definitions(kavu_bench PRIVATE
  "KAVU_PROGRAM_PATH=\"$<TARGET_FILE:wufkavu3>\"" "KAVU_CLI_PATH=\"$<TARGET_FILE:kavu-cli>\"")
add_dependencies(kavu_bench wufkavu3 kavu-cli)
