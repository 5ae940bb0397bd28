/*
 * Builds the publishers page: a column with six one-line fields, a remarks memo and the save,
 * clear, delete-all and import buttons, beside a grid on the publishers table. Each move of the
 * table cursor copies the current record into the fields and remembers its id. Save then updates
 * that record, or adds a new one when clear has reset the id to -1. Delete-all and the default
 * import both stop early through RefPage::importRefused. While the import runs, the buttons are
 * disabled, the grid is detached and the table's signals are blocked. bindTables must succeed
 * before after-scroll is connected, and it runs again each time the host opens a database.
 */
#include "pages/refdata/publisherspage.h"

#include "base/appstate.h"
#include "pages/catalogue/bookspage.h"
#include "db/database.h"
#include "db/kavutable.h"
#include "features/refdata/defaultlists.h"
#include "features/refdata/publisherrecords.h"
#include "features/refdata/refimport.h"
#include "pages/refdata/refpagekit.h"
#include "settings/langtable.h"
#include "ui/dialogseam.h"
#include "ui/twuf_progressbar.h"
#include "ui/twuf_watermarkedit.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Object names of the six edits, in the order ABSTable_AfterScroll_Publisher fills them: edit i
// gets column PC_name + i, so this order follows the table's columns from PC_name on.
const char *const kEditNames[] = {"WUF_WatermarkEdit_addpublisher_name",
                                  "WUF_WatermarkEdit_addpublisher_location",
                                  "WUF_WatermarkEdit_addpublisher_foundingyear",
                                  "WUF_WatermarkEdit_addpublisher_expired_takenover",
                                  "WUF_WatermarkEdit_addpublisher_programfocus",
                                  "WUF_WatermarkEdit_addpublisher_url"};

} // namespace

PublishersPage::PublishersPage(TKavuPageHost *form) : TKavuPage(QStringLiteral("TabSheet_addpublisher"), form)
{
    setStyleSheet(RefPage::styleSheet());
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(12, 10, 12, 10);
    layout->setSpacing(12);

    auto *left = new QFrame(this);
    left->setObjectName(QStringLiteral("Panel_dummy_addpublisher_fields"));
    left->setProperty("kavuRole", QStringLiteral("group"));
    left->setMinimumWidth(300);
    left->setMaximumWidth(420);
    auto *column = new QVBoxLayout(left);
    column->setContentsMargins(10, 10, 10, 10);
    column->setSpacing(6);
    for (const char *name : kEditNames) {
        auto *edit = new TWUF_WatermarkEdit(left);
        edit->setObjectName(QString::fromLatin1(name));
        m_edits << edit;
        // Index 5 is the URL edit, which shares a row with a link button. m_edits.value(5) gives a
        // null pointer until the sixth edit is appended, so no earlier edit matches.
        if (edit == m_edits.value(5)) {
            auto *row = new QHBoxLayout;
            row->setSpacing(4);
            row->addWidget(edit, 1);
            row->addWidget(RefPage::linkButton(QStringLiteral("Image_addpublisher_url"), edit, left));
            column->addLayout(row);
        } else {
            column->addWidget(edit);
        }
    }
    auto *remarksCaption = new QLabel(left);
    remarksCaption->setObjectName(QStringLiteral("Label_addpublisher_remarks"));
    column->addWidget(remarksCaption);
    m_remarks = new QPlainTextEdit(left);
    m_remarks->setObjectName(QStringLiteral("WUF_WatermarkMemo_addpublisher_remarks"));
    // Tab moves the focus on instead of typing a tab character into the memo.
    m_remarks->setTabChangesFocus(true);
    m_remarks->setMinimumHeight(60);
    column->addWidget(m_remarks, 1);

    auto *save = RefPage::button(QStringLiteral("Panel_addpublisher_save"), left, QStringLiteral("primary"));
    column->addWidget(save);
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(6);
    auto *clear = RefPage::button(QStringLiteral("Panel_addpublisher_clearfields"), left);
    auto *empty = RefPage::button(QStringLiteral("Panel_addpublisher_emptytable"), left);
    buttons->addWidget(clear);
    buttons->addWidget(empty);
    column->addLayout(buttons);
    auto *import = RefPage::button(QStringLiteral("Panel_addpublisher_standard"), left);
    column->addWidget(import);
    m_progress = new TWUF_ProgressBar(left);
    m_progress->setObjectName(QStringLiteral("WUF_ProgressBar_addpublisher_standard"));
    m_progress->setMinimumHeight(20);
    column->addWidget(m_progress);
    // The four buttons setBusy disables during an import; the progress bar is not among them.
    m_buttons = {save, clear, empty, import};
    layout->addWidget(left);

    // The grid paints with the book list's delegate, which is why SetGridCaptions takes the book
    // grid's font size.
    m_grid = new TRefTableGrid(KT_Publishers, QStringLiteral("DBGrid_addpublisher"), new TBookGridDelegate, this);
    layout->addWidget(m_grid->view(), 1);

    connect(save, &QPushButton::clicked, this, &PublishersPage::Panel_addpublisher_saveClick);
    connect(clear, &QPushButton::clicked, this, &PublishersPage::Panel_clearfieldsClick);
    connect(empty, &QPushButton::clicked, this, &PublishersPage::Panel_addpublisher_emptytableClick);
    connect(import, &QPushButton::clicked, this, &PublishersPage::Panel_addpublisher_standardClick);

    // With a null host the window close is not guarded and no rebind happens on a later database
    // open; only the bind below runs.
    if (form) {
        RefPage::guardWindowClose(form);
        connect(form, &TKavuPageHost::databaseOpened, this, &PublishersPage::bindTables);
        connect(form, &TKavuPageHost::gridCaptionsRequested, this, &PublishersPage::SetGridCaptions);
    }
    // Binding here lets a page created after the database was opened show its rows at once.
    bindTables();
}

// Looks up the publishers table after initialising the registry; the result may be null, and save
// and import check for that before use.
KavuTable *PublishersPage::publishers() const
{
    InitTableRegistry();
    return MyABS_Tables.atable_construct[KT_Publishers].Table;
}

QTableView *PublishersPage::grid() const
{
    return m_grid->view();
}

void PublishersPage::bindTables()
{
    // A failed bind returns before after-scroll is connected, so the fields are never filled from
    // a table that is not there.
    if (!m_grid->bind())
        return;
    connect(m_grid->table(), &KavuTable::afterScroll, this, &PublishersPage::ABSTable_AfterScroll_Publisher);
    SetGridCaptions();
    ABSTable_AfterScroll_Publisher();
}

void PublishersPage::SetGridCaptions()
{
    // The grid shares the book list's cell painter and so its font size.
    m_grid->setTitles(BooksPage::MaxGridFontSize());
}

// Runs on each cursor move. sync comes first so the grid follows the table even with no current
// record. A negative recNo (no current row) leaves the fields and m_shownId as they were.
void PublishersPage::ABSTable_AfterScroll_Publisher()
{
    KavuTable *table = m_grid->table();
    if (!table)
        return;
    m_grid->sync();
    if (table->recNo() < 0)
        return;
    // Remembering the id makes the next save change this publisher rather than add one.
    m_shownId = table->currentId();
    for (int i = 0; i < m_edits.size(); ++i)
        m_edits.at(i)->setText(table->value(PC_name + i).toString());
    m_remarks->setPlainText(table->value(PC_remarks).toString());
}

void PublishersPage::Panel_clearfieldsClick()
{
    for (TWUF_WatermarkEdit *edit : std::as_const(m_edits))
        edit->clear();
    m_remarks->clear();
    // An id of -1 puts save into add mode.
    m_shownId = -1;
}

// The values are passed untrimmed. SavePublisher updates the record m_shownId names, or adds one
// when it is -1. adding is read before the call because the Ok branch overwrites m_shownId.
void PublishersPage::Panel_addpublisher_saveClick()
{
    const QString caption = GetLangString(QStringLiteral("sKavu_Publisher_SaveCaption"));
    KavuTable *table = publishers();
    if (!table || RefPage::importRefused(caption))
        return;
    TPublisherValues v{m_edits.at(0)->text(), m_edits.at(1)->text(), m_edits.at(2)->text(),
                       m_edits.at(3)->text(), m_edits.at(4)->text(), m_edits.at(5)->text(),
                       m_remarks->toPlainText()};
    QString field;
    QString error;
    qint64 saved = -1;
    const bool adding = m_shownId < 0;
    // The trimmed name is HTML-escaped only for the messages; the stored value is v.Name as typed.
    const QString name = v.Name.trimmed().toHtmlEscaped();
    switch (SavePublisher(*table, m_shownId, v, &saved, &error)) {
    case TRefCheck::Ok:
        // The cursor moves to the saved row and m_shownId takes its id, so a second save changes
        // that same publisher instead of adding it again.
        table->moveToId(saved);
        m_shownId = saved;
        RefPage::message(caption, GetLangString(adding ? QStringLiteral("sKavu_Publisher_Added")
                                                       : QStringLiteral("sKavu_Publisher_Changed"))
                                      .arg(name));
        return;
    case TRefCheck::NoName:
        RefPage::message(caption, GetLangString(QStringLiteral("sKavu_Publisher_NoName")), false);
        return;
    case TRefCheck::Duplicate:
        RefPage::message(caption, GetLangString(QStringLiteral("sKavu_Publisher_Exists")).arg(name), false);
        return;
    case TRefCheck::TooLong:
        // SavePublisher reports only that a value is too long. CheckPublisherValues runs again to
        // learn which field it was; its caption comes from the "table_" key plus that field, and
        // kRefTextColumnLength is the limit shown.
        CheckPublisherValues(v, &field);
        RefPage::message(caption,
                         GetLangString(QStringLiteral("sKavu_Ref_TooLong"))
                             .arg(GetLangString(QStringLiteral("table_") + field))
                             .arg(kRefTextColumnLength),
                         false);
        return;
    case TRefCheck::NotFound:
        // The shown record no longer exists; resetting the id makes the next save add the values
        // as a new publisher.
        m_shownId = -1;
        RefPage::message(caption, GetLangString(QStringLiteral("sKavu_Publisher_Vanished")), false);
        return;
    default:
        // Any other result shows the error text SavePublisher wrote, escaped for the message.
        RefPage::message(caption, GetLangString(QStringLiteral("sKavu_AddEntry_NotSaved")).arg(error.toHtmlEscaped()),
                         false);
        return;
    }
}

void PublishersPage::Panel_addpublisher_emptytableClick()
{
    const QString caption = GetLangString(QStringLiteral("sPublisher_Caption"));
    if (RefPage::importRefused(caption))
        return;
    // Anything but Yes returns with the table untouched.
    if (askYesNo(window(), caption, GetLangString(QStringLiteral("sPublisher_QuestionDelete")),
                 QMessageBox::Information) != QMessageBox::Yes)
        return;
    const bool ok = EmptyTable(KT_Publishers);
    // The page is shown again and the captions reset whether or not EmptyTable worked. On failure
    // the database's last error is reported and the fields are kept.
    if (TKavuPageHost *f = form())
        f->showPage(objectName());
    SetGridCaptions();
    if (!ok) {
        RefPage::message(caption,
                         GetLangString(QStringLiteral("sKavu_Ref_DeleteFailed")).arg(MyABS_Database.aLastError.toHtmlEscaped()),
                         false);
        return;
    }
    // Clearing after a successful delete makes the next save add rather than update a removed id.
    Panel_clearfieldsClick();
    RefPage::message(caption, GetLangString(QStringLiteral("sPublisher_DeleteDone")));
}

// true disables the four command buttons and detaches the grid; false enables and reattaches them.
void PublishersPage::setBusy(bool busy)
{
    for (QPushButton *b : std::as_const(m_buttons))
        b->setEnabled(!busy);
    m_grid->setDetached(busy);
}

void PublishersPage::Panel_addpublisher_standardClick()
{
    const QString caption = GetLangString(QStringLiteral("sPublisher_Caption"));
    KavuTable *table = publishers();
    if (!table || RefPage::importRefused(caption))
        return;
    RefPage::message(caption, GetLangString(QStringLiteral("sPublisher_ReadDefaultLongTime")), false);
    // Cancel ends here. Otherwise a Yes reply to the delete-before-read question is passed as the
    // import's first argument, and No passes false.
    const auto answer = askYesNoCancel(window(), caption, GetLangString(QStringLiteral("sPublisher_DeleteBeforeRead")),
                                       QMessageBox::Information);
    if (answer == QMessageBox::Cancel)
        return;
    // The bar starts with the default list's count as its maximum; the callback may replace it
    // with the total the importer reports.
    m_progress->setMax(DefaultPublisherCount());
    m_progress->SetPosition(0);
    setBusy(true);
    // The fields keep the publisher they showed; after-scroll is quiet while the rows are written.
    const QSignalBlocker quiet(table);
    RefPage::importStarted();
    // Called at each import step. It moves the bar and processes events so the window repaints and
    // a stop request can get through. It returns false once RefPage::stopRequested is set, which
    // asks the import to stop.
    const TImportResult result = ImportDefaultPublishers(answer == QMessageBox::Yes, [this](int done, int total) {
        m_progress->setMax(total);
        m_progress->SetPosition(done);
        QApplication::processEvents();
        return !RefPage::stopRequested();
    });
    setBusy(false);
    // A stopped import ends without a message; only a failure that was not a stop reports its
    // error.
    if (result.Ok)
        RefPage::message(caption, GetLangString(QStringLiteral("sPublisher_ReadDone")), false);
    else if (!result.Stopped)
        RefPage::message(caption,
                         GetLangString(QStringLiteral("sKavu_Ref_ImportFailed")).arg(result.Error.toHtmlEscaped()),
                         false);
    // importFinished runs on every path after importStarted, since nothing returns in between.
    RefPage::importFinished();
}

QList<TCaptionRow> PublishersPage::captionRows() const
{
    // Each row ties an object name set in the constructor to a property (Watermark, Caption or
    // Hint) and its default text; the save button, the edits and the grid appear in both groups.
    return {
        captionRow("WUF_WatermarkEdit_addpublisher_name", "Watermark", "Verlag: Name / Bezeichnung"),
        captionRow("WUF_WatermarkEdit_addpublisher_location", "Watermark", "Verlag: Ort"),
        captionRow("WUF_WatermarkEdit_addpublisher_foundingyear", "Watermark", "Verlag: Gründungsjahr"),
        captionRow("WUF_WatermarkEdit_addpublisher_expired_takenover", "Watermark",
                   "Verlag: Verlagsende oder Übername"),
        captionRow("WUF_WatermarkEdit_addpublisher_programfocus", "Watermark", "Verlag: Themenschwerpunkte"),
        captionRow("WUF_WatermarkEdit_addpublisher_url", "Watermark", "Verlag: Internetseite"),
        captionRow("Label_addpublisher_remarks", "Caption", "Verlag: Anmerkungen"),
        captionRow("Panel_addpublisher_clearfields", "Caption", "Felder leeren"),
        captionRow("Panel_addpublisher_emptytable", "Caption", "Verlage löschen"),
        captionRow("Panel_addpublisher_standard", "Caption", "Verlage einlesen .."),
        captionRow("Panel_addpublisher_save", "Caption", "Verlag hinzufügen / ändern"),

        captionRow("WUF_WatermarkEdit_addpublisher_name", "Hint", "Name oder Bezeichnung des Verlags"),
        captionRow("WUF_WatermarkEdit_addpublisher_location", "Hint", "Sitz des Verlags"),
        captionRow("WUF_WatermarkEdit_addpublisher_foundingyear", "Hint", "Jahr der Gründung"),
        captionRow("WUF_WatermarkEdit_addpublisher_expired_takenover", "Hint", "Verlag: Verlagsende / Übernahme"),
        captionRow("WUF_WatermarkEdit_addpublisher_programfocus", "Hint", "Themen, die der Verlag verlegt"),
        captionRow("WUF_WatermarkEdit_addpublisher_url", "Hint", "Internetseite des Verlags"),
        captionRow("Image_addpublisher_url", "Hint", "Die Internetseite im Browser öffnen"),
        captionRow("Panel_addpublisher_clearfields", "Hint", "Alle Felder leeren, um einen neuen Verlag einzugeben"),
        captionRow("Panel_addpublisher_emptytable", "Hint", "Alle Verlage löschen"),
        captionRow("Panel_addpublisher_standard", "Hint", "Eine Liste von 1329 Verlagen einlesen"),
        captionRow("Panel_addpublisher_save", "Hint", "Verlag hinzufügen oder ändern."),
        captionRow("DBGrid_addpublisher", "Hint", "Alle Verlage; ein Klick zeigt den Verlag in den Feldern"),
    };
}

TKavuPage *createPublishersPage(TKavuPageHost *form)
{
    // The host is passed on unchanged and may be null; the constructor handles that case.
    return new PublishersPage(form);
}
