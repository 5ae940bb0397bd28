list(APPEND KAVU_CORE_SOURCES ${KAVU_FRAGMENT_DIR}/detaillines.h ${KAVU_FRAGMENT_DIR}/detaillines.cpp)
list(APPEND KAVU_GUI_SOURCES
  ${KAVU_FRAGMENT_DIR}/detailpanel.h ${KAVU_FRAGMENT_DIR}/detailpanel.cpp
  ${KAVU_FRAGMENT_DIR}/bookspage.h ${KAVU_FRAGMENT_DIR}/bookspage.cpp)
