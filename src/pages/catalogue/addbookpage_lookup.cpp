/*
 * Manages the add-book page's cover picture, its small commands for adding authors, publishers,
 * shelves and compartments, and the online lookup that fills a result grid and then the book form.
 * setCover keeps the cover bytes and the decoded image together. One DownloadToMemory object
 * fetches web pictures and reports back through coverDownloadEnded, which restores the button
 * caption saved when the fetch began. BookSearch runs on a QtConcurrent pool thread, and its
 * signals drive the progress bar, counter and grid. The shared atomic flags LookupRequested,
 * LookupBusy and LookupStop decide whether a search may start, stop or be restarted by the typing
 * timer. Clicking a result row copies its cells into the form, finding or creating the author and
 * publisher, and then loads the cover unless settings forbid it.
 */
#include "pages/catalogue/addbookpage.h"

#include "pages/catalogue/addbookparts.h"

#include "base/appstate.h"
#include "ui/kavupage.h"
#include "db/covers.h"
#include "features/catalogue/authorservice.h"
#include "features/catalogue/coverfile.h"
#include "db/database.h"
#include "db/kavutable.h"
#include "lookup/booksearch.h"
#include "lookup/downloadtomemory.h"
#include "lookup/httpget.h"
#include "lookup/isbn.h"
#include "lookup/lookupflags.h"
#include "settings/langtable.h"
#include "ui/dialogseam.h"
#include "ui/formutils.h"
#include "ui/messagebox.h"
#include "ui/textutils.h"
#include "ui/twuf_autosizecheckbox.h"
#include "ui/twuf_autosizeradiobutton.h"
#include "ui/twuf_progressbar.h"
#include "ui/twuf_stringgrid.h"
#include "ui/twuf_watermarkedit.h"

#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

#include <cmath>

using namespace AddBookParts;

// Cover picture.

void AddBookPage::setCover(const QByteArray &bytes, const QImage &image)
{
    // Bytes and image are replaced together, so after updateCoverView the stored bytes match the
    // picture shown.
    m_coverBytes = bytes;
    *m_coverImage = image;
    updateCoverView();
}

// Resets the add/edit button and disables remove, so the buttons match an empty cover.
void AddBookPage::clearCover()
{
    // A picture still on its way belongs to the book being cleared.
    if (coverDownloadRunning()) {
        m_coverDownload->cancel();
        m_imageDownload->setText(m_imageDownloadCaption);
    }
    m_coverBytes.clear();
    *m_coverImage = QImage();
    m_imageRemove->setEnabled(false);
    m_imageAddEdit->setText(GetLangString(QStringLiteral("Panel_addbook_image_add")));
    // While enlarged, the toggle computes large as false and restores the form; the image is
    // already null here, so it cannot enlarge again.
    if (m_coverLarge)
        Image_addbookClick();
    updateCoverView();
}

void AddBookPage::updateCoverView()
{
    // m_image must have been created as a CoverLabel, because this cast is not checked.
    auto *label = static_cast<CoverLabel *>(m_image);
    label->picture = *m_coverImage;
    label->setProperty("enlarged", m_coverLarge);
    label->update();
}

void AddBookPage::Panel_addbook_image_removeClick()
{
    clearCover();
    // After removal the download button is offered again, so the current result's thumbnail can be
    // fetched once more.
    m_imageDownload->show();
    m_imageDownload->setEnabled(true);
}

void AddBookPage::Image_addbookClick()
{
    // Enlarges only when the cover is small and a picture exists; any call while large returns to
    // small. For example, a small cover with no picture stays small.
    const bool large = !m_coverLarge && !m_coverImage->isNull();
    m_coverLarge = large;
    m_topArea->setVisible(!large);
    // The form must hold a scroll area named ScrollBox_addbook, because the lookup result is used
    // without a check.
    m_fieldsForm->findChild<QScrollArea *>(QStringLiteral("ScrollBox_addbook"))->setVisible(!large);
    if (large) {
        // With the limits lifted, the enlarged cover can take the space freed by hiding the top
        // area and the field scroll box.
        m_coverPanel->setMinimumWidth(0);
        m_coverPanel->setMaximumWidth(QWIDGETSIZE_MAX);
    } else {
        m_coverPanel->setFixedWidth(kCoverWidth);
        // Proportions are reapplied on the next event-loop turn, once the fixed width and the
        // shown widgets have reached the layout.
        QTimer::singleShot(0, this, &AddBookPage::applyProportions);
    }
    updateCoverView();
}

bool AddBookPage::DownloadPicture(const QString &address)
{
    const QString trimmed = address.trimmed();
    const QUrl url(trimmed, QUrl::StrictMode);
    // Addresses come from the web service: only web pictures are fetched.
    if (trimmed.isEmpty() || !url.isValid() ||
        (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https")))
        return false;
    // The downloader is created once and reused, and its signals are connected only here, so
    // repeated downloads do not stack handlers.
    if (!m_coverDownload) {
        m_coverDownload = new DownloadToMemory(this);
        connect(m_coverDownload, &DownloadToMemory::progress, this, [this](qint64 received, qint64) {
            // Progress is shown in kilobytes rounded up: 0 bytes shows 0, 1024 shows 1 and 1025
            // shows 2.
            m_imageDownload->setText(
                GetLangString(QStringLiteral("sKavu_AddBook_CoverLoading")).arg((received + 1023) / 1024));
        });
        connect(m_coverDownload, &DownloadToMemory::finished, this, [this](const QByteArray &bytes) {
            QImage image;
            // Bytes that do not decode as an image count as a failure, and the current cover is
            // left as it is.
            if (!DecodeCover(bytes, &image)) {
                coverDownloadEnded(GetLangString(QStringLiteral("sKavu_Cover_Unreadable")));
                return;
            }
            setCover(bytes, image);
            coverDownloadEnded(QString());
        });
        connect(m_coverDownload, &DownloadToMemory::failed, this, &AddBookPage::coverDownloadEnded);
    }
    // The caption is saved only while idle; during a fetch the button already shows progress text,
    // which would otherwise be restored later as its caption.
    if (!m_coverDownload->isRunning())
        m_imageDownloadCaption = m_imageDownload->text();
    THttpGetOptions options;
    // Each fetch gets a 15-second timeout and is capped at kMaxCoverBytes.
    options.TimeoutMs = 15000;
    options.MaxBytes = kMaxCoverBytes;
    m_coverDownload->start(url, options);
    // Busy, not blocked: the button shows the progress and cannot start a second download.
    m_imageDownload->setText(GetLangString(QStringLiteral("sKavu_AddBook_CoverLoading")).arg(0));
    m_imageDownload->show();
    m_imageDownload->setEnabled(false);
    return true;
}

bool AddBookPage::coverDownloadRunning() const
{
    return m_coverDownload && m_coverDownload->isRunning();
}

void AddBookPage::coverDownloadEnded(const QString &failure)
{
    // The caption is restored in both cases. An empty failure text means success: the button is
    // hidden, and remove becomes available.
    m_imageDownload->setText(m_imageDownloadCaption);
    if (failure.isEmpty()) {
        m_imageAddEdit->setText(GetLangString(QStringLiteral("Panel_addbook_image_edit")));
        m_imageRemove->setEnabled(true);
        m_imageDownload->hide();
        m_imageDownload->setEnabled(false);
        return;
    }
    m_imageDownload->show();
    m_imageDownload->setEnabled(true);
    // A picture the user asked for gets its reason; one loaded on the way through the results
    // only keeps the button ready, rather than a message box per clicked row.
    if (m_coverDownloadAsked)
        message(GetLangString(QStringLiteral("sKavu_AddBook_Caption")),
                GetLangString(QStringLiteral("sKavu_AddBook_CoverFailed")).arg(failure.toHtmlEscaped()),
                false);
}

void AddBookPage::Panel_addbook_image_downloadClick()
{
    downloadCoverOfRow(m_results->Row(), true);
}

void AddBookPage::downloadCoverOfRow(int row, bool userAsked)
{
    // Only rows 1 to rowCount-1 are treated as results, and row 0 is never used.
    if (row < 1 || row >= m_results->GetRowCount())
        return;
    const QString address = m_results->Cells(RC_Thumbnail, row).trimmed();
    if (address.isEmpty())
        return;
    // Set before the download starts, so coverDownloadEnded knows whether a failure deserves a
    // message box.
    m_coverDownloadAsked = userAsked;
    // A rejected address still leaves the button usable, and the message appears only for a user
    // request.
    if (!DownloadPicture(address)) {
        m_imageDownload->show();
        m_imageDownload->setEnabled(true);
        if (userAsked)
            message(
                captionAddBook(),
                GetLangString(QStringLiteral("sKavu_AddBook_CoverNotLoaded")).arg(address.toHtmlEscaped()),
                false);
    }
}

// On failure the file name and the loader's error are shown and false is returned. On success the
// buttons switch to the same edit state that a successful download gives.
bool AddBookPage::loadCoverFile(const QString &path)
{
    const TCoverFile cover = LoadCoverFile(path);
    if (!cover.ok()) {
        message(GetLangString(QStringLiteral("Panel_addbook_image_add")),
                GetLangString(QStringLiteral("sKavu_EditBook_CoverNotLoaded"))
                    .arg(QFileInfo(path).fileName().toHtmlEscaped(), cover.Error.toHtmlEscaped()),
                false);
        return false;
    }
    setCover(cover.Bytes, cover.Image);
    m_imageAddEdit->setText(GetLangString(QStringLiteral("Panel_addbook_image_edit")));
    m_imageRemove->setEnabled(true);
    return true;
}

void AddBookPage::Panel_addbook_image_addeditClick()
{
    const QString path = QFileDialog::getOpenFileName(
        this, GetLangString(QStringLiteral("Panel_addbook_image_add")), QString(),
        GetLangString(QStringLiteral("sKavu_Filter_Pictures")) +
            QStringLiteral(" (*.jpg *.jpeg *.png *.gif *.bmp *.webp);;") +
            GetLangString(QStringLiteral("sKavu_Filter_AllFiles")) + QStringLiteral(" (*)"));
    // A cancelled dialog returns an empty path, and the cover stays unchanged.
    if (!path.isEmpty())
        loadCoverFile(path);
}

void AddBookPage::linkClick(QLabel *label)
{
    // A null label is treated as an empty address.
    const QString address = label ? label->text().trimmed() : QString();
    const int status = CheckUrl(address);
    // The link opens only when CheckUrl reports 200 and OpenUrl succeeds. Any other status, or a
    // failed open, leads to the note, which is suppressed when the setup asks for fewer questions.
    if (status == 200 && OpenUrl(address))
        return;
    if (!SetupData.General.CheckBox_Setup_LessQuestions)
        ShowMessageBox_Thread({GetLangString(QStringLiteral("sKavu_AddBook_LinkCaption")),
                               GetLangString(QStringLiteral("sKavu_AddBook_LinkFailed")),
                               GetLangString(QStringLiteral("Message_Oops"))});
}

// Small add commands.

void AddBookPage::Panel_addbook_addauthor_dbClick()
{
    const QString caption = GetLangString(QStringLiteral("sKavu_AddAuthor_Caption"));
    bool ok = false;
    const QString text = askText(this, GetLangString(QStringLiteral("sKavu_AddAuthor_Title")),
                                 GetLangString(QStringLiteral("sKavu_AddAuthor_Prompt")), QString(), &ok)
                             .trimmed();
    // Cancelling the input dialog is reported as "not added".
    if (!ok) {
        message(caption, GetLangString(QStringLiteral("sKavu_AddAuthor_NotAdded")));
        return;
    }
    // A missing authors table or blank text ends silently.
    if (!table(KT_Authors) || text.isEmpty())
        return;
    // The book's author is found by last name, so a second row with the same last name would never be used.
    if (FindAuthorByLastName(text) >= 0) {
        message(caption, GetLangString(QStringLiteral("sKavu_AddAuthor_Exists")));
        return;
    }
    TAuthorFields fields;
    fields.LastName = text;
    QString error;
    // A negative id from CreateAuthor means the row was not saved, and error holds the reason.
    if (CreateAuthor(fields, &error) < 0) {
        message(caption, GetLangString(QStringLiteral("sKavu_AddAuthor_NotSaved")).arg(error.toHtmlEscaped()),
                false);
        return;
    }
    // The lists are reloaded so the new author can be chosen at once.
    reloadLists();
}

void AddBookPage::Panel_addbook_addpublisher_dbClick()
{
    addReferenceByName(KT_Publishers, QStringLiteral("publisher_name"),
                       GetLangString(QStringLiteral("sKavu_AddPublisher_Caption")),
                       GetLangString(QStringLiteral("sKavu_AddPublisher_Caption")),
                       GetLangString(QStringLiteral("sKavu_AddPublisher_Prompt")),
                       GetLangString(QStringLiteral("sKavu_AddPublisher_NotAdded")),
                       GetLangString(QStringLiteral("sKavu_AddPublisher_Exists")), true);
}

void AddBookPage::Panel_addbook_addregal_dbClick()
{
    addReferenceByName(KT_Shelves, QStringLiteral("regal_name"),
                       GetLangString(QStringLiteral("sKavu_AddShelf_Caption")),
                       GetLangString(QStringLiteral("sKavu_AddShelf_Title")),
                       GetLangString(QStringLiteral("sKavu_AddShelf_Prompt")),
                       GetLangString(QStringLiteral("sKavu_AddShelf_NotAdded")),
                       GetLangString(QStringLiteral("sKavu_AddShelf_Exists")), true);
}

void AddBookPage::Panel_addbook_addregalfach_dbClick()
{
    addReferenceByName(KT_Compartments, QStringLiteral("regalfach_name"),
                       GetLangString(QStringLiteral("sKavu_AddCompartment_Caption")),
                       GetLangString(QStringLiteral("sKavu_AddCompartment_Title")),
                       GetLangString(QStringLiteral("sKavu_AddCompartment_Prompt")),
                       GetLangString(QStringLiteral("sKavu_AddCompartment_NotAdded")),
                       GetLangString(QStringLiteral("sKavu_AddCompartment_Exists")), true);
}

// Shared by the publisher, shelf and compartment commands: it asks for a name, rejects duplicates,
// then creates the row. honourLessQuestions goes to message for the cancel and duplicate notes,
// while a save error always passes false.
void AddBookPage::addReferenceByName(int tableIndex, const QString &field, const QString &caption,
                                     const QString &inputTitle, const QString &prompt,
                                     const QString &notAdded, const QString &exists, bool honourLessQuestions)
{
    bool ok = false;
    const QString text = askText(this, inputTitle, prompt, QString(), &ok).trimmed();
    if (!ok) {
        message(caption, notAdded, honourLessQuestions);
        return;
    }
    KavuTable *t = table(tableIndex);
    if (!t || text.isEmpty())
        return;
    // The exact name is looked up first, so an existing entry gets the "exists" note instead of
    // reaching findOrCreate.
    if (t->findId(t->fieldIndex(field), text) >= 0) {
        message(caption, exists, honourLessQuestions);
        return;
    }
    // A negative id means the insert failed, and the table's lastError explains why.
    if (t->findOrCreate(field, text) < 0) {
        message(caption,
                GetLangString(QStringLiteral("sKavu_AddEntry_NotSaved")).arg(t->lastError().toHtmlEscaped()),
                false);
        return;
    }
    reloadLists();
}

// Online lookup.

bool AddBookPage::lookupRunning() const
{
    // True from the start click until the worker thread clears both flags after SearchBooksOnline
    // returns.
    return LookupRequested.load() || LookupBusy.load();
}

void AddBookPage::Panel_addbook_wwwlookup_startClick()
{
    // Only one search runs at a time, and clicks during startup or an active search are ignored.
    if (StartupRunning || LookupBusy.load() || LookupRequested.load())
        return;
    // Stops a pending auto-lookup, which would otherwise start another search as soon as this one
    // ends.
    m_lookupTimer->stop();
    // Set before the thread starts, so lookupRunning is true at once and blocks a second start.
    LookupRequested.store(true);
    // A stop pressed while nothing ran must not cut the new search short.
    LookupStop.store(false);
    // Paired with restoreOverrideCursor in onSearchFinished.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    resetResultGrid();
    m_progress->SetPosition(0);

    TISBN_Array request;
    // The pointer order follows m_lookupEdits: general, ISBN, title, author, publisher, category,
    // language. So m_lookupEdits must hold at least seven edits.
    QString *fields[] = {&request.General,   &request.ISBN,     &request.Title,   &request.Author,
                         &request.Publisher, &request.Kategory, &request.Language};
    for (int i = 0; i < 7; ++i)
        *fields[i] = m_lookupEdits.at(i)->text();

    // The search has no parent and is freed with deleteLater once the watcher reports the end.
    auto *search = new BookSearch(MakeBookSearchOptions(request));
    search->setServiceOrigin(InstallConfig().ServiceOrigin);
    m_search = search;
    connect(search, &BookSearch::progressRangeChanged, this, [this](int minimum, int maximum) {
        m_progress->setMin(minimum);
        m_progress->setMax(maximum);
    });
    connect(search, &BookSearch::progressChanged, this,
            [this](int position) { m_progress->SetPosition(position); });
    connect(search, &BookSearch::rowFound, this, &AddBookPage::onSearchRow);
    connect(search, &BookSearch::counterChanged, m_counter, &QLabel::setText);
    connect(search, &BookSearch::messageRequested, this,
            [](const QString &caption, const QString &text, const QString &button) {
                ShowMessageBox_Thread({caption, text, button});
            });
    connect(search, &BookSearch::requestFailed, this, [this](const QString &errorText) {
        message(BookSearch::messageCaption(),
                GetLangString(QStringLiteral("sKavu_AddBook_SearchNoAnswer")).arg(errorText.toHtmlEscaped()));
    });

    auto *watcher = new QFutureWatcher<bool>(this);
    // Runs on the page's thread after the worker returns: it frees the watcher and the search,
    // then restores the cursor.
    connect(watcher, &QFutureWatcher<bool>::finished, this, [this, watcher, search] {
        watcher->deleteLater();
        search->deleteLater();
        onSearchFinished();
    });
    // The flags are cleared inside the worker right after the search returns, so lookupRunning may
    // already be false before onSearchFinished runs.
    watcher->setFuture(QtConcurrent::run([search] {
        const bool result = search->SearchBooksOnline();
        LookupRequested.store(false);
        LookupBusy.store(false);
        return result;
    }));
}

void AddBookPage::onSearchRow(int row, const QStringList &cells)
{
    // The grid only grows to fit the row index. For example, row 5 on a 3-row grid makes 6 rows.
    if (m_results->GetRowCount() < row + 1)
        m_results->setRowCount(row + 1);
    m_results->setRows(row, cells);
}

void AddBookPage::onSearchFinished()
{
    QApplication::restoreOverrideCursor();
    emit lookupFinished();
}

// Stopping only raises LookupStop; lookupRunning stays true until the worker returns.
void AddBookPage::Panel_addbook_wwwlookup_stopClick()
{
    m_lookupTimer->stop();
    if (lookupRunning())
        LookupStop.store(true);
}

// Fired by the typing timer. While a stopped search winds down, it retries in 250 ms steps, then
// clears LookupStop and starts a fresh search.
void AddBookPage::autoLookupTimeout()
{
    if (lookupRunning()) {
        // The stopped search is still winding down; try again shortly.
        m_lookupTimer->start(250);
        return;
    }
    LookupStop.store(false);
    Panel_addbook_wwwlookup_startClick();
}

bool AddBookPage::eventFilter(QObject *watched, QEvent *event)
{
    // A layout change in the memo's parent refits the fields form.
    if (event->type() == QEvent::LayoutRequest && m_fieldsForm && m_memo && watched == m_memo->parentWidget())
        fitFieldsForm();
    if (event->type() == QEvent::KeyPress) {
        auto *edit = qobject_cast<TWUF_WatermarkEdit *>(watched);
        // Only keys in the lookup edits are handled: Enter starts a search and Escape clears the
        // fields, and both consume the key.
        if (edit && m_lookupEdits.contains(edit)) {
            auto *key = static_cast<QKeyEvent *>(event);
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                m_lookupTimer->stop();
                Panel_addbook_wwwlookup_startClick();
                return true;
            }
            if (key->key() == Qt::Key_Escape) {
                m_lookupTimer->stop();
                Panel_addbook_clearfieldsClick();
                return true;
            }
            // Only keys that produce text restart the timer, so arrows and modifier keys leave a
            // pending search alone.
            if (SetupData.AddBook.CheckBox_Setup_ISBNAutoGet && !key->text().isEmpty()) {
                // Typing on restarts the search once the user pauses.
                if (lookupRunning())
                    LookupStop.store(true);
                m_lookupTimer->start(kLookupTimerMs);
            }
        }
    }
    // Every other event, and any key not consumed above, goes on to the base page.
    return TKavuPage::eventFilter(watched, event);
}

void AddBookPage::resultRowClick(int row)
{
    if (row < 1 || row >= m_results->GetRowCount())
        return;
    // The fields are cleared before the blank check, so clicking an empty row still empties the
    // form.
    clearBookFields();
    QStringList cells;
    bool blank = true;
    for (int c = 0; c < ResultGridColumnCount; ++c) {
        cells << m_results->Cells(c, row).trimmed();
        blank = blank && cells.last().isEmpty();
    }
    if (blank)
        return;
    // Stale lists are reloaded before any reference is selected by id.
    if (m_listsDirty)
        reloadLists();

    m_title->setText(cells.at(RC_Title));
    if (!cells.at(RC_Author).isEmpty()) {
        const TAuthorFields name = SplitAuthorName(cells.at(RC_Author));
        // Clicking a row can add an author to the catalogue when none matches the split name.
        const qint64 id = FindOrCreateAuthor(name.LastName, name.FirstName);
        // The author is picked also when it was just created, so saving right away keeps it.
        if (id >= 0) {
            reloadLists();
            selectReference(m_author, id);
        }
    }
    if (!cells.at(RC_Publisher).isEmpty()) {
        KavuTable *publishers = table(KT_Publishers);
        // A publisher can likewise be created. Without a publishers table, the id is -1 and the
        // field is skipped.
        const qint64 id =
            publishers ? publishers->findOrCreate(QStringLiteral("publisher_name"), cells.at(RC_Publisher))
                       : -1;
        if (id >= 0) {
            reloadLists();
            selectReference(m_publisher, id);
        }
    }
    m_date->setText(cells.at(RC_PublishDate));
    m_price->setText(cells.at(RC_Price));
    // The ISBN fields are filled only when the row has a value, so an empty cell leaves them blank
    // after the clear above.
    if (!cells.at(RC_ISBN10).isEmpty())
        m_isbn10->setText(FormatISBN(cells.at(RC_ISBN10)));
    if (!cells.at(RC_ISBN13).isEmpty())
        m_isbn13->setText(FormatISBN(cells.at(RC_ISBN13)));
    // The link columns and the link labels share their order: epub, pdf, web reader, preview.
    for (int i = 0; i < 4; ++i) {
        if (!cells.at(RC_DownloadLink_epub + i).isEmpty())
            m_linkLabels.at(i)->setText(cells.at(RC_DownloadLink_epub + i));
    }
    m_memo->setPlainText(cells.at(RC_Description));

    // Drops the previous row's cover and cancels its download before this row's thumbnail is
    // considered.
    clearCover();
    m_imageDownload->hide();
    // Unless settings forbid loading, the thumbnail is fetched at once. Otherwise the download
    // button is offered only when the row has a thumbnail address.
    if (!SetupData.AddBook.CheckBox_Setup_NeverLoadImage) {
        downloadCoverOfRow(row);
    } else if (!cells.at(RC_Thumbnail).isEmpty()) {
        m_imageDownload->show();
        m_imageDownload->setEnabled(true);
    }
}

void AddBookPage::resultRowDoubleClick(int row)
{
    if (row < 1 || row >= m_results->GetRowCount())
        return;
    bool blank = true;
    // The loop stops at the first non-empty cell.
    for (int c = 0; c < ResultGridColumnCount && blank; ++c)
        blank = m_results->Cells(c, row).trimmed().isEmpty();
    if (blank)
        return;
    // Saves whatever the form holds, since this handler does not copy the row's cells. Focus then
    // returns to a lookup field for the next search.
    Panel_addbook_saveClick();
    focusPreferredLookupField();
}
