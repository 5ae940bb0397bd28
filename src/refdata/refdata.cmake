# Widget-free rules of the reference-data pages: authors, publishers, shelves, list imports, the grid model.
list(APPEND KAVU_CORE_SOURCES
  ${KAVU_FRAGMENT_DIR}/authorrecords.h ${KAVU_FRAGMENT_DIR}/authorrecords.cpp
  ${KAVU_FRAGMENT_DIR}/publisherrecords.h ${KAVU_FRAGMENT_DIR}/publisherrecords.cpp
  ${KAVU_FRAGMENT_DIR}/shelfrecords.h ${KAVU_FRAGMENT_DIR}/shelfrecords.cpp
  ${KAVU_FRAGMENT_DIR}/refimport.h ${KAVU_FRAGMENT_DIR}/refimport.cpp
  ${KAVU_FRAGMENT_DIR}/reftablemodel.h ${KAVU_FRAGMENT_DIR}/reftablemodel.cpp)
