kavu_test(NAME test_base_state SOURCES ${KAVU_TEST_DIR}/test_base_state.cpp)
