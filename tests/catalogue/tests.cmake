kavu_test(NAME test_catalogue_services SOURCES ${KAVU_TEST_DIR}/test_catalogue_services.cpp)
