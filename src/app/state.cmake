list(APPEND KAVU_CORE_SOURCES
  ${KAVU_FRAGMENT_DIR}/kavucolor.h ${KAVU_FRAGMENT_DIR}/kavucolor.cpp
  ${KAVU_FRAGMENT_DIR}/kavufont.h ${KAVU_FRAGMENT_DIR}/kavufont.cpp
  ${KAVU_FRAGMENT_DIR}/setupdata.h
  ${KAVU_FRAGMENT_DIR}/appstate.h ${KAVU_FRAGMENT_DIR}/appstate.cpp
  ${KAVU_FRAGMENT_DIR}/installconfig.h ${KAVU_FRAGMENT_DIR}/installconfig.cpp)
