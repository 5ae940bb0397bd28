# The books page figure needs widgets; it runs the page in a helper process of its own.
add_executable(kavu_bench_bookspage ${CMAKE_CURRENT_SOURCE_DIR}/bench_bookspage.cpp)
target_compile_definitions(kavu_bench_bookspage PRIVATE KAVU_BOOKSPAGE_CHILD)
target_link_libraries(kavu_bench_bookspage PRIVATE kavu_gui)
set_target_properties(kavu_bench_bookspage PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
target_sources(kavu_bench PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/bench_bookspage.cpp)
target_compile_definitions(kavu_bench PRIVATE "KAVU_BOOKSPAGE_CHILD_PATH=\"$<TARGET_FILE:kavu_bench_bookspage>\"")
add_dependencies(kavu_bench kavu_bench_bookspage)
