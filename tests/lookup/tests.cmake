kavu_test(NAME test_isbn SOURCES ${KAVU_TEST_DIR}/test_isbn.cpp)
kavu_test(NAME test_volumes SOURCES ${KAVU_TEST_DIR}/test_volumes.cpp)
kavu_test(NAME test_booksearch SOURCES ${KAVU_TEST_DIR}/test_booksearch.cpp)
