list(APPEND KAVU_GUI_SOURCES
  ${KAVU_FRAGMENT_DIR}/textutils.h ${KAVU_FRAGMENT_DIR}/textutils.cpp
  ${KAVU_FRAGMENT_DIR}/dialogseam.h ${KAVU_FRAGMENT_DIR}/dialogseam.cpp
  ${KAVU_FRAGMENT_DIR}/formutils.h ${KAVU_FRAGMENT_DIR}/formutils.cpp
  ${KAVU_FRAGMENT_DIR}/modaloverlay.h ${KAVU_FRAGMENT_DIR}/modaloverlay.cpp
  ${KAVU_FRAGMENT_DIR}/menustyle.h ${KAVU_FRAGMENT_DIR}/menustyle.cpp
  ${KAVU_FRAGMENT_DIR}/dialogcaptionbar.h ${KAVU_FRAGMENT_DIR}/dialogcaptionbar.cpp
  ${KAVU_FRAGMENT_DIR}/messagebox.h ${KAVU_FRAGMENT_DIR}/messagebox.cpp)
