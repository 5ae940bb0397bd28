kavu_test(NAME test_batch_import SOURCES ${KAVU_TEST_DIR}/test_batch_import.cpp)
kavu_test(NAME test_batch_list SOURCES ${KAVU_TEST_DIR}/test_batch_list.cpp)
