kavu_test(NAME test_refdata_records SOURCES ${KAVU_TEST_DIR}/test_refdata_records.cpp)
