# Report data, layout and the PDF, HTML and XLSX writers, checked with the real readers (qpdf,
# poppler's pdftotext and pdfinfo, unzip for the XLSX package).
kavu_test(NAME test_reports SOURCES ${KAVU_TEST_DIR}/test_reports.cpp)
