#pragma once

#include "lookup/googlerequest.h"
#include "lookup/httpget.h"
#include "lookup/searchquery.h"
#include "lookup/volumes.h"

#include <QObject>
#include <QStringList>

// Everything one interactive search needs, copied when it starts so that later typing or setup
// changes do not reach the running search.
struct TBookSearchOptions
{
    TISBN_Array Request;
    int Limit = 10; // SpinEdit_Setup_ISBNApiWWW
    bool FilterWebReader = false;
    bool FilterPdf = false;
    bool FilterEpub = false;
    bool FilterPreview = false;
    bool LessQuestions = false; // CheckBox_Setup_LessQuestions
    bool NoQuestions = false;   // CheckBox_Setup_NoQuestions
    int RequestTimeoutMs = DefaultLookupTimeoutMs;
};

// The search fields plus the AddBook and General options of SetupData. Call on the UI thread.
TBookSearchOptions MakeBookSearchOptions(const TISBN_Array &fields);

// The interactive online search: probes the number of matches, then pages through them and reports
// accepted candidates as result-grid rows.
//
// Create the object on the UI thread and run SearchBooksOnline() on a worker (QtConcurrent::run).
// The signals are then delivered queued, in order, to receivers on the UI thread; the worker never
// waits for them. Between candidates and pages the search honours LookupStop.
class BookSearch : public QObject
{
    Q_OBJECT
public:
    explicit BookSearch(const TBookSearchOptions &options, QObject *parent = nullptr);

    // Defaults to InstallConfig().ServiceOrigin; set before the search starts.
    void setServiceOrigin(const QString &origin) { m_origin = origin; }
    QString serviceOrigin() const { return m_origin; }
    const TBookSearchOptions &options() const { return m_options; }

    // False when it did not start (LookupRequested not set or LookupBusy set) or when a request failed
    // without any answer; true when it ran to an end, also with nothing found.
    bool SearchBooksOnline();

    // The caption of the search's message boxes, in the current language.
    static QString messageCaption();

signals:
    void progressRangeChanged(int minimum, int maximum);
    void progressChanged(int position);
    // row counts from 1 (row 0 is the grid's header); the grid shows header + row rows afterwards
    void rowFound(int row, const QStringList &cells);
    void counterChanged(const QString &text);
    void messageRequested(const QString &caption, const QString &text, const QString &button);
    // no answer at all (no connection, time-out); the search ends without a message box
    void requestFailed(const QString &errorText);
    // an answer that is no result (an HTTP error such as 429, a redirect, a body that is no volumes
    // answer); the search ends after its message, without asking again, and still returns true
    void answerRefused(const QString &reason);
    void searchFinished(bool result);

private:
    bool run();
    bool accepts(const TJSon_Items &item) const;
    THttpAnswer fetch(const QString &address, const THttpGetOptions &options, QNetworkAccessManager *manager);
    void refuse(const QString &reason);
    void showMessage(const QString &text);

    TBookSearchOptions m_options;
    QString m_origin;
    QString m_noItemsText;
    QString m_buttonText;
    QString m_counterFormat;
    QString m_captionText;
    QString m_noQueryText;
    QString m_requestErrorText;
};
