# The setup page; its widget-free part (schemes, suggestions, column groups) lives in the core.
list(APPEND KAVU_CORE_SOURCES ${KAVU_FRAGMENT_DIR}/setuplooks.h ${KAVU_FRAGMENT_DIR}/setuplooks.cpp)
list(APPEND KAVU_GUI_SOURCES
  ${KAVU_FRAGMENT_DIR}/setuppage.h ${KAVU_FRAGMENT_DIR}/setuppage.cpp
  ${KAVU_FRAGMENT_DIR}/setupgeneral.cpp ${KAVU_FRAGMENT_DIR}/setupcolumns.cpp
  ${KAVU_FRAGMENT_DIR}/setupmenus.cpp ${KAVU_FRAGMENT_DIR}/setupcaptions.cpp
  ${KAVU_FRAGMENT_DIR}/colorbox.h ${KAVU_FRAGMENT_DIR}/colorbox.cpp)
