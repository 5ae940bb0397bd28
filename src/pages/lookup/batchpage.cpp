/*
 * Collects ISBNs from an input field into a list and looks entries up on demand. A single-shot
 * timer takes the field's text once input pauses and passes it to AcceptBatchInput; accepted
 * entries are appended, a sound may play, and the list is written to a keep file that
 * restoreKeptList reads back when a database opens. Options flow from SetupData.AddBatch into the
 * controls with signals blocked, and back through optionChanged, which does nothing while
 * StartupRunning is set. A click on an entry runs one lookup on a QtConcurrent worker whose answer
 * is shown only if it is still the newest click. During an import a 100 ms poll reads the atomic
 * counters m_fetched and m_serviceWaiting to move the progress bar, the marked row and the status
 * text.
 */
#include "pages/lookup/batchpage.h"
#include "pages/lookup/batchpageparts.h"

#include "base/appstate.h"
#include "features/batch/batchlist.h"
#include "db/covers.h"
#include "lookup/isbn.h"
#include "lookup/lookupflags.h"
#include "lookup/searchquery.h"
#include "settings/langtable.h"
#include "ui/dialogseam.h"
#include "ui/messagebox.h"
#include "ui/twuf_autosizecheckbox.h"
#include "ui/twuf_autosizeradiobutton.h"
#include "ui/twuf_progressbar.h"
#include "ui/twuf_watermarkedit.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSoundEffect>
#include <QSpinBox>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

// Q_INIT_RESOURCE must be used outside any namespace.
static void initSoundResources()
{
    Q_INIT_RESOURCE(sounds);
}

using namespace BatchPageParts;


// Widgets are built before the settings are applied, because applySettingsToControls reaches
// m_delay, m_repeat, m_soundFile and named buttons.
BatchPage::BatchPage(TKavuPageHost *form) : TKavuPage(QStringLiteral("TabSheet_addbatch"), form)
{
    buildUi();
    applySettingsToControls();

    // The main window owns the input timer under its specified name; a page on its own makes one.
    m_inputTimer = form ? form->findChild<QTimer *>(QStringLiteral("Timer_addBatch")) : nullptr;
    if (!m_inputTimer) {
        m_inputTimer = new QTimer(this);
        m_inputTimer->setObjectName(QStringLiteral("Timer_addBatch"));
    }
    // A host-owned timer is forced to single-shot too: each inputChanged restarts it, so the text
    // is taken only after the delay passes with no further change.
    m_inputTimer->setSingleShot(true);
    connect(m_inputTimer, &QTimer::timeout, this, &BatchPage::acceptInput);

    // Progress is polled rather than signalled; every 100 ms the GUI thread reads the atomics that
    // the running import updates.
    m_progressPoll = new QTimer(this);
    m_progressPoll->setInterval(100);
    connect(m_progressPoll, &QTimer::timeout, this, [this] {
        // The bar shows how many requests are done, and the marked row counts back from the end:
        // with 10 entries and 3 fetched, row 10 - 1 - 3 = 6 is selected.
        m_progress->SetPosition(m_fetched.load());
        // Requests go from the last entry to the first; the list does not change meanwhile.
        markEntry(int(m_snapshot.size()) - 1 - m_fetched.load());
        // While the service has asked for a pause, the wait text replaces the "fetched of total"
        // text.
        m_status->setText(m_serviceWaiting.load()
                              ? text("sKavu_Batch_ServiceWait")
                              : text("sKavu_Batch_Fetching").arg(m_fetched.load()).arg(m_snapshot.size()));
    });

    // A function-local static is initialised once per process, so the sound resources are
    // registered only once however many pages are created.
    static const bool soundsReady = (initSoundResources(), true);
    Q_UNUSED(soundsReady);
    m_sound = new QSoundEffect(this);

    // Without a host the page has no kept-list restore and no stop on close; only the destructor
    // stops an import then.
    if (form) {
        connect(form, &TKavuPageHost::databaseOpened, this, &BatchPage::restoreKeptList);
        // A running import is stopped and awaited before the window closes, not only when the page
        // is destroyed.
        connect(form, &TKavuPageHost::closeRequested, this, &BatchPage::stopAndWait);
    }
}

BatchPage::~BatchPage()
{
    // Stopping in the destructor keeps a running import from finishing against a page that no
    // longer exists.
    stopAndWait();
}

void BatchPage::applySettingsToControls()
{
    const TSetupData_AddBatch &b = SetupData.AddBatch;
    // kBoolSettings pairs button object names with members of TSetupData_AddBatch; b.*(s.member)
    // reads the member through the pointer. A name with no matching button is skipped.
    for (const BoolSetting &s : kBoolSettings) {
        if (auto *button = findChild<QAbstractButton *>(QString::fromLatin1(s.name))) {
            // Blocking the button's signals keeps optionChanged from writing a half-applied state
            // back into the settings.
            const QSignalBlocker blocker(button);
            button->setChecked(b.*(s.member));
        }
    }
    // Both spin boxes are blocked for the same reason while their stored values are set.
    const QSignalBlocker delayBlocker(m_delay);
    const QSignalBlocker repeatBlocker(m_repeat);
    m_delay->setValue(b.SpinEdit_addBatch_ClearOnInvalid);
    m_repeat->setValue(b.SpinEdit_addBatch_RepeatRESTRequest);
    m_soundFile->setText(b.WUF_WatermarkEdit_addBatch_SND5);
    // The details area starts visible or hidden according to the stored ShowDetails option.
    if (auto *scroll = findChild<QWidget *>(QStringLiteral("ScrollBox_addbatch_details")))
        scroll->setVisible(b.CheckBox_addBatch_ShowDetails);
}

void BatchPage::optionChanged()
{
    // The settings are being put into the controls; they are the source, not the target.
    if (StartupRunning)
        return;
    TSetupData_AddBatch &b = SetupData.AddBatch;
    // Every table-driven button is read back, not just the one that changed, so one handler serves
    // every option.
    for (const BoolSetting &s : kBoolSettings) {
        if (auto *button = findChild<QAbstractButton *>(QString::fromLatin1(s.name)))
            b.*(s.member) = button->isChecked();
    }
    // The spin boxes and the sound path are copied back too; the delay is read again from m_delay
    // each time the input timer starts.
    b.SpinEdit_addBatch_ClearOnInvalid = m_delay->value();
    b.SpinEdit_addBatch_RepeatRESTRequest = m_repeat->value();
    b.WUF_WatermarkEdit_addBatch_SND5 = m_soundFile->text();
    focusInput();
}

void BatchPage::formCreate()
{
    // The counter text depends on the language, so it is set once the form exists.
    refreshCounter();
}

void BatchPage::showEvent(QShowEvent *event)
{
    TKavuPage::showEvent(event);
    applyProportionalLayout();
}

void BatchPage::resizeEvent(QResizeEvent *event)
{
    TKavuPage::resizeEvent(event);
    applyProportionalLayout();
}

void BatchPage::applyProportionalLayout()
{
    // The ISBN list needs little room; in a small window the explanation in the middle keeps
    // enough width for its heading.
    if (m_listColumn)
        m_listColumn->setFixedWidth(qBound(210, width() / 5, 320));
    // The details scroll only up and down: their column is at least as wide as the widest row
    // (captions change with the language, so this is measured each time).
    auto *scroll = findChild<QScrollArea *>(QStringLiteral("ScrollBox_addbatch_details"));
    // The minimum width is the content's width hint plus a vertical scroll bar and the frame on
    // both sides, so no horizontal scroll bar ever appears.
    if (scroll && scroll->widget())
        scroll->setMinimumWidth(scroll->widget()->minimumSizeHint().width() +
                                scroll->verticalScrollBar()->sizeHint().width() + 2 * scroll->frameWidth());
}

void BatchPage::pageShow()
{
    refreshCounter();
    focusInput();
}

QStringList BatchPage::entries() const
{
    // Texts in display order; the load, save and doubles checks all work on this copy.
    QStringList list;
    list.reserve(m_list->count());
    for (int i = 0; i < m_list->count(); ++i)
        list << m_list->item(i)->text();
    return list;
}

bool BatchPage::importRunning() const
{
    // BatchRunning is shared with the import; most list commands read it and refuse to act while
    // it is set.
    return BatchRunning.load();
}

void BatchPage::focusInput()
{
    // Focus moves only while this page is the current tab, so a timer or option change on a hidden
    // page cannot steal the keyboard; with no host or page control it always moves.
    if (form() && form()->pageControl() && form()->pageControl()->currentWidget() != this)
        return;
    m_input->setFocus();
}

void BatchPage::refreshCounter()
{
    m_counter->setText(BatchCounterText(m_list->count()));
}

void BatchPage::listChanged()
{
    refreshCounter();
    // What is left to import survives a crash or a power cut.
    const QString keep = BatchListKeepPath();
    // An empty keep path turns keeping off altogether.
    if (keep.isEmpty())
        return;
    QString error;
    // An empty list removes the file instead of leaving an empty one, so nothing is restored on
    // the next start.
    if (m_list->count() == 0)
        QFile::remove(keep);
    else if (QDir().mkpath(QFileInfo(keep).absolutePath()))
        WriteBatchListFile(keep, entries(), &error);
}

void BatchPage::restoreKeptList()
{
    const QString keep = BatchListKeepPath();
    // The kept list fills only an empty list, so entries already typed are never merged with it or
    // doubled.
    if (m_list->count() > 0 || keep.isEmpty() || !QFileInfo::exists(keep))
        return;
    QStringList lines;
    QString error;
    // A file that cannot be read leaves the list as it was; the counter is refreshed in either
    // case.
    if (ReadBatchListFile(keep, &lines, &error))
        m_list->addItems(lines);
    refreshCounter();
}

// Input field.

void BatchPage::inputChanged()
{
    // Blank text starts no timer, and neither does typing during an import or while the settings
    // are being loaded.
    if (BatchRunning.load() || StartupRunning || m_input->text().trimmed().isEmpty())
        return;
    // The stored delay holds from the start, not only once the option is touched.
    m_inputTimer->start(m_delay->value());
}

void BatchPage::acceptInput()
{
    // Stopped here as well, so a direct call does not leave a pending timeout that would take the
    // same text twice.
    m_inputTimer->stop();
    const TSetupData_AddBatch &b = SetupData.AddBatch;
    TBatchInputRules rules;
    rules.AddAll = b.CheckBox_addBatch_AddAll;
    rules.CheckDoubles = b.CheckBox_addBatch_CheckDoubles;
    // The verdict is decided against the current entries, so the doubles rule sees everything
    // already listed.
    const TBatchInputResult result = AcceptBatchInput(m_input->text(), entries(), rules);
    const QSignalBlocker blocker(m_input); // emptying the field starts no new round
    // Invalid and double input never reach the list; the field is emptied only when ClearOnInvalid
    // is set, and only a double gets the focus back.
    if (result.Verdict == TBatchInputVerdict::Invalid || result.Verdict == TBatchInputVerdict::Double) {
        if (b.CheckBox_addBatch_ClearOnInvalid)
            m_input->clear();
        m_status->setText(result.Verdict == TBatchInputVerdict::Invalid
                              ? text("sKavu_Batch_InputInvalid")
                              : text("sKavu_Batch_InputDouble").arg(result.Text));
        if (result.Verdict == TBatchInputVerdict::Double)
            focusInput();
        return;
    }
    // Only an accepted entry is appended, announced by sound and persisted through listChanged;
    // any other verdict falls through to the clearing rule with the list unchanged.
    if (result.Verdict == TBatchInputVerdict::Accepted) {
        m_list->addItem(result.Text);
        m_list->scrollToBottom();
        m_status->clear();
        playSound();
        listChanged();
    }
    // ClearAlways empties the field after every round that did not return early, even when nothing
    // was added.
    if (b.CheckBox_addBatch_ClearAlways)
        m_input->clear();
    focusInput();
    refreshCounter();
}

// Sounds.

void BatchPage::playSound()
{
    if (StartupRunning || !findChild<QAbstractButton *>(QStringLiteral("CheckBox_addBatch_PlaySound"))->isChecked())
        return;
    // Radio buttons 1 to 4 pick kSoundResources[i - 1]; when none is checked the source stays
    // empty.
    QUrl source;
    for (int i = 1; i <= 4; ++i) {
        auto *radio = findChild<QAbstractButton *>(QStringLiteral("RadioButton_addBatch_SND%1").arg(i));
        if (radio && radio->isChecked())
            source = QUrl(QString::fromLatin1(kSoundResources[i - 1]));
    }
    auto *own = findChild<QAbstractButton *>(QStringLiteral("RadioButton_addBatch_SND5"));
    // The own-file radio wins only when the path passes isWaveFile; otherwise the earlier choice,
    // or silence, remains.
    if (own && own->isChecked() && isWaveFile(m_soundFile->text()))
        source = QUrl::fromLocalFile(m_soundFile->text());
    if (source.isEmpty())
        return;
    // The source is recorded before playing so tests can see which sound was chosen.
    m_lastSound = source.toString();
    // The source is replaced only when it differs, so repeated scans do not reload the same file.
    if (m_sound->source() != source)
        m_sound->setSource(source);
    m_sound->play();
}

void BatchPage::chooseSoundFile()
{
    const QString current = m_soundFile->text();
    // The dialog opens in the current sound file's folder when that folder exists, else in the
    // program's stored path.
    const QString folder = !current.isEmpty() && QFileInfo(current).absoluteDir().exists()
                               ? QFileInfo(current).absolutePath()
                               : SetupData.MainForm.aPath;
    const QString path = QFileDialog::getOpenFileName(
        this, text("sKavu_Batch_SoundTitle"), folder,
        QStringLiteral("%1 (*.wav);;%2 (*)").arg(text("sKavu_Batch_SoundFilter"), text("sKavu_Filter_AllFiles")));
    if (path.isEmpty())
        return;
    // A non-wave file is refused with a message and the field keeps its old path.
    if (!isWaveFile(path)) {
        message(text("sKavu_Batch_SoundNoWave").arg(path.toHtmlEscaped()), false);
        return;
    }
    m_soundFile->setText(path);
    // The new path is saved into the settings at once and played as a preview.
    optionChanged();
    playSound();
}

// List.

bool BatchPage::eventFilter(QObject *watched, QEvent *event)
{
    // The sound field is never typed into; releasing the mouse over it opens the file dialog and
    // the event goes no further.
    if (watched == m_soundFile && event->type() == QEvent::MouseButtonRelease) {
        chooseSoundFile();
        return true;
    }
    // A click on an entry moves the focus into the input field (the focus rule), so Delete is
    // taken there too while the field is empty: the entry the user chose goes.
    if (watched == m_input && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent *>(event)->key() == Qt::Key_Delete && m_input->text().isEmpty() &&
        m_list->currentItem() && m_list->currentItem()->isSelected()) {
        deleteCurrentEntry();
        return true;
    }
    // Delete removes the current entry, and any printable key moves to the input field and is
    // resent there, so the first scanned character is not lost; arrow keys have no text and fall
    // through.
    if (watched == m_list && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Delete) {
            deleteCurrentEntry();
            return true;
        }
        // Arrow keys walk the list; anything typed goes to the input field.
        if (!key->text().trimmed().isEmpty()) {
            focusInput();
            QApplication::sendEvent(m_input, event);
            return true;
        }
    }
    return TKavuPage::eventFilter(watched, event);
}

void BatchPage::deleteCurrentEntry()
{
    // The list is left alone during an import, which works from its start snapshot and removes
    // entries itself.
    if (BatchRunning.load() || !m_list->currentItem())
        return;
    // takeItem hands the item over to the caller, so it is deleted here.
    delete m_list->takeItem(m_list->currentRow());
    clearDetails();
    listChanged();
}

void BatchPage::clearDetails()
{
    for (TWUF_WatermarkEdit *edit : std::as_const(m_detailEdits))
        edit->clear();
    m_memo->clear();
    m_image->clear();
}

void BatchPage::showCandidate(const TJSon_Items &item, bool formatIsbns)
{
    // The values follow the order of m_detailEdits; the loop stops at that list's size, so both
    // must hold the same twelve fields.
    const QString values[] = {item.Title,
                              item.Author,
                              item.Publisher,
                              item.PublishDate,
                              item.ListPrice,
                              formatIsbns ? FormatISBN(item.ISBN10) : item.ISBN10,
                              formatIsbns ? FormatISBN(item.ISBN13) : item.ISBN13,
                              item.DownloadLink_epub,
                              item.DownloadLink_pdf,
                              item.WebReaderLink,
                              item.PreviewLink,
                              item.ImageLinks_Thumbnail};
    for (int i = 0; i < m_detailEdits.size(); ++i) {
        m_detailEdits.at(i)->setText(values[i]);
        // The start of long texts stays visible instead of their end.
        m_detailEdits.at(i)->setCursorPosition(0);
    }
    m_memo->setPlainText(item.Description);
}

void BatchPage::showCover(const QByteArray &bytes)
{
    QImage image;
    // Empty or undecodable bytes clear the picture instead of keeping the last book's cover.
    if (bytes.isEmpty() || !DecodeCover(bytes, &image)) {
        m_image->clear();
        return;
    }
    // The area is the label minus 8 pixels, at least 60 each way; smaller images are shown as they
    // are. A 400x300 cover in a 200x150 label is scaled to fit 192x142, giving about 189x142.
    const QSize area(qMax(60, m_image->width() - 8), qMax(60, m_image->height() - 8));
    m_image->setPixmap(QPixmap::fromImage(image.size().boundedTo(area) == image.size()
                                              ? image
                                              : image.scaled(area, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

void BatchPage::listClick()
{
    // During an import the list shows progress, so clicks do not start previews.
    if (BatchRunning.load())
        return;
    clearDetails();
    refreshCounter();
    focusInput();
    QListWidgetItem *item = m_list->currentItem();
    if (!item)
        return;
    const QString entry = item->text();
    // m_queryUrl is a QPointer and is used only while the field exists; it shows the request for
    // the clicked entry.
    if (m_queryUrl)
        m_queryUrl->setText(NormalizedServiceOrigin(InstallConfig().ServiceOrigin) +
                            QStringLiteral("books/v1/volumes?q=isbn:") + QString::fromLatin1(EncodeQueryText(entry)));
    // Each click takes a new number; the finished handler compares it with m_clickRequest to drop
    // older answers.
    const int request = ++m_clickRequest;
    TBatchImportOptions options = MakeBatchImportOptions();
    // A preview makes a single try with a default TakeOver.
    options.MaxTries = 1;
    options.TakeOver = TBatchTakeOver();
    auto *watcher = new QFutureWatcher<QPair<TBatchCandidate, QByteArray>>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, request] {
        // The watcher frees itself once its result has been read, whether the answer is shown or
        // dropped.
        watcher->deleteLater();
        const auto [candidate, cover] = watcher->result();
        // A later click or an import started meanwhile wins.
        if (request != m_clickRequest || BatchRunning.load())
            return;
        // A failed request and a search that found nothing get different status texts.
        if (!candidate.Found) {
            m_status->setText(candidate.Result.Outcome == TBatchOutcome::Failed ? text("sKavu_Batch_NoAnswer")
                                                                                : text("sKavu_Batch_NotFound"));
            return;
        }
        showCandidate(candidate.Item, true);
        showCover(cover);
    });
    // The worker lambda captures copies of the entry and the options, not the page, and fetches
    // the cover only for a found book.
    watcher->setFuture(QtConcurrent::run([entry, options] {
        const TBatchCandidate candidate = EvaluateBatchAnswer(FetchBatchAnswer(entry, options));
        const QByteArray cover = candidate.Found ? FetchBatchCover(candidate.Item.ImageLinks_Thumbnail) : QByteArray();
        return qMakePair(candidate, cover);
    }));
}

void BatchPage::listDoubleClick(QListWidgetItem *item)
{
    if (BatchRunning.load() || !item)
        return;
    clearDetails();
    focusInput();
    if (item->text().trimmed().isEmpty())
        return;
    bool ok = false;
    // The dialog is modal; an empty answer or cancelling keeps the old text.
    const QString answer = askText(this, QString(), QString(), item->text(), &ok);
    // The row check makes sure the item is still in the list after the dialog closes before its
    // text is changed.
    if (ok && !answer.trimmed().isEmpty() && m_list->row(item) >= 0) {
        item->setText(answer);
        listChanged();
    }
}

// List commands.

namespace {

QString fileFilter()
{
    return QStringLiteral("%1 (*.txt *.TXT);;%2 (*)")
        .arg(GetLangString(QStringLiteral("sFilterDialogTXT_01")), GetLangString(QStringLiteral("sFilterDialogTXT_02")));
}

BatchPage::ListFileChooser &listFileChooser()
{
    // A function-local static shared by all pages; while it is empty the file dialogs are used.
    static BatchPage::ListFileChooser chooser;
    return chooser;
}

} // namespace

void BatchPage::setListFileChooser(ListFileChooser chooser)
{
    listFileChooser() = std::move(chooser);
}

bool BatchPage::loadListFile(const QString &path, bool replace)
{
    if (BatchRunning.load())
        return false;
    QStringList lines;
    QString error;
    if (!ReadBatchListFile(path, &lines, &error)) {
        message(text("sKavu_Batch_LoadFailed").arg(path.toHtmlEscaped(), error.toHtmlEscaped()), false);
        return false;
    }
    if (replace) {
        m_list->clear();
        clearDetails();
    }
    // Appended lines follow the doubles rule of the input field, so a list loaded twice does
    // not hold every ISBN twice; empty lines stay as they are.
    QStringList listed = entries();
    int skipped = 0;
    // Doubles are checked only when appending; a replaced list takes the file as it is.
    const bool checkDoubles = !replace && SetupData.AddBatch.CheckBox_addBatch_CheckDoubles;
    for (const QString &line : std::as_const(lines)) {
        // The check is case-insensitive and includes lines added earlier in the same load: with A
        // and B listed, a file of A, C and an empty line adds C and the empty line and reports one
        // skipped.
        if (checkDoubles && !line.trimmed().isEmpty() && listed.contains(line, Qt::CaseInsensitive)) {
            ++skipped;
            continue;
        }
        m_list->addItem(line);
        listed << line;
    }
    listChanged();
    m_status->setText(skipped ? text("sKavu_Batch_LoadedSkipped").arg(lines.size() - skipped).arg(skipped)
                              : text("sKavu_Batch_Loaded").arg(lines.size()));
    return true;
}

bool BatchPage::saveListFile(const QString &path)
{
    QString error;
    if (!WriteBatchListFile(path, entries(), &error)) {
        message(text("sKavu_Batch_SaveFailed").arg(path.toHtmlEscaped(), error.toHtmlEscaped()), false);
        return false;
    }
    // Only the file name is shown, not the full path.
    m_status->setText(text("sKavu_Batch_Saved").arg(QFileInfo(path).fileName()));
    return true;
}

void BatchPage::loadClick()
{
    if (BatchRunning.load())
        return;
    // The list is emptied only once the file has been read: a cancelled dialog or a refused
    // file loses nothing.
    bool replace = false;
    if (m_list->count() > 0) {
        // Yes replaces the list, No appends to it and Cancel stops before any file is chosen.
        const auto answer = askYesNoCancel(this, text("sKavu_Batch_Caption"), text("sKavu_Batch_ClearFirst"));
        if (answer == QMessageBox::Cancel) {
            focusInput();
            return;
        }
        replace = answer == QMessageBox::Yes;
    }
    // A set chooser answers instead of the file dialog; an empty path leaves the list untouched.
    const QString path = listFileChooser()
                             ? listFileChooser()(this, false, QString())
                             : QFileDialog::getOpenFileName(this, text("sKavu_Batch_LoadTitle"), QString(), fileFilter());
    if (!path.isEmpty())
        loadListFile(path, replace);
    refreshCounter();
    focusInput();
}

void BatchPage::saveClick()
{
    if (m_list->count() == 0) {
        message(GetLangString(QStringLiteral("sKavu_Batch_NothingToSave")), false);
        focusInput();
        return;
    }
    // The proposed name is derived from today's date.
    const QString proposed = BatchListFileName(QDate::currentDate());
    const QString path = listFileChooser()
                             ? listFileChooser()(this, true, proposed)
                             : QFileDialog::getSaveFileName(this, text("sKavu_Batch_SaveTitle"), proposed, fileFilter());
    if (!path.isEmpty())
        saveListFile(path);
    refreshCounter();
    focusInput();
}

void BatchPage::clearList()
{
    if (BatchRunning.load())
        return;
    m_list->clear();
    clearDetails();
    // The last run's outcome goes with its list.
    m_status->clear();
    // The bar goes back to zero so a new list does not show the old run's progress.
    m_progress->SetPosition(0);
    listChanged();
}

void BatchPage::message(const QString &messageText, bool lessQuestionsHides)
{
    // Only messages that allow it are hidden by the LessQuestions option; every call in this file
    // passes false, so they are always shown.
    if (lessQuestionsHides && SetupData.General.CheckBox_Setup_LessQuestions)
        return;
    ShowMessageBox_Thread({text("sKavu_Batch_Caption"), messageText, GetLangString(QStringLiteral("Message_OK"))});
}

// Import.

QList<TCaptionRow> BatchPage::captionRows() const
{
    // The three lambdas fix the property kind (Caption, Watermark or Hint), so each row below
    // pairs a component's object name with one property and its text.
    auto c = [](const char *component, const char *t) { return captionRow(component, "Caption", t); };
    auto w = [](const char *component, const char *t) { return captionRow(component, "Watermark", t); };
    auto h = [](const char *component, const char *t) { return captionRow(component, "Hint", t); };
    return {
        c("Panel_Caption_addBatch", "Automatische Analyse mehrerer ISBN-Nummern"),
        w("WUF_WatermarkEdit_BatchISBN", "ISBN-10 / ISBN-13"),
        c("Panel_BatchISBN_list", "Keine Einträge"),
        c("Panel_BatchISBN_AddBooksToDB", "Alle ISBN einlesen"),
        c("Panel_BatchISBN_AddBooksToDB_Stopp", "Einlesen abbrechen"),
        c("Panel_BatchISBN_Result", "Ergebnis der Online-Suche"),
        w("WUF_WatermarkEdit_addbatch_title", "(Titel)"),
        w("WUF_WatermarkEdit_addbatch_author", "(Autor)"),
        w("WUF_WatermarkEdit_addbatch_publisher", "(Verlag)"),
        w("WUF_WatermarkEdit_addbatch_publishdate", "(Veröffentlichungsdatum)"),
        w("WUF_WatermarkEdit_addbatch_ListPrice", "(Preis)"),
        w("WUF_WatermarkEdit_addbatch_isbn10", "(ISBN-10)"),
        w("WUF_WatermarkEdit_addbatch_isbn13", "(ISBN-13)"),
        w("WUF_WatermarkEdit_addbatch_epub", "(EPUB-Datei)"),
        w("WUF_WatermarkEdit_addbatch_pdf", "(PDF-Datei)"),
        w("WUF_WatermarkEdit_addbatch_webreader", "(Webreader-Link)"),
        w("WUF_WatermarkEdit_addbatch_preview", "(Vorschau-Link)"),
        w("WUF_WatermarkEdit_addbatch_thumbnail", "(Thumbnail-Link)"),
        c("CheckBox_addBatch_ShowDetails", "Details und Einstellungen anzeigen"),
        c("Panel_BatchISBN_options", "Einstellungen"),
        c("CheckBox_addBatch_AddAll", "Alle ISBN zur Liste hinzufügen"),
        c("CheckBox_addBatch_ClearOnInvalid", "Fehlerhafte ISBN löschen"),
        c("CheckBox_addBatch_ClearAlways", "Eingabefeld nach Eingaben immer leeren"),
        c("CheckBox_addBatch_CheckDoubles", "Doppelte Einträge verhindern"),
        c("Label_addBatch_ClearOnInvalid", "Dauer in Millisekunden, bis Eingabe übernommen wird"),
        c("CheckBox_addBatch_PlaySound", "Nach Hinzufügen neuer ISBN Sound abspielen"),
        c("RadioButton_addBatch_SND1", "Sound 1"),
        c("RadioButton_addBatch_SND2", "Sound 2"),
        c("RadioButton_addBatch_SND3", "Sound 3"),
        c("RadioButton_addBatch_SND4", "Sound 4"),
        c("RadioButton_addBatch_SND5", "Eigener Sound (*.wav)"),
        w("WUF_WatermarkEdit_addBatch_SND5", "Datei wählen .."),
        c("CheckBox_addBatch_RepeatRESTRequest", "Einlesen bei Fehler wiederholen"),
        c("Label_addBatch_RepeatRESTRequest", "Maximale Anzahl der Wiederholungen:"),
        c("CheckBox_addBatch_CheckInvalid", "Fehlerhafte ISBN erkennen"),
        c("CheckBox_addBatch_Focus", "Fokus immer im Eingabefeld halten"),

        h("WUF_WatermarkEdit_BatchISBN", "ISBN eintippen oder mit dem Scanner einlesen."),
        h("ListBox_BatchISBN",
          "Klick: Buch online ansehen. Doppelklick: Eintrag ändern. Entf: Eintrag löschen."),
        h("Image_addbatch_listload", "Eine Liste aus einer Textdatei laden."),
        h("Image_addbatch_listsave", "Die Liste in einer Textdatei speichern."),
        h("Image_addbatch_listclear", "Die Liste leeren."),
        h("Panel_BatchISBN_AddBooksToDB", "Alle ISBN der Liste online suchen und die Bücher hinzufügen."),
        h("Panel_BatchISBN_AddBooksToDB_Stopp", "Das Abfragen abbrechen; es wird nichts hinzugefügt."),
        h("CheckBox_addBatch_ShowDetails", "Zeigt oder verbirgt die Details und die Einstellungen."),
        h("WUF_WatermarkEdit_addBatch_SND5", "Klicken, um eine WAVE-Datei zu wählen."),
    };
}

TKavuPage *createBatchPage(TKavuPageHost *form)
{
    // The page is returned as its base type; the caller owns it.
    return new BatchPage(form);
}
