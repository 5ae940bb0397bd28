kavu_test(NAME test_xmlconfig SOURCES ${KAVU_TEST_DIR}/test_xmlconfig.cpp)
kavu_test(NAME test_setupio SOURCES ${KAVU_TEST_DIR}/test_setupio.cpp)
kavu_test(NAME test_installconfig SOURCES ${KAVU_TEST_DIR}/test_installconfig.cpp)
