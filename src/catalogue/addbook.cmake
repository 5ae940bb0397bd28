list(APPEND KAVU_CORE_SOURCES ${KAVU_FRAGMENT_DIR}/bookinsert.h ${KAVU_FRAGMENT_DIR}/bookinsert.cpp)
list(APPEND KAVU_GUI_SOURCES ${KAVU_FRAGMENT_DIR}/addbookpage.h ${KAVU_FRAGMENT_DIR}/addbookpage.cpp)
