# The pages in the real program window over a generated catalogue, at the usual and the smallest
# window size: what a new user sees and what gives feedback.
kavu_test(NAME test_page_looks GUI SOURCES ${KAVU_TEST_DIR}/test_page_looks.cpp ${CMAKE_SOURCE_DIR}/bench/testcatalogue.cpp)
target_include_directories(test_page_looks PRIVATE ${CMAKE_SOURCE_DIR}/bench)
