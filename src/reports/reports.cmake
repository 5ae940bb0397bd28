list(APPEND KAVU_CORE_SOURCES
  ${KAVU_FRAGMENT_DIR}/reportdata.h ${KAVU_FRAGMENT_DIR}/reportdata.cpp
  ${KAVU_FRAGMENT_DIR}/ean13.h ${KAVU_FRAGMENT_DIR}/ean13.cpp
  ${KAVU_FRAGMENT_DIR}/reportlayout.h ${KAVU_FRAGMENT_DIR}/reportlayout.cpp
  ${KAVU_FRAGMENT_DIR}/reportpainter.h ${KAVU_FRAGMENT_DIR}/reportpainter.cpp
  ${KAVU_FRAGMENT_DIR}/pdfoptions.h ${KAVU_FRAGMENT_DIR}/pdfoptions.cpp
  ${KAVU_FRAGMENT_DIR}/reportfiles.h ${KAVU_FRAGMENT_DIR}/reporthtml.cpp ${KAVU_FRAGMENT_DIR}/reportxlsx.cpp
  ${KAVU_FRAGMENT_DIR}/reportexport.h ${KAVU_FRAGMENT_DIR}/reportexport.cpp)
