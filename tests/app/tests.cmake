kavu_test(NAME test_app_smoke GUI SOURCES ${KAVU_TEST_DIR}/test_app_smoke.cpp)
kavu_test(NAME test_app_settingsbinding GUI SOURCES ${KAVU_TEST_DIR}/test_app_settingsbinding.cpp)
