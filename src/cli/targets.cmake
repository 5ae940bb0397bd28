# kavu-cli, the command-line companion. Its code stays out of the program's libraries; the tests
# link kavu_cli_core to run the commands in their own process.

add_library(kavu_cli_core STATIC ${KAVU_FRAGMENT_DIR}/kavucli.h ${KAVU_FRAGMENT_DIR}/kavucli.cpp
  ${KAVU_FRAGMENT_DIR}/importcommand.h ${KAVU_FRAGMENT_DIR}/importcommand.cpp
  ${KAVU_FRAGMENT_DIR}/bookslistcommand.h ${KAVU_FRAGMENT_DIR}/bookslistcommand.cpp
  ${KAVU_FRAGMENT_DIR}/exportcommand.h ${KAVU_FRAGMENT_DIR}/exportcommand.cpp)
target_link_libraries(kavu_cli_core PUBLIC kavu_core)

add_executable(kavu-cli ${KAVU_FRAGMENT_DIR}/main.cpp)
target_link_libraries(kavu-cli PRIVATE kavu_cli_core)
set_target_properties(kavu-cli PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
# Its default installation configuration is the windowed program's, beside both in bin/.
add_custom_command(TARGET kavu-cli POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${CMAKE_SOURCE_DIR}/kavu3.ini ${CMAKE_BINARY_DIR}/bin/kavu3.ini)
