list(APPEND KAVU_CORE_SOURCES ${KAVU_FRAGMENT_DIR}/batchimport.h ${KAVU_FRAGMENT_DIR}/batchimport.cpp
  ${KAVU_FRAGMENT_DIR}/batchlist.h ${KAVU_FRAGMENT_DIR}/batchlist.cpp)
list(APPEND KAVU_GUI_SOURCES ${KAVU_FRAGMENT_DIR}/batchpage.h ${KAVU_FRAGMENT_DIR}/batchpage.cpp)
