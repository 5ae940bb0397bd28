kavu_test(NAME test_install SOURCES ${KAVU_TEST_DIR}/test_install.cpp)
target_compile_definitions(test_install PRIVATE KAVU_BUILD_DIR="${CMAKE_BINARY_DIR}" KAVU_CMAKE="${CMAKE_COMMAND}"
  KAVU_INSTALL_LIBDIR="${CMAKE_INSTALL_LIBDIR}")
add_dependencies(test_install wufkavu3 kavu-cli kavu_pdfpost)
