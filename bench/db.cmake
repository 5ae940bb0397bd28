# The benchmark executable with its figure registry and the test-catalogue generator. Other
# fragments in this folder add their figures with target_sources(kavu_bench PRIVATE ...).
add_executable(kavu_bench
  ${CMAKE_CURRENT_SOURCE_DIR}/benchmain.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/benchregistry.h
  ${CMAKE_CURRENT_SOURCE_DIR}/testcatalogue.h
  ${CMAKE_CURRENT_SOURCE_DIR}/testcatalogue.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/bench_db.cpp)
target_include_directories(kavu_bench PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(kavu_bench PRIVATE kavu_core)
set_target_properties(kavu_bench PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
