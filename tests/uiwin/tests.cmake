kavu_test(NAME test_uiwin_textutils GUI SOURCES ${KAVU_TEST_DIR}/test_uiwin_textutils.cpp)
kavu_test(NAME test_uiwin_menustyle GUI SOURCES ${KAVU_TEST_DIR}/test_uiwin_menustyle.cpp)
kavu_test(NAME test_uiwin_forms GUI SOURCES ${KAVU_TEST_DIR}/test_uiwin_forms.cpp)
