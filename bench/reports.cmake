# Printing and export of the book list.
target_sources(kavu_bench PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/bench_reports.cpp)
