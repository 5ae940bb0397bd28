kavu_test(NAME test_books_page GUI SOURCES ${KAVU_TEST_DIR}/test_books_page.cpp)
