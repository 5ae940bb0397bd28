kavu_test(NAME test_reflists SOURCES ${KAVU_TEST_DIR}/test_reflists.cpp)
# The converter check runs tools/make_reflists.py from the source tree.
target_compile_definitions(test_reflists PRIVATE KAVU_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
