list(APPEND KAVU_CORE_SOURCES
  ${KAVU_FRAGMENT_DIR}/htmlmarkup.h ${KAVU_FRAGMENT_DIR}/htmlmarkup.cpp)
list(APPEND KAVU_GUI_SOURCES
  ${KAVU_FRAGMENT_DIR}/twuf_htmllabel.h ${KAVU_FRAGMENT_DIR}/twuf_htmllabel.cpp
  ${KAVU_FRAGMENT_DIR}/twuf_imagelabel.h ${KAVU_FRAGMENT_DIR}/twuf_imagelabel.cpp
  ${KAVU_FRAGMENT_DIR}/twuf_watermarkedit.h ${KAVU_FRAGMENT_DIR}/twuf_watermarkedit.cpp
  ${KAVU_FRAGMENT_DIR}/autosizebutton.h
  ${KAVU_FRAGMENT_DIR}/twuf_autosizecheckbox.h ${KAVU_FRAGMENT_DIR}/twuf_autosizecheckbox.cpp
  ${KAVU_FRAGMENT_DIR}/twuf_autosizeradiobutton.h ${KAVU_FRAGMENT_DIR}/twuf_autosizeradiobutton.cpp
  ${KAVU_FRAGMENT_DIR}/twuf_progressbar.h ${KAVU_FRAGMENT_DIR}/twuf_progressbar.cpp
  ${KAVU_FRAGMENT_DIR}/twuf_stringgrid.h ${KAVU_FRAGMENT_DIR}/twuf_stringgrid.cpp
  ${KAVU_FRAGMENT_DIR}/textproperty.h ${KAVU_FRAGMENT_DIR}/textproperty.cpp
  ${KAVU_FRAGMENT_DIR}/gallerywindow.h ${KAVU_FRAGMENT_DIR}/gallerywindow.cpp)
