# Installed like a desktop program: the two programs in bin/, their language files and installation
# configuration in share/wufkavu3/ (the programs look there when nothing lies beside them), the
# desktop entry, the icon in the hicolor theme and the AppStream metainfo. An installed copy keeps
# its catalogue and settings below the user's data folder.
include(GNUInstallDirs)
set(KAVU_APP_ID org.codeberg.wuf_kavu3.Kavu3)
install(TARGETS wufkavu3 kavu-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The PDF module, found by the programs from bin/ as ../<libdir>/wufkavu3/.
install(TARGETS kavu_pdfpost LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}/wufkavu3)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/lang/ DESTINATION ${CMAKE_INSTALL_DATADIR}/wufkavu3/lang
  FILES_MATCHING PATTERN "*.txt")
install(FILES ${CMAKE_SOURCE_DIR}/kavu3.ini DESTINATION ${CMAKE_INSTALL_DATADIR}/wufkavu3)
install(FILES ${CMAKE_SOURCE_DIR}/dist/${KAVU_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/dist/${KAVU_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${CMAKE_SOURCE_DIR}/resources/icons/wufkavu3.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${KAVU_APP_ID}.svg)
