list(APPEND KAVU_GUI_SOURCES
  ${KAVU_FRAGMENT_DIR}/application.h ${KAVU_FRAGMENT_DIR}/application.cpp
  ${KAVU_FRAGMENT_DIR}/mainwindow.h ${KAVU_FRAGMENT_DIR}/mainwindow.cpp)
