list(APPEND KAVU_CORE_SOURCES ${KAVU_FRAGMENT_DIR}/borrow.h ${KAVU_FRAGMENT_DIR}/borrow.cpp)
list(APPEND KAVU_GUI_SOURCES
  ${KAVU_FRAGMENT_DIR}/dialogcaptionbar.h ${KAVU_FRAGMENT_DIR}/dialogcaptionbar.cpp
  ${KAVU_FRAGMENT_DIR}/borrowdialog.h ${KAVU_FRAGMENT_DIR}/borrowdialog.cpp)
