kavu_test(NAME test_help_content GUI SOURCES ${KAVU_TEST_DIR}/test_help_content.cpp)
kavu_test(NAME test_help_windows GUI SOURCES ${KAVU_TEST_DIR}/test_help_windows.cpp)

# Shows the splash screen, every page of the about box and the help page, and saves screenshots.
add_executable(kavu_face_preview ${KAVU_TEST_DIR}/kavu_face_preview.cpp)
target_link_libraries(kavu_face_preview PRIVATE kavu_gui)
