list(APPEND KAVU_GUI_SOURCES ${KAVU_FRAGMENT_DIR}/firstframe.h ${KAVU_FRAGMENT_DIR}/firstframe.cpp)
