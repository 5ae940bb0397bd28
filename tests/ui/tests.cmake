kavu_test(NAME test_htmlmarkup SOURCES ${KAVU_TEST_DIR}/test_htmlmarkup.cpp)
kavu_test(NAME test_htmllabel GUI SOURCES ${KAVU_TEST_DIR}/test_htmllabel.cpp)
kavu_test(NAME test_imagelabel GUI SOURCES ${KAVU_TEST_DIR}/test_imagelabel.cpp)
kavu_test(NAME test_inputcontrols GUI SOURCES ${KAVU_TEST_DIR}/test_inputcontrols.cpp)
kavu_test(NAME test_progressbar GUI SOURCES ${KAVU_TEST_DIR}/test_progressbar.cpp)
kavu_test(NAME test_stringgrid GUI SOURCES ${KAVU_TEST_DIR}/test_stringgrid.cpp)
kavu_test(NAME test_textproperty GUI SOURCES ${KAVU_TEST_DIR}/test_textproperty.cpp)

# The controls gallery for developers: kavu_gallery [--screenshot <file.png>]
add_executable(kavu_gallery ${KAVU_TEST_DIR}/gallery_main.cpp)
target_link_libraries(kavu_gallery PRIVATE kavu_gui)
