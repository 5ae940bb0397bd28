# Figures of other areas: target_sources(kavu_bench PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/bench_<area>.cpp)
