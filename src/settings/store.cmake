list(APPEND KAVU_CORE_SOURCES
  ${KAVU_FRAGMENT_DIR}/xmlconfig.h ${KAVU_FRAGMENT_DIR}/xmlconfig.cpp
  ${KAVU_FRAGMENT_DIR}/setupkeys.h ${KAVU_FRAGMENT_DIR}/setupkeys.cpp
  ${KAVU_FRAGMENT_DIR}/setupio.h ${KAVU_FRAGMENT_DIR}/setupio.cpp)
