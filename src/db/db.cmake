list(APPEND KAVU_CORE_SOURCES
  ${KAVU_FRAGMENT_DIR}/database.h ${KAVU_FRAGMENT_DIR}/database.cpp
  ${KAVU_FRAGMENT_DIR}/kavutable.h ${KAVU_FRAGMENT_DIR}/kavutable.cpp
  ${KAVU_FRAGMENT_DIR}/covers.h ${KAVU_FRAGMENT_DIR}/covers.cpp
  ${KAVU_FRAGMENT_DIR}/cataloguelock.h ${KAVU_FRAGMENT_DIR}/cataloguelock.cpp
  ${KAVU_FRAGMENT_DIR}/dberrortext.h ${KAVU_FRAGMENT_DIR}/dberrortext.cpp
  ${KAVU_FRAGMENT_DIR}/booktablemodel.h ${KAVU_FRAGMENT_DIR}/booktablemodel.cpp)
