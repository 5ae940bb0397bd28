# Default shelf, author and publisher lists; the data files are compiled in as Qt resources.
list(APPEND KAVU_CORE_SOURCES
  ${KAVU_FRAGMENT_DIR}/defaultlists.h
  ${KAVU_FRAGMENT_DIR}/defaultlists.cpp
  ${KAVU_FRAGMENT_DIR}/lists/reflists.qrc)
