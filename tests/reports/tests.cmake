# Report data, layout and the PDF, HTML and XLSX writers, checked with the real readers (qpdf,
# poppler's pdftotext and pdfinfo, unzip for the XLSX package).
kavu_test(NAME test_reports SOURCES ${KAVU_TEST_DIR}/test_reports.cpp)
# kavu-cli export, run as the built program.
kavu_test(NAME test_export_cli SOURCES ${KAVU_TEST_DIR}/test_export_cli.cpp)
target_compile_definitions(test_export_cli PRIVATE "KAVU_CLI_PATH=\"$<TARGET_FILE:kavu-cli>\"")
add_dependencies(test_export_cli kavu-cli)
# Printing and export from the real main window: the "Drucken" label, its menu, messages.
kavu_test(NAME test_report_window GUI SOURCES ${KAVU_TEST_DIR}/test_report_window.cpp)
