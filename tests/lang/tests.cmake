kavu_test(NAME test_langtable SOURCES ${KAVU_TEST_DIR}/test_langtable.cpp)
kavu_test(NAME test_langfile SOURCES ${KAVU_TEST_DIR}/test_langfile.cpp)
