kavu_test(NAME test_setup_looks SOURCES ${KAVU_TEST_DIR}/test_setup_looks.cpp)
kavu_test(NAME test_setup_page GUI SOURCES ${KAVU_TEST_DIR}/test_setup_page.cpp)
