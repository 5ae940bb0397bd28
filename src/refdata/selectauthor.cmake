list(APPEND KAVU_GUI_SOURCES ${KAVU_FRAGMENT_DIR}/selectauthordialog.h ${KAVU_FRAGMENT_DIR}/selectauthordialog.cpp)
