# The report writers draw barcodes with zint and finish PDF and XLSX files with qpdf and
# libxlsxwriter, all without widgets.
target_link_libraries(kavu_core PUBLIC PkgConfig::QPDF PkgConfig::XLSXWRITER ${ZINT_LIBRARY})
