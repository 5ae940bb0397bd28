kavu_test(NAME test_session GUI SOURCES ${KAVU_TEST_DIR}/test_session.cpp)
