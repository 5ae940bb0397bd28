# The authors, publishers and shelves pages with their shared pieces.
list(APPEND KAVU_GUI_SOURCES
  ${KAVU_FRAGMENT_DIR}/refpagekit.h ${KAVU_FRAGMENT_DIR}/refpagekit.cpp
  ${KAVU_FRAGMENT_DIR}/authorspage.h ${KAVU_FRAGMENT_DIR}/authorspage.cpp
  ${KAVU_FRAGMENT_DIR}/publisherspage.h ${KAVU_FRAGMENT_DIR}/publisherspage.cpp
  ${KAVU_FRAGMENT_DIR}/shelvespage.h ${KAVU_FRAGMENT_DIR}/shelvespage.cpp)
