list(APPEND KAVU_CORE_SOURCES
  ${KAVU_FRAGMENT_DIR}/database.h ${KAVU_FRAGMENT_DIR}/database.cpp
  ${KAVU_FRAGMENT_DIR}/kavucolumn.h ${KAVU_FRAGMENT_DIR}/kavucolumn.cpp
  ${KAVU_FRAGMENT_DIR}/kavutable.h ${KAVU_FRAGMENT_DIR}/kavutable.cpp
  ${KAVU_FRAGMENT_DIR}/covers.h ${KAVU_FRAGMENT_DIR}/covers.cpp
  ${KAVU_FRAGMENT_DIR}/booktablemodel.h ${KAVU_FRAGMENT_DIR}/booktablemodel.cpp)
