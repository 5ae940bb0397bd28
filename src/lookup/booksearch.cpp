#include "lookup/booksearch.h"

#include "base/appstate.h"
#include "base/installconfig.h"
#include "lookup/httpget.h"
#include "lookup/httpstatus.h"
#include "lookup/lookupflags.h"
#include "lookup/volumes.h"
#include "settings/langtable.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QDeadlineTimer>
#include <QNetworkAccessManager>
#include <QThread>

#include <memory>

namespace {

const int MaxPageSize = 40;
// The longest Retry-After the search waits for before asking again.
const int MaxRetryAfterSeconds = 3;

QString langText(const QString &key, const QString &fallback)
{
    const QString text = GetLangString(key);
    return text.isEmpty() ? fallback : text;
}

// Replaces the %d placeholders in order; a translated text with fewer or other placeholders stays
// harmless.
QString formatCounter(const QString &format, std::initializer_list<int> values)
{
    QString result;
    auto next = values.begin();
    for (qsizetype i = 0; i < format.size(); ++i) {
        if (format.at(i) == QLatin1Char('%') && i + 1 < format.size() &&
            format.at(i + 1) == QLatin1Char('d') && next != values.end()) {
            result += QString::number(*next++);
            ++i;
        } else {
            result += format.at(i);
        }
    }
    return result;
}

// The probe's "totalItems" when it is a 32-bit integer.
bool probeTotalItems(const QByteArray &body, int *total)
{
    const QJsonDocument document = QJsonDocument::fromJson(body);
    return document.isObject() && JsonInt32Value(document.object().value(QLatin1String("totalItems")), total);
}

QString statusText(const THttpAnswer &answer)
{
    if (!answer.ReasonPhrase.trimmed().isEmpty())
        return answer.ReasonPhrase;
    const QString phrase = HttpStatusText(answer.StatusCode).aMessage;
    return phrase.isEmpty() ? QString::number(answer.StatusCode) : phrase;
}

} // namespace

TBookSearchOptions MakeBookSearchOptions(const TISBN_Array &fields)
{
    TBookSearchOptions options;
    options.Request = fields;
    options.Limit = SetupData.AddBook.SpinEdit_Setup_ISBNApiWWW;
    options.FilterWebReader = SetupData.AddBook.CheckBox_SearchFilter_webreader;
    options.FilterPdf = SetupData.AddBook.CheckBox_SearchFilter_pdf;
    options.FilterEpub = SetupData.AddBook.CheckBox_SearchFilter_epub;
    options.FilterPreview = SetupData.AddBook.CheckBox_SearchFilter_preview;
    options.LessQuestions = SetupData.General.CheckBox_Setup_LessQuestions;
    options.NoQuestions = SetupData.General.CheckBox_Setup_NoQuestions;
    return options;
}

BookSearch::BookSearch(const TBookSearchOptions &options, QObject *parent)
    : QObject(parent), m_options(options), m_origin(InstallConfig().ServiceOrigin)
{
    // Texts are looked up here, on the UI thread; the worker then reads no shared tables.
    m_noItemsText = langText(QStringLiteral("Message_ISBN_NoItems"),
                             QStringLiteral("Es wurde kein Eintrag in<br>der Onlinedatenbank gefunden."));
    m_buttonText = langText(QStringLiteral("Message_OK"), QStringLiteral("OK"));
    m_counterFormat = langText(QStringLiteral("Panel_AddBook_ISBN_Count"),
                               QStringLiteral("Anzahl gefundener Einträge: %d/%d [verfügbare Einträge: %d]"));
    m_captionText = messageCaption();
    m_noQueryText = GetLangString(QStringLiteral("sKavu_Search_NoQuery"));
    m_requestErrorText = GetLangString(QStringLiteral("sKavu_Search_RequestError"));
}

QString BookSearch::messageCaption()
{
    return GetLangString(QStringLiteral("sKavu_Search_Caption"));
}

bool BookSearch::SearchBooksOnline()
{
    if (!LookupRequested.load())
        return false;
    bool idle = false;
    if (!LookupBusy.compare_exchange_strong(idle, true))
        return false;
    const bool result = run();
    LookupBusy.store(false);
    emit searchFinished(result);
    return result;
}

void BookSearch::showMessage(const QString &text)
{
    emit messageRequested(m_captionText, text, m_buttonText);
}

bool BookSearch::accepts(const TJSon_Items &item) const
{
    if (m_options.FilterWebReader && item.WebReaderLink.trimmed().isEmpty())
        return false;
    if (m_options.FilterPdf && item.DownloadLink_pdf.trimmed().isEmpty())
        return false;
    if (m_options.FilterEpub && item.DownloadLink_epub.trimmed().isEmpty())
        return false;
    if (m_options.FilterPreview && item.PreviewLink.trimmed().isEmpty())
        return false;
    return !item.Title.isEmpty() || !item.Author.isEmpty();
}

// A 429 with a short Retry-After is asked once more after that wait; any longer wait, or a second
// refusal, ends the search rather than hammering the service.
THttpAnswer BookSearch::fetch(const QString &address, const THttpGetOptions &options,
                              QNetworkAccessManager *manager)
{
    const QUrl url = QUrl::fromEncoded(address.toLatin1());
    THttpAnswer answer = HttpGet(url, options, manager);
    if (answer.Answered && answer.StatusCode == 429 && answer.RetryAfterSeconds >= 0 &&
        answer.RetryAfterSeconds <= MaxRetryAfterSeconds) {
        QDeadlineTimer wait(answer.RetryAfterSeconds * 1000);
        while (!wait.hasExpired() && !LookupStop.load())
            QThread::msleep(quint64(qBound(qint64(1), wait.remainingTime(), qint64(100))));
        if (!LookupStop.load())
            answer = HttpGet(url, options, manager);
    }
    return answer;
}

void BookSearch::refuse(const QString &reason)
{
    if (!m_options.NoQuestions)
        showMessage(m_requestErrorText.arg(reason.toHtmlEscaped()));
    emit answerRefused(reason);
}

bool BookSearch::run()
{
    int limit = m_options.Limit;
    int pageSize = MaxPageSize;
    int startIndex = 0;
    int totalItems = 0;
    int found = 0;
    const bool quietNoItems = m_options.LessQuestions && m_options.NoQuestions;

    const QString q = BuildSearchQuery(m_options.Request).trimmed();
    if (q.isEmpty()) {
        if (!m_options.LessQuestions)
            showMessage(m_noQueryText);
        return true;
    }

    // One manager for the whole search, living on this (worker) thread.
    auto manager = std::make_unique<QNetworkAccessManager>();
    THttpGetOptions httpOptions;
    httpOptions.TimeoutMs = m_options.RequestTimeoutMs;
    const QString searchAddress = SearchAddress(m_origin, q);

    const THttpAnswer probe = fetch(searchAddress, httpOptions, manager.get());
    if (!probe.Answered) {
        emit requestFailed(probe.ErrorText);
        return false;
    }
    // Any other refused probe keeps the limit and lets the first page tell; a 429 says that every
    // further request would be refused too.
    if (probe.StatusCode == 429) {
        refuse(statusText(probe));
        return true;
    }
    int probeTotal = 0;
    if (probe.StatusCode == 200 && probeTotalItems(probe.Body, &probeTotal)) {
        if (probeTotal < 1) {
            if (!quietNoItems)
                showMessage(m_noItemsText);
            return true;
        }
        totalItems = probeTotal;
        limit = qMin(limit, totalItems);
    }

    if (limit < MaxPageSize)
        pageSize = limit;
    emit progressRangeChanged(0, pageSize);
    emit progressChanged(0);

    do {
        const QString pageAddress = PageAddress(searchAddress, pageSize, startIndex);
        const THttpAnswer page = fetch(pageAddress, httpOptions, manager.get());
        if (!page.Answered) {
            emit requestFailed(page.ErrorText);
            return false;
        }
        // A refused page ends the search: the next ones would only be refused as well.
        if (page.StatusCode != 200) {
            refuse(statusText(page));
            return true;
        }
        {
            const TMyJSON json = ParseVolumeItems(QString::fromUtf8(page.Body));
            qsizetype n = json.ItemsArray.size() - 1;
            if (json.TotalItems == 1)
                n = 1;
            if (!json.Result || n < 1) {
                if (!quietNoItems)
                    showMessage(m_noItemsText);
                // The window says "nothing found" as ever; a script learns that there was no answer.
                if (!json.ParseError.isEmpty())
                    emit answerRefused(json.ParseError);
                return true;
            }
            n = qMin<qsizetype>(n, pageSize);
            for (qsizetype i = 0; i < n; ++i) {
                const TJSon_Items &item = json.ItemsArray.at(i);
                if (accepts(item)) {
                    ++found;
                    emit counterChanged(formatCounter(m_counterFormat, {found, limit, totalItems}));
                    emit progressChanged(found);
                    emit rowFound(found, ResultGridRow(item));
                }
                if (LookupStop.load() || found >= limit)
                    break;
            }
        }

        if (LookupStop.load()) {
            LookupStop.store(false);
            return true;
        }
        if (limit - startIndex < MaxPageSize) {
            startIndex = limit;
            pageSize = 0;
        } else {
            startIndex += MaxPageSize;
        }
    } while (startIndex < limit);
    return true;
}
