#pragma once

#include "features/reports/reportexport.h"
#include "ui/captionrow.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>

class QMenu;
class QPrinter;
class TKavuPageHost;

// Printing and export of the book list for the main window: the left click on "Drucken" opens the
// preview, its right-click menu saves PDF, XLSX or HTML or prints without preview. Files are
// written on a worker thread behind a progress window, so the window stays responsive; every
// failure is reported in the message box.
class TReportActions : public QObject
{
    Q_OBJECT
public:
    explicit TReportActions(TKavuPageHost *host);

    static QList<TCaptionRow> captionRows();

    QMenu *menu() const { return m_menu; }

    // direct: print without preview; kind 0 preview, 1 PDF, 2 HTML, 3 XLSX. True when no error
    // occurred (a cancelled file dialog or progress is no error).
    bool RunReport(bool direct, int kind);

    // Where a test answers the save dialog: returns the chosen path, empty for cancel.
    using SavePathProvider = std::function<QString(TReportKind kind, const QString &suggested)>;
    void setSavePathProvider(SavePathProvider provider) { m_savePath = std::move(provider); }
    // Where a test takes the printer instead of a real one (preview and direct print).
    using PrinterHandler = std::function<bool(QPrinter *printer, const TReportDocument &document)>;
    void setPrinterHandler(PrinterHandler handler) { m_printer = std::move(handler); }

signals:
    // After every run with the outcome and the file written (empty for printing).
    void reportFinished(bool ok, const QString &path);

private:
    bool prepare(TReportJob *job);
    bool printDocument(bool direct, const TReportJob &job);
    bool writeFile(const TReportJob &job);
    QString askPath(TReportKind kind);
    void showMessage(const QString &message);

    TKavuPageHost *m_host;
    QMenu *m_menu = nullptr;
    SavePathProvider m_savePath;
    PrinterHandler m_printer;
    bool m_running = false;
};

// Creates the actions for the window once; the window keeps them as its child.
TReportActions *installReportActions(TKavuPageHost *host);
