list(APPEND KAVU_CORE_SOURCES
  ${KAVU_FRAGMENT_DIR}/starterrors.h ${KAVU_FRAGMENT_DIR}/starterrors.cpp
  ${KAVU_FRAGMENT_DIR}/setuprecovery.h ${KAVU_FRAGMENT_DIR}/setuprecovery.cpp
  ${KAVU_FRAGMENT_DIR}/qttranslations.h ${KAVU_FRAGMENT_DIR}/qttranslations.cpp)
