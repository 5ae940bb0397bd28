# Importing the built-in author list into the 100k catalogue.
target_sources(kavu_bench PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/bench_refdata.cpp)
