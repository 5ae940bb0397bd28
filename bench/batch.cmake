# The batch ISBN import figure asks the fake book-search service of the tests, so it exists only
# where the tests are built. The target is defined in tests/; CMake resolves the name at generate time.
if(KAVU_BUILD_TESTS)
  target_sources(kavu_bench PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/batchbench.cpp)
  target_link_libraries(kavu_bench PRIVATE kavu_testsupport)
endif()
