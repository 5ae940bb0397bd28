kavu_test(NAME test_db_schema SOURCES ${KAVU_TEST_DIR}/test_db_schema.cpp ${KAVU_TEST_DIR}/dbtesthelpers.h)
kavu_test(NAME test_db_tables SOURCES ${KAVU_TEST_DIR}/test_db_tables.cpp ${KAVU_TEST_DIR}/dbtesthelpers.h)
kavu_test(NAME test_db_bookfilter SOURCES ${KAVU_TEST_DIR}/test_db_bookfilter.cpp ${KAVU_TEST_DIR}/dbtesthelpers.h)
