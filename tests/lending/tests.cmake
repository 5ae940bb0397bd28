kavu_test(NAME test_lending GUI SOURCES ${KAVU_TEST_DIR}/test_lending.cpp)
kavu_test(NAME test_editbook GUI SOURCES ${KAVU_TEST_DIR}/test_editbook.cpp ${KAVU_TEST_DIR}/lendingtesthelpers.h)
kavu_test(NAME test_lending_window GUI SOURCES ${KAVU_TEST_DIR}/test_lending_window.cpp ${KAVU_TEST_DIR}/lendingtesthelpers.h)
