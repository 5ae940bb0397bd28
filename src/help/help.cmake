list(APPEND KAVU_CORE_SOURCES
  ${KAVU_FRAGMENT_DIR}/captionrow.h
  ${KAVU_FRAGMENT_DIR}/icons.h ${KAVU_FRAGMENT_DIR}/icons.cpp
  ${KAVU_FRAGMENT_DIR}/helparticles.h ${KAVU_FRAGMENT_DIR}/helparticles.cpp
  ${KAVU_FRAGMENT_DIR}/helpframe.h ${KAVU_FRAGMENT_DIR}/helpframe.cpp
  ${KAVU_FRAGMENT_DIR}/aboutinfo.h ${KAVU_FRAGMENT_DIR}/aboutinfo.cpp
  ${KAVU_FRAGMENT_DIR}/greetingcounter.h ${KAVU_FRAGMENT_DIR}/greetingcounter.cpp)
list(APPEND KAVU_GUI_SOURCES
  ${KAVU_FRAGMENT_DIR}/resources.h ${KAVU_FRAGMENT_DIR}/resources.cpp
  ${KAVU_FRAGMENT_DIR}/captionapply.h ${KAVU_FRAGMENT_DIR}/captionapply.cpp
  ${KAVU_FRAGMENT_DIR}/helppage.h ${KAVU_FRAGMENT_DIR}/helppage.cpp
  ${KAVU_FRAGMENT_DIR}/aboutbox.h ${KAVU_FRAGMENT_DIR}/aboutbox.cpp
  ${KAVU_FRAGMENT_DIR}/splashscreen.h ${KAVU_FRAGMENT_DIR}/splashscreen.cpp
  ${KAVU_FRAGMENT_DIR}/templateform.h ${KAVU_FRAGMENT_DIR}/templateform.cpp
  ${KAVU_FRAGMENT_DIR}/greetingmessage.h ${KAVU_FRAGMENT_DIR}/greetingmessage.cpp)
