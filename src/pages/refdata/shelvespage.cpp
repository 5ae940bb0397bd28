/*
 * Runs the shelves-and-compartments page, where each side is a sorted list over its own table.
 * buildSide builds the same controls twice and binds every button to a slot that takes the Side.
 * Each command fetches the side's table through table(), checks it against the shared import
 * guard, changes the table through the shelf-record functions, and then updates only the affected
 * list item rather than reloading. Delete-all and the default-shelf import reload both lists
 * afterwards. Failures show a localized message and set a flackern_ flag in SetupData.MainForm
 * through flash().
 */
#include "pages/refdata/shelvespage.h"

#include "base/appstate.h"
#include "db/database.h"
#include "db/kavutable.h"
#include "features/refdata/defaultlists.h"
#include "features/refdata/refimport.h"
#include "pages/refdata/refpagekit.h"
#include "features/refdata/shelfrecords.h"
#include "settings/langtable.h"
#include "ui/dialogseam.h"
#include "ui/twuf_progressbar.h"
#include "ui/twuf_watermarkedit.h"

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

namespace {

constexpr int kAddColour = 14811135;    // FF FF E1
constexpr int kEditColour = 15793151;   // FF FB F0
constexpr int kDeleteColour = 14803455; // FF E1 E1

const char *const kPrefix[] = {"regal", "regalfach"};

// Builds the object-name stem for one side: kPrefix is indexed by Side, so name(Compartment,
// "add") gives "regalfach_add". These stems must match the names listed in captionRows, because
// captions and hints are keyed on them.
QString name(ShelvesPage::Side side, const char *suffix)
{
    return QStringLiteral("%1_%2").arg(QString::fromLatin1(kPrefix[side]), QString::fromLatin1(suffix));
}

} // namespace

// Lays the two sides out next to each other with equal stretch. The window-close guard is
// installed only when a host form is given.
ShelvesPage::ShelvesPage(TKavuPageHost *form) : TKavuPage(QStringLiteral("TabSheet_regal_fach"), form)
{
    setStyleSheet(RefPage::styleSheet());
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(12, 10, 12, 10);
    layout->setSpacing(16);
    layout->addWidget(buildSide(Shelf), 1);
    layout->addWidget(buildSide(Compartment), 1);
    if (form)
        RefPage::guardWindowClose(form);
}

// Builds one side's frame: the list, the add and rename edits, and four buttons. The import button
// and its progress bar are added only to the shelf side. Every signal captures the side, so both
// sides share the same slots.
QWidget *ShelvesPage::buildSide(Side side)
{
    auto *group = new QFrame(this);
    group->setObjectName(side == Shelf ? QStringLiteral("Panel_dummy_regal") : QStringLiteral("Panel_dummy_regalfach"));
    group->setProperty("kavuRole", QStringLiteral("group"));
    auto *column = new QVBoxLayout(group);
    column->setContentsMargins(10, 10, 10, 10);
    column->setSpacing(8);
    column->addWidget(RefPage::caption(QStringLiteral("Panel_%1").arg(name(side, "caption")), group));

    SideControls &c = m_sides[side];
    c.list = new QListWidget(group);
    c.list->setObjectName(QStringLiteral("ListBox_%1").arg(QString::fromLatin1(kPrefix[side])));
    // Sorting stays on for the list's whole life, so addClick can append and editClick can
    // re-sort, and entries still appear in alphabetical order.
    c.list->setSortingEnabled(true);
    // Several shelves may be deleted at once (Ctrl+A selects them all); compartments one by one.
    c.list->setSelectionMode(side == Shelf ? QAbstractItemView::ExtendedSelection
                                           : QAbstractItemView::SingleSelection);
    c.list->setMinimumHeight(120);
    connect(c.list, &QListWidget::itemClicked, this, [this, side] { listClick(side); });
    column->addWidget(c.list, 1);

    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(6);
    c.addEdit = new TWUF_WatermarkEdit(group);
    c.addEdit->setObjectName(QStringLiteral("WUF_WatermarkEdit_%1").arg(name(side, "add")));
    c.addEdit->setClearButtonEnabled(true);
    c.editEdit = new TWUF_WatermarkEdit(group);
    c.editEdit->setObjectName(QStringLiteral("WUF_WatermarkEdit_%1").arg(name(side, "edit")));
    c.editEdit->setClearButtonEnabled(true);
    auto *add = new TColorPanelButton(QStringLiteral("Panel_%1").arg(name(side, "add")), kAddColour, group);
    auto *edit = new TColorPanelButton(QStringLiteral("Panel_%1").arg(name(side, "edit")), kEditColour, group);
    auto *remove =
        new TColorPanelButton(QStringLiteral("Panel_%1").arg(name(side, "delete")), kDeleteColour, group);
    auto *empty = RefPage::button(QStringLiteral("Panel_%1").arg(name(side, "empty")), group);
    // The side's buttons are kept so the import can disable them on both sides while it runs.
    c.buttons = {add, edit, remove, empty};
    for (QPushButton *b : std::as_const(c.buttons))
        b->setMinimumWidth(150);
    grid->addWidget(c.addEdit, 0, 0);
    grid->addWidget(add, 0, 1);
    grid->addWidget(c.editEdit, 1, 0);
    grid->addWidget(edit, 1, 1);
    grid->addWidget(remove, 2, 1);
    grid->addWidget(empty, 3, 1);
    grid->setColumnStretch(0, 1);
    connect(add, &QPushButton::clicked, this, [this, side] { addClick(side); });
    connect(edit, &QPushButton::clicked, this, [this, side] { editClick(side); });
    connect(remove, &QPushButton::clicked, this, [this, side] { deleteClick(side); });
    connect(empty, &QPushButton::clicked, this, [this, side] { emptyClick(side); });
    // Pressing Return in an edit does the same as clicking the button next to it.
    connect(c.addEdit, &QLineEdit::returnPressed, this, [this, side] { addClick(side); });
    connect(c.editEdit, &QLineEdit::returnPressed, this, [this, side] { editClick(side); });

    if (side == Shelf) {
        m_import = RefPage::button(QStringLiteral("Panel_regal_standard"), group);
        m_progress = new TWUF_ProgressBar(group);
        m_progress->setObjectName(QStringLiteral("WUF_ProgressBar_regal_standard"));
        m_progress->setMinimumHeight(22);
        grid->addWidget(m_progress, 4, 0);
        grid->addWidget(m_import, 4, 1);
        connect(m_import, &QPushButton::clicked, this, &ShelvesPage::Panel_regal_standardClick);
    }
    column->addLayout(grid);
    return group;
}

// Ensures the table registry exists before indexing it. The result may be null, and every caller
// checks for that before using it.
KavuTable *ShelvesPage::table(Side side) const
{
    InitTableRegistry();
    return MyABS_Tables.atable_construct[side == Shelf ? KT_Shelves : KT_Compartments].Table;
}

// Builds the key from the side and the item. For example, text(Compartment, "AddCaption") looks up
// "sKavu_Compartment_AddCaption".
QString ShelvesPage::text(Side side, const char *item) const
{
    return GetLangString(QStringLiteral("sKavu_%1_%2")
                             .arg(side == Shelf ? QStringLiteral("Shelf") : QStringLiteral("Compartment"),
                                  QString::fromLatin1(item)));
}

// Any command other than "add" or "edit" sets the side's delete flag. This is why listClick passes
// "delete" when the click lands on no entry.
void ShelvesPage::flash(Side side, const char *command)
{
    TSetupData_MainForm &m = SetupData.MainForm;
    const QByteArray c(command);
    if (c == "add")
        (side == Shelf ? m.flackern_regal_add : m.flackern_regalfach_add) = true;
    else if (c == "edit")
        (side == Shelf ? m.flackern_regal_edit : m.flackern_regalfach_edit) = true;
    else
        (side == Shelf ? m.flackern_regal_delete : m.flackern_regalfach_delete) = true;
}

// The error is HTML-escaped before it is placed into the localized "not saved" text.
void ShelvesPage::showFailure(const QString &caption, const QString &error)
{
    RefPage::message(caption,
                     GetLangString(QStringLiteral("sKavu_AddEntry_NotSaved")).arg(error.toHtmlEscaped()), false);
}

void ShelvesPage::pageShow()
{
    TabSheet_regal_fachShow();
}

// Replaces the list with the table's current names. If the table is missing, the list is left
// empty.
void ShelvesPage::fillList(Side side)
{
    QListWidget *box = m_sides[side].list;
    box->clear();
    if (KavuTable *t = table(side))
        box->addItems(ShelfNames(*t));
}

void ShelvesPage::TabSheet_regal_fachShow()
{
    fillList(Shelf);
    fillList(Compartment);
}

// Adds the trimmed name from the add edit. Only on success does the name go into the list, and the
// method returns at once without flashing. Every failure shows its message and then falls through
// to flash the add command.
void ShelvesPage::addClick(Side side)
{
    const QString caption = text(side, "AddCaption");
    KavuTable *t = table(side);
    if (!t || RefPage::importRefused(caption))
        return;
    const QString name = m_sides[side].addEdit->text().trimmed();
    QString error;
    switch (AddShelfName(*t, name, &error)) {
    case TRefCheck::Ok:
        // The list is sorted, so the new item lands in its alphabetical place without a reload.
        m_sides[side].list->addItem(name);
        return;
    case TRefCheck::Duplicate:
        RefPage::message(caption, text(side, "Duplicate"));
        break;
    case TRefCheck::NoName:
        RefPage::message(caption, text(side, "EmptyName"));
        break;
    case TRefCheck::TooLong:
        // The too-long text is filled with the side's list caption and the column limit
        // kRefTextColumnLength.
        RefPage::message(caption, GetLangString(QStringLiteral("sKavu_Ref_TooLong"))
                                      .arg(text(side, "ListCaption"))
                                      .arg(kRefTextColumnLength),
                         false);
        break;
    default:
        showFailure(caption, error);
        break;
    }
    flash(side, "add");
}

// Renames the selected entry to the trimmed text of the rename edit. The current item must also be
// selected, since a current item alone may be left over after a click elsewhere. With more than
// one entry selected on the shelf side, the user is told only one can be renamed, and no flash is
// set.
void ShelvesPage::editClick(Side side)
{
    const QString caption = text(side, "RenameCaption");
    KavuTable *t = table(side);
    QListWidget *box = m_sides[side].list;
    if (!t || RefPage::importRefused(caption))
        return;
    QListWidgetItem *current = box->currentItem();
    if (!current || !current->isSelected()) {
        RefPage::message(caption, text(side, "NoSelection"));
        flash(side, "edit");
        return;
    }
    if (box->selectedItems().size() > 1) {
        RefPage::message(caption, text(side, "OneOnly"));
        return;
    }
    const QString oldName = current->text();
    const QString newName = m_sides[side].editEdit->text().trimmed();
    QString error;
    // Each refusal shows its own message and returns, leaving the list untouched. Only Ok goes on
    // to change the item.
    switch (RenameShelfName(*t, oldName, newName, &error)) {
    case TRefCheck::Ok:
        break;
    case TRefCheck::NoName:
        RefPage::message(caption, text(side, "BlankFormat").arg(oldName.toHtmlEscaped()));
        return;
    case TRefCheck::Duplicate:
        RefPage::message(caption, text(side, "ExistsFormat").arg(newName.toHtmlEscaped()));
        return;
    case TRefCheck::NotFound:
        RefPage::message(caption, text(side, "VanishedFormat").arg(oldName.toHtmlEscaped()));
        return;
    case TRefCheck::TooLong:
        RefPage::message(caption, GetLangString(QStringLiteral("sKavu_Ref_TooLong"))
                                      .arg(text(side, "ListCaption"))
                                      .arg(kRefTextColumnLength),
                         false);
        return;
    default:
        showFailure(caption, error);
        return;
    }
    // The renamed item may move once the list is re-sorted. The selection is cleared and then set
    // on this same item again, so the renamed entry stays the one selected.
    current->setText(newName);
    box->sortItems();
    box->clearSelection();
    box->setCurrentItem(current);
    current->setSelected(true);
}

// Copies the clicked entry into the rename edit, so the user changes an existing name rather than
// typing it again.
void ShelvesPage::listClick(Side side)
{
    QListWidgetItem *current = m_sides[side].list->currentItem();
    if (!current) {
        RefPage::message(text(side, "ListCaption"), text(side, "NoEntry"));
        flash(side, "delete");
        return;
    }
    m_sides[side].editEdit->setText(current->text());
}

// Deletes every selected entry, asking about each one unless CheckBox_Setup_LessQuestions is set.
// When no question is asked, the answer stays Yes.
void ShelvesPage::deleteClick(Side side)
{
    const QString caption = text(side, "DeleteCaption");
    KavuTable *t = table(side);
    QListWidget *box = m_sides[side].list;
    if (!t || RefPage::importRefused(caption))
        return;
    const QList<QListWidgetItem *> selected = box->selectedItems();
    if (!box->currentItem() || selected.isEmpty()) {
        RefPage::message(caption, GetLangString(QStringLiteral("sKavu_Ref_NoEntrySelected")));
        flash(side, "delete");
        return;
    }
    const bool ask = !SetupData.General.CheckBox_Setup_LessQuestions;
    // The names in list order; each is looked up again, since an answer may have removed others.
    QStringList names;
    for (int row = 0; row < box->count(); ++row) {
        if (box->item(row)->isSelected())
            names << box->item(row)->text();
    }
    // With several entries the question offers Cancel, which stops the whole loop. No only skips
    // that entry.
    const bool several = names.size() > 1;
    for (const QString &entry : std::as_const(names)) {
        const QList<QListWidgetItem *> items = box->findItems(entry, Qt::MatchExactly);
        if (items.isEmpty())
            continue;
        QMessageBox::StandardButton answer = QMessageBox::Yes;
        if (ask) {
            const QString question = text(side, "DeleteQuestion").arg(entry);
            answer = several ? askYesNoCancel(window(), caption, question, QMessageBox::Information)
                             : askYesNo(window(), caption, question, QMessageBox::Information);
        }
        if (answer == QMessageBox::Cancel)
            break;
        if (answer != QMessageBox::Yes)
            continue;
        QString error;
        const TRefCheck result = DeleteShelfName(*t, entry, &error);
        // A database error stops the loop, so the remaining entries keep both their rows and their
        // list items. Any other result removes the list item.
        if (result == TRefCheck::DbError) {
            showFailure(caption, error);
            return;
        }
        // Deleting the QListWidgetItem also removes it from the list widget.
        delete items.first();
    }
}

// Empties the whole table of one side after a single question. An already empty table gets a
// message and is not touched.
void ShelvesPage::emptyClick(Side side)
{
    const QString caption = text(side, "PluralCaption");
    KavuTable *t = table(side);
    if (!t || RefPage::importRefused(caption))
        return;
    if (t->allCount() == 0) {
        RefPage::message(caption, text(side, "NothingToDelete"));
        return;
    }
    if (askYesNo(window(), caption, text(side, "DeleteAllQuestion"), QMessageBox::Information) != QMessageBox::Yes)
        return;
    // Both lists are reloaded whether this succeeds or fails, so they show what the table now
    // holds.
    if (!EmptyTable(side == Shelf ? KT_Shelves : KT_Compartments)) {
        RefPage::message(caption,
                         GetLangString(QStringLiteral("sKavu_Ref_DeleteFailed")).arg(MyABS_Database.aLastError.toHtmlEscaped()),
                         false);
        TabSheet_regal_fachShow();
        return;
    }
    TabSheet_regal_fachShow();
    RefPage::message(caption, text(side, "AllDeleted"));
}

// Imports the default shelf list. If shelves already exist, the user chooses: Yes empties the
// table first, No keeps the existing shelves, and Cancel aborts.
void ShelvesPage::Panel_regal_standardClick()
{
    const QString caption = text(Shelf, "PluralCaption");
    KavuTable *t = table(Shelf);
    if (!t || RefPage::importRefused(caption))
        return;
    bool emptyFirst = false;
    if (t->allCount() > 0) {
        const auto answer = askYesNoCancel(window(), caption, text(Shelf, "DeleteBeforeImport"),
                                           QMessageBox::Information);
        if (answer == QMessageBox::Cancel)
            return;
        emptyFirst = answer == QMessageBox::Yes;
    }
    // The progress maximum starts at the size of the default list. The import callback then resets
    // it to the total the import reports.
    m_progress->setMax(int(DefaultShelfList().size()));
    m_progress->SetPosition(0);
    // The callback calls processEvents, so clicks would still reach the page during the import.
    // All command buttons on both sides and the import button are disabled until it ends.
    for (const SideControls &c : m_sides) {
        for (QPushButton *b : c.buttons)
            b->setEnabled(false);
    }
    m_import->setEnabled(false);
    RefPage::importStarted();
    const TImportResult result = ImportDefaultShelves(emptyFirst, [this](int done, int total) {
        m_progress->setMax(total);
        m_progress->SetPosition(done);
        QApplication::processEvents();
        // Returning false asks ImportDefaultShelves to stop once RefPage reports a stop request.
        return !RefPage::stopRequested();
    });
    for (const SideControls &c : m_sides) {
        for (QPushButton *b : c.buttons)
            b->setEnabled(true);
    }
    m_import->setEnabled(true);
    TabSheet_regal_fachShow();
    // A stopped import shows no error. Either way the lists are reloaded above, so they show
    // whatever part was imported.
    if (!result.Ok && !result.Stopped)
        RefPage::message(caption,
                         GetLangString(QStringLiteral("sKavu_Ref_ImportFailed")).arg(result.Error.toHtmlEscaped()),
                         false);
    RefPage::importFinished();
}

// Caption, watermark and hint texts keyed by the object names set in buildSide.
QList<TCaptionRow> ShelvesPage::captionRows() const
{
    return {
        captionRow("Panel_regal_caption", "Caption", "Regale verwalten"),
        captionRow("WUF_WatermarkEdit_regal_add", "Watermark", "Neuen Regalnamen eingeben .."),
        captionRow("Panel_regal_add", "Caption", "Regal speichern"),
        captionRow("WUF_WatermarkEdit_regal_edit", "Watermark", "Einen Regalnamen ändern .."),
        captionRow("Panel_regal_edit", "Caption", "Regal umbenennen"),
        captionRow("Panel_regal_delete", "Caption", "Regal löschen"),
        captionRow("Panel_regal_empty", "Caption", "Alle Regale löschen"),
        captionRow("Panel_regal_standard", "Caption", "Standardregale importieren"),
        captionRow("Panel_regalfach_caption", "Caption", "Regalfächer verwalten"),
        captionRow("WUF_WatermarkEdit_regalfach_add", "Watermark", "Neues Regalfach eingeben .."),
        captionRow("Panel_regalfach_add", "Caption", "Regalfach hinzufügen"),
        captionRow("WUF_WatermarkEdit_regalfach_edit", "Watermark", "Ein Regalfach ändern .."),
        captionRow("Panel_regalfach_edit", "Caption", "Regalfach umbenennen"),
        captionRow("Panel_regalfach_delete", "Caption", "Regalfach löschen"),
        captionRow("Panel_regalfach_empty", "Caption", "Alle Regalfächer löschen"),

        captionRow("ListBox_regal", "Hint", "Die Regale; mit Strg+A werden alle ausgewählt"),
        captionRow("WUF_WatermarkEdit_regal_add", "Hint", "Der Name eines neuen Regals"),
        captionRow("Panel_regal_add", "Hint", "Ein neues Regal speichern"),
        captionRow("WUF_WatermarkEdit_regal_edit", "Hint", "Der neue Name des ausgewählten Regals"),
        captionRow("Panel_regal_edit", "Hint", "Das ausgewählte Regal umbenennen"),
        captionRow("Panel_regal_delete", "Hint", "Die ausgewählten Regale löschen"),
        captionRow("Panel_regal_empty", "Hint", "Alle Regale löschen"),
        captionRow("Panel_regal_standard", "Hint", "Eine Liste von 318 Regalen nach Themen einlesen"),
        captionRow("ListBox_regalfach", "Hint", "Die Regalfächer, für alle Regale gleich"),
        captionRow("WUF_WatermarkEdit_regalfach_add", "Hint", "Der Name eines neuen Regalfachs"),
        captionRow("Panel_regalfach_add", "Hint", "Ein neues Regalfach speichern"),
        captionRow("WUF_WatermarkEdit_regalfach_edit", "Hint", "Der neue Name des ausgewählten Regalfachs"),
        captionRow("Panel_regalfach_edit", "Hint", "Das ausgewählte Regalfach umbenennen"),
        captionRow("Panel_regalfach_delete", "Hint", "Das ausgewählte Regalfach löschen"),
        captionRow("Panel_regalfach_empty", "Hint", "Alle Regalfächer löschen"),
    };
}

TKavuPage *createShelvesPage(TKavuPageHost *form)
{
    return new ShelvesPage(form);
}
