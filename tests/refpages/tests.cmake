kavu_test(NAME test_refpages GUI SOURCES ${KAVU_TEST_DIR}/test_refpages.cpp)
