/*
 * Runs one online book search and reports back only through signals. A probe request reads the
 * total count, then pages of at most 40 volumes are fetched until the limit is met, and each
 * accepted item is emitted as a result row. Options are copied from the settings on the caller's
 * side, and the localized texts are fetched in the constructor so the worker reads no shared
 * tables. The global flags LookupRequested, LookupBusy and LookupStop gate, serialize and cancel a
 * search.
 */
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
#include <QNetworkAccessManager>

#include <memory>

namespace {

const int MaxPageSize = 40;

// An empty entry counts as missing, so the built-in German text is used instead.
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
    // For "%d/%d [%d]" with {3, 10, 57} the result is "3/10 [57]". A further %d with no value left
    // stays literal, and extra values are dropped.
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
    // False for non-JSON, a non-object or a missing or out-of-range count; the caller then keeps
    // the configured limit.
    return document.isObject() && JsonInt32Value(document.object().value(QLatin1String("totalItems")), total);
}

QString statusText(const THttpAnswer &answer)
{
    // A blank reason phrase falls back to the status table's text, and then to the bare number,
    // such as "503".
    if (!answer.ReasonPhrase.trimmed().isEmpty())
        return answer.ReasonPhrase;
    const QString phrase = HttpStatusText(answer.StatusCode).aMessage;
    return phrase.isEmpty() ? QString::number(answer.StatusCode) : phrase;
}

} // namespace

// A snapshot of the settings; changes made while a search runs do not reach it.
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
    // Returns false without emitting searchFinished when no lookup was requested or another search
    // holds LookupBusy. compare_exchange sets the flag only if it was false, so two callers cannot
    // both pass.
    if (!LookupRequested.load())
        return false;
    bool idle = false;
    if (!LookupBusy.compare_exchange_strong(idle, true))
        return false;
    const bool result = run();
    // The flag is cleared before the signal, so a slot reacting to searchFinished can start the
    // next search.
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
    // After the format filters, an item with neither a title nor an author is dropped.
    return !item.Title.isEmpty() || !item.Author.isEmpty();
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
    // An empty query counts as a finished search (true), with a message unless fewer questions are
    // wanted.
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

    const THttpAnswer probe =
        HttpGet(QUrl::fromEncoded(searchAddress.toLatin1()), httpOptions, manager.get());
    if (!probe.Answered) {
        emit requestFailed(probe.ErrorText);
        return false;
    }
    int probeTotal = 0;
    // A non-200 probe or an unreadable count falls through with totalItems 0 and the configured
    // limit. A count below 1 ends the search as successful.
    if (probe.StatusCode == 200 && probeTotalItems(probe.Body, &probeTotal)) {
        if (probeTotal < 1) {
            if (!quietNoItems)
                showMessage(m_noItemsText);
            return true;
        }
        totalItems = probeTotal;
        limit = qMin(limit, totalItems);
    }

    // Example: with a limit of 25 one page of 25 is asked for; with a limit of 100 pages of 40 are
    // asked for.
    if (limit < MaxPageSize)
        pageSize = limit;
    emit progressRangeChanged(0, pageSize);
    emit progressChanged(0);

    do {
        const QString pageAddress = PageAddress(searchAddress, pageSize, startIndex);
        const THttpAnswer page =
            HttpGet(QUrl::fromEncoded(pageAddress.toLatin1()), httpOptions, manager.get());
        if (!page.Answered) {
            emit requestFailed(page.ErrorText);
            return false;
        }
        if (page.StatusCode == 200) {
            const TMyJSON json = ParseVolumeItems(QString::fromUtf8(page.Body));
            // The parsed item count minus one is used, except that a reported total of exactly 1
            // forces one item.
            qsizetype n = json.ItemsArray.size() - 1;
            if (json.TotalItems == 1)
                n = 1;
            if (!json.Result || n < 1) {
                if (!quietNoItems)
                    showMessage(m_noItemsText);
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
                // This break leaves only the item loop; the stop check below then ends the whole
                // search.
                if (LookupStop.load() || found >= limit)
                    break;
            }
        } else if (!m_options.NoQuestions) {
            showMessage(m_requestErrorText.arg(statusText(page)));
        }

        if (LookupStop.load()) {
            // The stop flag is reset so the next search is not cancelled at once.
            LookupStop.store(false);
            return true;
        }
        // With a limit of 100, pages start at 0, 40 and 80. After the third page, 100 - 80 = 20 is
        // under 40, so startIndex jumps to 100 and the loop ends.
        if (limit - startIndex < MaxPageSize) {
            startIndex = limit;
            pageSize = 0;
        } else {
            startIndex += MaxPageSize;
        }
    } while (startIndex < limit);
    return true;
}
