list(APPEND KAVU_GUI_SOURCES ${KAVU_FRAGMENT_DIR}/editbookpage.h ${KAVU_FRAGMENT_DIR}/editbookpage.cpp)
