list(APPEND KAVU_CORE_SOURCES
  ${KAVU_FRAGMENT_DIR}/langtable.h ${KAVU_FRAGMENT_DIR}/langtable.cpp
  ${KAVU_FRAGMENT_DIR}/keyedtexts.h ${KAVU_FRAGMENT_DIR}/keyedtexts.cpp
  ${KAVU_FRAGMENT_DIR}/langtabledata.h ${KAVU_FRAGMENT_DIR}/langtabledata.cpp
  ${KAVU_FRAGMENT_DIR}/programtexts.h ${KAVU_FRAGMENT_DIR}/programtexts.cpp
  ${KAVU_FRAGMENT_DIR}/programtextsdata.cpp
  ${KAVU_FRAGMENT_DIR}/langcodes.h ${KAVU_FRAGMENT_DIR}/langcodes.cpp
  ${KAVU_FRAGMENT_DIR}/langfile.h ${KAVU_FRAGMENT_DIR}/langfile.cpp)
