list(APPEND KAVU_GUI_SOURCES
  ${KAVU_FRAGMENT_DIR}/application.h ${KAVU_FRAGMENT_DIR}/application.cpp
  ${KAVU_FRAGMENT_DIR}/mainwindow.h ${KAVU_FRAGMENT_DIR}/mainwindow.cpp
  ${KAVU_FRAGMENT_DIR}/pages.h ${KAVU_FRAGMENT_DIR}/pages.cpp
  ${KAVU_FRAGMENT_DIR}/booklistbar.h ${KAVU_FRAGMENT_DIR}/booklistbar.cpp
  ${KAVU_FRAGMENT_DIR}/settingsbinding.h ${KAVU_FRAGMENT_DIR}/settingsbinding.cpp
  ${KAVU_FRAGMENT_DIR}/language.h ${KAVU_FRAGMENT_DIR}/language.cpp
  ${KAVU_FRAGMENT_DIR}/shellcaptions.h ${KAVU_FRAGMENT_DIR}/shellcaptions.cpp)
