kavu_test(NAME test_install SOURCES ${KAVU_TEST_DIR}/test_install.cpp)
target_compile_definitions(test_install PRIVATE KAVU_BUILD_DIR="${CMAKE_BINARY_DIR}" KAVU_CMAKE="${CMAKE_COMMAND}")
add_dependencies(test_install wufkavu3 kavu-cli)
