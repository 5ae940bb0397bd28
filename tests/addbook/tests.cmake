kavu_test(NAME test_addbook_insert SOURCES ${KAVU_TEST_DIR}/test_addbook_insert.cpp)
kavu_test(NAME test_addbook_page GUI SOURCES ${KAVU_TEST_DIR}/test_addbook_page.cpp)
