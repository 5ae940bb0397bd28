list(APPEND KAVU_CORE_SOURCES
  ${KAVU_FRAGMENT_DIR}/boundedread.h ${KAVU_FRAGMENT_DIR}/boundedread.cpp)
