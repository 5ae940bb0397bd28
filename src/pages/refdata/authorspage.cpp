/*
 * Implements the authors page: a form on the left for entering, saving and updating authors, and a
 * grid on the right showing the authors table behind a delayed text filter. The constructor builds
 * both sides, finds or creates the countdown timer, and binds the grid to the table; the table's
 * afterScroll then copies each current record into the fields. Saving checks the values and looks
 * for duplicates. If any exist, the page switches to an update mode that lists them in a string
 * grid and replaces Save with Update and Cancel, and Update writes the fields over the row chosen
 * there. Typing in the filter restarts a countdown drawn in a thin bar, each timer tick steps it
 * down, and the filter is applied when it reaches zero. TAuthorGridDelegate paints the cells with
 * each column's font and alignment from the settings.
 */
#include "pages/refdata/authorspage.h"

#include "base/appstate.h"
#include "base/kavucolor.h"
#include "ui/settingsbinding.h"
#include "pages/catalogue/bookspage.h"
#include "db/database.h"
#include "db/kavutable.h"
#include "features/refdata/defaultlists.h"
#include "features/refdata/refimport.h"
#include "pages/refdata/refpagekit.h"
#include "settings/langtable.h"
#include "ui/dialogseam.h"
#include "ui/formutils.h"
#include "ui/twuf_autosizecheckbox.h"
#include "ui/twuf_progressbar.h"
#include "ui/twuf_stringgrid.h"
#include "ui/twuf_watermarkedit.h"

#include <QApplication>
#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// This colour fills a selected cell that also has focus; its text is then drawn in white.
constexpr int kAuthorFocusColour = 10975143; // A7 77 A7

// The order fixes the indexes of m_edits: 0 last name, 1 first name, 2 birth date, 3 birthplace, 4
// death date, 5 web address. fieldValues, ShowAuthorRecord, the date pickers and
// Panel_clearfieldsClick all rely on these indexes.
const char *const kEditNames[] = {"WUF_WatermarkEdit_addauthor_lastname",  "WUF_WatermarkEdit_addauthor_firstname",
                                  "WUF_WatermarkEdit_addauthor_birthdate", "WUF_WatermarkEdit_addauthor_birthplace",
                                  "WUF_WatermarkEdit_addauthor_deathdate", "WUF_WatermarkEdit_addauthor_url"};

// Index 0 is the filter's on/off switch and 1 to 3 are its options. The stored[] array and
// WUF_AutoSizeCheckBox_AuthorFilter_Click use the same order.
const char *const kFilterBoxNames[] = {"WUF_AutoSizeCheckBox_AuthorFilterOnOff",
                                       "WUF_AutoSizeCheckBox_AuthorFilter_FirstName",
                                       "WUF_AutoSizeCheckBox_AuthorFilter_LastName",
                                       "WUF_AutoSizeCheckBox_AuthorFilter_CompleteText"};

// Member pointers into TSetupData_Authors are read at paint time, so a changed font or alignment
// in the settings shows at the next repaint.
struct ColumnLook
{
    TKavuFont TSetupData_Authors::*font;
    int TSetupData_Authors::*alignment;
};

// Grid columns 0 to 6 (id to web address) in table order.
const ColumnLook kColumnLooks[] = {
    {&TSetupData_Authors::Panel_Setup_addauthor_Font_ID, &TSetupData_Authors::ComboBox_Setup_addauthor_TextAlignment_ID},
    {&TSetupData_Authors::Panel_Setup_addauthor_Font_LastName,
     &TSetupData_Authors::ComboBox_Setup_addauthor_TextAlignment_LastName},
    {&TSetupData_Authors::Panel_Setup_addauthor_Font_FirstName,
     &TSetupData_Authors::ComboBox_Setup_addauthor_TextAlignment_FirstName},
    {&TSetupData_Authors::Panel_Setup_addauthor_Font_BirthDate,
     &TSetupData_Authors::ComboBox_Setup_addauthor_TextAlignment_BirthDate},
    {&TSetupData_Authors::Panel_Setup_addauthor_Font_BirthPlace,
     &TSetupData_Authors::ComboBox_Setup_addauthor_TextAlignment_BirthPlace},
    {&TSetupData_Authors::Panel_Setup_addauthor_Font_DeathDate,
     &TSetupData_Authors::ComboBox_Setup_addauthor_TextAlignment_DeathDate},
    {&TSetupData_Authors::Panel_Setup_addauthor_Font_URL, &TSetupData_Authors::ComboBox_Setup_addauthor_TextAlignment_URL},
};

} // namespace

void TAuthorGridDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const TSetupData_Authors &look = SetupData.Authors;
    // With colour drawing off, cells are painted the standard way and all settings below are
    // ignored.
    if (!look.CheckBox_Setup_addauthor_DrawColor) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    const bool focused = (option.state & QStyle::State_Selected) && (option.state & QStyle::State_HasFocus);
    // A focused selected cell uses the plain view font and left alignment, not the column's own
    // font.
    if (focused) {
        painter->fillRect(option.rect, kavuColor(kAuthorFocusColour));
        QStyleOptionViewItem plain = option;
        initStyleOption(&plain, index);
        painter->save();
        painter->setPen(Qt::white);
        painter->drawText(option.rect.adjusted(2, 0, -3, 0), Qt::AlignVCenter | Qt::AlignLeft,
                          option.fontMetrics.elidedText(plain.text, Qt::ElideRight, option.rect.width() - 5));
        painter->restore();
        return;
    }
    // Record numbers count from 1: odd rows take colour A.
    painter->fillRect(option.rect, kavuColor((index.row() + 1) % 2 == 1 ? look.ColorBox_Setup_addauthor_DataGridBackGroundA
                                                                        : look.ColorBox_Setup_addauthor_DataGridBackGroundB));
    const QString text = index.data().toString();
    painter->save();
    painter->setClipRect(option.rect);
    // Columns beyond the seven in kColumnLooks are drawn with the palette's text colour and the
    // view's font.
    if (index.column() < int(std::size(kColumnLooks))) {
        const ColumnLook &c = kColumnLooks[index.column()];
        const TKavuFont &font = look.*(c.font);
        const QFont qfont = font.toQFont();
        const QFontMetrics metrics(qfont);
        const int alignment = look.*(c.alignment);
        // Alignment 0 needs no text width, so measuring is skipped and 0 is passed.
        const int x = GridCellTextX(alignment, option.rect, alignment == 0 ? 0 : metrics.horizontalAdvance(text));
        painter->setFont(qfont);
        painter->setPen(font.qColor());
        // The baseline sits at top + 2 + ascent, which puts the text's top 2 px below the cell's
        // edge.
        painter->drawText(x, option.rect.top() + 2 + metrics.ascent(), text);
    } else {
        painter->setPen(option.palette.color(QPalette::Text));
        painter->drawText(option.rect.adjusted(2, 0, -3, 0), Qt::AlignVCenter | Qt::AlignLeft, text);
    }
    painter->restore();
}

AuthorsPage::AuthorsPage(TKavuPageHost *form) : TKavuPage(QStringLiteral("TabSheet_addauthor"), form)
{
    setStyleSheet(RefPage::styleSheet());
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(12, 10, 12, 10);
    layout->setSpacing(12);
    auto *left = new QFrame(this);
    left->setObjectName(QStringLiteral("Panel_dummy_addauthor_fields"));
    left->setProperty("kavuRole", QStringLiteral("group"));
    left->setMinimumWidth(300);
    left->setMaximumWidth(420);
    buildFields(left);
    layout->addWidget(left);
    auto *right = new QWidget(this);
    buildGridSide(right);
    layout->addWidget(right, 1);

    // The main window owns the countdown timer; a page on its own (tests) brings its own.
    m_filterTimer = form ? form->findChild<QTimer *>(QStringLiteral("Timer_Author_FilterCountDown")) : nullptr;
    if (!m_filterTimer) {
        m_filterTimer = new QTimer(this);
        m_filterTimer->setObjectName(QStringLiteral("Timer_Author_FilterCountDown"));
        // Only the timer created here gets an interval of 225 ms.
        m_filterTimer->setInterval(225);
    }
    connect(m_filterTimer, &QTimer::timeout, this, &AuthorsPage::Timer_Author_FilterCountDownTimer);

    // prepareMultiGrid and Panel_updatecancelClick start the page in save mode with the duplicate
    // list hidden. If no database is open yet, bindTables returns early and runs again on
    // databaseOpened.
    prepareMultiGrid();
    Panel_updatecancelClick();
    if (form) {
        RefPage::guardWindowClose(form);
        connect(form, &TKavuPageHost::databaseOpened, this, &AuthorsPage::bindTables);
        connect(form, &TKavuPageHost::gridCaptionsRequested, this, &AuthorsPage::SetGridCaptions);
        connect(form, &TKavuPageHost::addPagesResetRequested, this, &AuthorsPage::Panel_updatecancelClick);
    }
    bindTables();
}

void AuthorsPage::buildFields(QWidget *parent)
{
    auto *column = new QVBoxLayout(parent);
    column->setContentsMargins(10, 10, 10, 10);
    column->setSpacing(6);
    for (const char *name : kEditNames) {
        auto *edit = new TWUF_WatermarkEdit(parent);
        edit->setObjectName(QString::fromLatin1(name));
        // The page's eventFilter watches each field for Enter.
        edit->installEventFilter(this);
        m_edits << edit;
    }
    // The lambda creates a calendar date edit beside a text field. Only a date the user picks is
    // written into that field, in dd.MM.yyyy form.
    auto picker = [this, parent](const char *name, TWUF_WatermarkEdit *target) {
        auto *p = new QDateEdit(parent);
        p->setObjectName(QString::fromLatin1(name));
        p->setCalendarPopup(true);
        // The date as it is written into the field; a long weekday-and-month text would squeeze the field.
        p->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
        p->setDate(QDate::currentDate());
        // The width is fixed after the format and date are set, so the size hint measures the
        // short dd.MM.yyyy text.
        p->setFixedWidth(p->sizeHint().width());
        p->installEventFilter(this);
        // Only a date the user chose is copied, not the one set when the page is built.
        connect(p, &QDateEdit::userDateChanged, this,
                [target](QDate date) { target->setText(date.toString(QStringLiteral("dd.MM.yyyy"))); });
        return p;
    };
    // Edits 2 and 4 are the birth and death date fields.
    m_birthPicker = picker("DateTimePicker_addauthor_birthdate", m_edits.at(2));
    m_deathPicker = picker("DateTimePicker_addauthor_deathdate", m_edits.at(4));
    column->addWidget(m_edits.at(0));
    column->addWidget(m_edits.at(1));
    auto *birth = new QHBoxLayout;
    birth->addWidget(m_edits.at(2), 1);
    birth->addWidget(m_birthPicker);
    column->addLayout(birth);
    column->addWidget(m_edits.at(3));
    auto *death = new QHBoxLayout;
    death->addWidget(m_edits.at(4), 1);
    death->addWidget(m_deathPicker);
    column->addLayout(death);
    auto *url = new QHBoxLayout;
    url->setSpacing(4);
    url->addWidget(m_edits.at(5), 1);
    url->addWidget(RefPage::linkButton(QStringLiteral("Image_addauthor_url"), m_edits.at(5), parent));
    column->addLayout(url);
    m_remarks = new QPlainTextEdit(parent);
    m_remarks->setObjectName(QStringLiteral("Memo_addauthor_remarks"));
    m_remarks->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_remarks->setTabChangesFocus(true);
    m_remarks->setMinimumHeight(50);
    column->addWidget(m_remarks, 1);

    m_save = RefPage::button(QStringLiteral("Panel_addauthor_save"), parent, QStringLiteral("primary"));
    m_update = RefPage::button(QStringLiteral("Panel_addauthor_update"), parent, QStringLiteral("primary"));
    m_updateCancel = RefPage::button(QStringLiteral("Panel_addauthor_updatecancel"), parent);
    column->addWidget(m_save);
    auto *updateRow = new QHBoxLayout;
    updateRow->addWidget(m_update, 1);
    updateRow->addWidget(m_updateCancel, 1);
    column->addLayout(updateRow);
    connect(m_save, &QPushButton::clicked, this, &AuthorsPage::Panel_addauthor_saveClick);
    connect(m_update, &QPushButton::clicked, this, &AuthorsPage::Panel_addauthor_updateClick);
    connect(m_updateCancel, &QPushButton::clicked, this, &AuthorsPage::Panel_updatecancelClick);

    // The command group is hidden together with Save in update mode.
    m_commands = new QWidget(parent);
    m_commands->setObjectName(QStringLiteral("Panel_dummy_28"));
    auto *commands = new QGridLayout(m_commands);
    commands->setContentsMargins(0, 0, 0, 0);
    commands->setSpacing(6);
    auto *clear = RefPage::button(QStringLiteral("Panel_addauthor_clearfields"), m_commands);
    auto *empty = RefPage::button(QStringLiteral("Panel_addauthor_emptytable"), m_commands);
    auto *import = RefPage::button(QStringLiteral("Panel_addauthor_standard"), m_commands);
    m_importProgress = new TWUF_ProgressBar(m_commands);
    m_importProgress->setObjectName(QStringLiteral("WUF_ProgressBar_addauthor_standard"));
    m_importProgress->setMinimumHeight(20);
    commands->addWidget(clear, 0, 0);
    commands->addWidget(empty, 0, 1);
    commands->addWidget(import, 1, 0, 1, 2);
    commands->addWidget(m_importProgress, 2, 0, 1, 2);
    column->addWidget(m_commands);
    // setBusy disables these four buttons during an import; Update is handled on its own there.
    m_commandButtons = {m_save, clear, empty, import};
    connect(clear, &QPushButton::clicked, this, &AuthorsPage::Panel_clearfieldsClick);
    connect(empty, &QPushButton::clicked, this, &AuthorsPage::Panel_addauthor_emptytableClick);
    connect(import, &QPushButton::clicked, this, &AuthorsPage::Panel_addauthor_standardClick);

    // The duplicate list stays hidden until a save finds duplicates and takes twice the stretch of
    // the remarks.
    m_multi = new TWUF_StringGrid(parent);
    m_multi->setObjectName(QStringLiteral("WUF_StringGrid_addauthor_multi"));
    m_multi->setMinimumHeight(110);
    column->addWidget(m_multi, 2);
}

void AuthorsPage::buildGridSide(QWidget *parent)
{
    auto *column = new QVBoxLayout(parent);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    auto *filterRow = new QHBoxLayout;
    filterRow->setSpacing(12);
    m_filter = new TWUF_WatermarkEdit(parent);
    m_filter->setObjectName(QStringLiteral("WUF_WatermarkEdit_Filter_Author"));
    m_filter->setClearButtonEnabled(true);
    column->addWidget(m_filter);
    connect(m_filter, &QLineEdit::textChanged, this, [this] { WUF_WatermarkEdit_Filter_AuthorChange(m_filter); });
    // The boxes get their stored states before being connected to clicked, which fires only on
    // user clicks. This setChecked, and the later one in Panel_addauthor_updateClick, therefore
    // run no handler.
    const bool stored[] = {SetupData.Authors.WUF_AutoSizeCheckBox_AuthorFilterOnOff,
                           SetupData.Authors.WUF_AutoSizeCheckBox_AuthorFilter_FirstName,
                           SetupData.Authors.WUF_AutoSizeCheckBox_AuthorFilter_LastName,
                           SetupData.Authors.WUF_AutoSizeCheckBox_AuthorFilter_CompleteText};
    for (int i = 0; i < 4; ++i) {
        auto *box = new TWUF_AutoSizeCheckBox(parent);
        box->setObjectName(QString::fromLatin1(kFilterBoxNames[i]));
        box->setChecked(stored[i]);
        filterRow->addWidget(box);
        connect(box, &QCheckBox::clicked, this, [this, box] { WUF_AutoSizeCheckBox_AuthorFilter_Click(box); });
        m_filterBoxes << box;
    }
    filterRow->addStretch(1);
    column->addLayout(filterRow);
    m_countdown = new TWUF_ProgressBar(parent);
    m_countdown->setObjectName(QStringLiteral("WUF_ProgressBar_Author_FilterCountDown"));
    m_countdown->setTextDisplayMode(TWUF_ProgressBar::TTextDisplayMode::dmNone);
    m_countdown->setFixedHeight(6);
    // The bar starts at 80. With a step of 10 and the 225 ms interval, typing waits 8 ticks (1.8
    // s) before filtering, and an option click (max 20) waits 2 ticks (450 ms).
    m_countdown->setMax(80);
    m_countdown->SetPosition(0);
    column->addWidget(m_countdown);

    m_grid = new TRefTableGrid(KT_Authors, QStringLiteral("DBGrid_addauthor"), new TAuthorGridDelegate, parent);
    column->addWidget(m_grid->view(), 1);

    m_counter = new QLabel(parent);
    m_counter->setObjectName(QStringLiteral("Panel_addeditAuthor_RecCount"));
    m_counter->setProperty("kavuRole", QStringLiteral("counter"));
    m_counter->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    column->addWidget(m_counter);
}

KavuTable *AuthorsPage::authors() const
{
    // The registry is initialized before the slot is read. The result may be null, and callers
    // then do nothing.
    InitTableRegistry();
    return MyABS_Tables.atable_construct[KT_Authors].Table;
}

QTableView *AuthorsPage::grid() const
{
    return m_grid->view();
}

void AuthorsPage::bindTables()
{
    // If binding fails, nothing is connected and m_bound keeps its previous value.
    if (!m_grid->bind())
        return;
    m_bound = m_grid->table();
    connect(m_bound, &KavuTable::afterScroll, this, &AuthorsPage::ShowAuthorRecord);
    connect(m_bound, &KavuTable::dataModified, this, &AuthorsPage::updateCounter);
    SetGridCaptions();
    ShowAuthorRecord();
}

void AuthorsPage::SetGridCaptions()
{
    m_grid->setTitles(BooksPage::MaxGridFontSize());
    // Rows as high as the tallest column font of the settings.
    int height = m_grid->view()->verticalHeader()->defaultSectionSize();
    for (const ColumnLook &c : kColumnLooks)
        height = qMax(height, QFontMetrics((SetupData.Authors.*(c.font)).toQFont()).height() + 6);
    m_grid->view()->verticalHeader()->setDefaultSectionSize(height);
    // The duplicate list's captions come from the same language table, so they are renewed here
    // too.
    prepareMultiGrid();
}

void AuthorsPage::prepareMultiGrid()
{
    // The grid has as many columns as the table, up to AC_url. Only the columns up to
    // AC_birthplace get captions and widths (10 more than the main grid's). The rest have width 0
    // and hold their values unseen.
    m_multi->setColCount(AC_url + 1);
    m_multi->setFixedCols(1);
    m_multi->setFixedRows(1);
    ClearGridRows(m_multi, true);
    const QStringList keys = GridCaptionKeys(KT_Authors);
    for (int c = 0; c <= AC_birthplace; ++c)
        m_multi->setCells(c, 0, GetLangString(keys.value(c)));
    const QList<int> widths = GridWidths(KT_Authors);
    for (int c = 0; c <= AC_url; ++c)
        m_multi->setColWidths(c, c <= AC_birthplace ? 10 + widths.value(c) : 0);
}

void AuthorsPage::updateCounter()
{
    const int recNo = m_bound ? m_bound->recNo() : -1;
    // A missing table or a record number below 1 shows as 0, for example "0 / 0"; otherwise it
    // reads like "3 / 120".
    m_counter->setText(QStringLiteral("%1 / %2").arg(qMax(recNo, 0)).arg(m_bound ? m_bound->rowCount() : 0));
}

void AuthorsPage::ShowAuthorRecord()
{
    KavuTable *table = m_bound;
    if (!table)
        return;
    // The grid is synced before reading, so the marked row and the fields show the same record.
    m_grid->sync();
    // On an empty table, or with no current record, the fields keep their text.
    if (table->recNo() > 0) {
        const int columns[] = {AC_lastname, AC_firstname, AC_birthdate, AC_birthplace, AC_deathdate, AC_url};
        for (int i = 0; i < 6; ++i)
            m_edits.at(i)->setText(table->value(columns[i]).toString());
        m_remarks->setPlainText(table->value(AC_remarks).toString());
    }
    updateCounter();
}

TAuthorValues AuthorsPage::fieldValues() const
{
    // TAuthorValues starts with the first name, so edit 1 comes before edit 0 here.
    return {m_edits.at(1)->text(), m_edits.at(0)->text(), m_edits.at(2)->text(), m_edits.at(3)->text(),
            m_edits.at(4)->text(), m_edits.at(5)->text(), m_remarks->toPlainText()};
}

bool AuthorsPage::updateMode() const
{
    // isHidden reflects the explicit show and hide calls, so the mode reads correctly even while
    // the page itself is not shown.
    return !m_update->isHidden();
}

bool AuthorsPage::acceptValues(const TAuthorValues &values, bool noDataMessage)
{
    const QString caption = GetLangString(QStringLiteral("sKavu_Author_SaveCaption"));
    QString field;
    switch (CheckAuthorValues(values, &field)) {
    case TRefCheck::Ok:
        return true;
    case TRefCheck::NoData:
        // The no-data message is suppressed only when both the fewer-questions and the
        // no-questions settings are on.
        if (noDataMessage &&
            !(SetupData.General.CheckBox_Setup_LessQuestions && SetupData.General.CheckBox_Setup_NoQuestions))
            RefPage::message(caption, GetLangString(QStringLiteral("Message_NoDataToAdd")), false);
        return false;
    case TRefCheck::NoName:
        RefPage::message(caption, GetLangString(QStringLiteral("sKavu_Author_NoLastName")), false);
        // The last name is required; focus goes to its field so the user can fill it in.
        m_edits.at(0)->setFocus();
        return false;
    default:
        // Any other result is a text longer than kRefTextColumnLength, named by its "table_"
        // language key.
        RefPage::message(caption,
                         GetLangString(QStringLiteral("sKavu_Ref_TooLong"))
                             .arg(GetLangString(QStringLiteral("table_") + field))
                             .arg(kRefTextColumnLength),
                         false);
        return false;
    }
}

void AuthorsPage::Panel_addauthor_saveClick()
{
    const QString caption = GetLangString(QStringLiteral("sKavu_Author_SaveCaption"));
    KavuTable *table = authors();
    if (!table || RefPage::importRefused(caption))
        return;
    // The duplicate list is cleared first so that entries from an earlier save do not stay in it.
    ClearGridRows(m_multi, true);
    const TAuthorValues values = fieldValues();
    if (!acceptValues(values, true))
        return;
    const QList<QStringList> duplicates = FindAuthorDuplicates(*table, values);
    if (!duplicates.isEmpty()) {
        // The grid keeps one empty row at the end; every duplicate goes into the last row first.
        for (const QStringList &row : duplicates) {
            // Example: the header and one empty row give a count of 2. The first duplicate goes to
            // row 1 and the count becomes 3; the next goes to row 2 and the count becomes 4.
            const int last = m_multi->GetRowCount() - 1;
            m_multi->setRows(last, row);
            m_multi->setRowCount(last + 2);
        }
        m_save->hide();
        m_commands->hide();
        m_update->show();
        m_updateCancel->show();
        m_multi->show();
        m_multi->raise();
        // Row 1 is the first duplicate, so Update at once refers to a real author.
        m_multi->setRow(1);
        RefPage::message(caption, GetLangString(QStringLiteral("Message_EintragExistiert_Multi")));
        return;
    }
    TRefCheck check = TRefCheck::Ok;
    QString error;
    if (InsertAuthor(*table, values, &check, &error) < 0) {
        RefPage::message(caption, GetLangString(QStringLiteral("sKavu_AddAuthor_NotSaved")).arg(error.toHtmlEscaped()),
                         false);
        return;
    }
    if (SetupData.Authors.CheckBox_Setup_addauthor_clearfields)
        Panel_clearfieldsClick();
    // Showing the page again refreshes it after the new row.
    if (TKavuPageHost *f = form())
        f->showPage(objectName());
}

void AuthorsPage::Panel_addauthor_updateClick()
{
    const QString caption = GetLangString(QStringLiteral("sKavu_Author_SaveCaption"));
    KavuTable *table = authors();
    if (!table || RefPage::importRefused(caption))
        return;
    const TAuthorValues values = fieldValues();
    bool ok = false;
    // Column 0 of the chosen row holds the author's id.
    const qint64 id = m_multi->Cells(0, m_multi->Row()).toLongLong(&ok);
    // The empty last row names no author: nothing is written and the update mode stays.
    if (!ok) {
        RefPage::message(caption, GetLangString(QStringLiteral("sKavu_Author_UpdateNoRow")));
        return;
    }
    if (!acceptValues(values, true))
        return;
    QString error;
    const TRefCheck result = UpdateAuthor(*table, id, values, &error);
    // NotFound returns without a message and stays in update mode.
    if (result == TRefCheck::NotFound)
        return;
    if (result != TRefCheck::Ok) {
        RefPage::message(caption, GetLangString(QStringLiteral("sKavu_AddAuthor_NotSaved")).arg(error.toHtmlEscaped()),
                         false);
        return;
    }
    // A filter that hides the changed row is switched off, so the grid can show it.
    if (!table->moveToId(id) && table->isFiltered()) {
        m_filterBoxes.first()->setChecked(false);
        // The controls are read into SetupData first, so the assignment that follows is not
        // overwritten by them.
        setupVCLGet(SetupData, window());
        SetupData.Authors.WUF_AutoSizeCheckBox_AuthorFilterOnOff = false;
        ApplyAuthorFilter();
        // After the filter is off, the grid moves to the changed row once more.
        table->moveToId(id);
    }
    ShowAuthorRecord();
    Panel_updatecancelClick();
}

void AuthorsPage::Panel_updatecancelClick()
{
    m_save->show();
    m_commands->show();
    m_update->hide();
    m_updateCancel->hide();
    m_multi->hide();
}

void AuthorsPage::Panel_clearfieldsClick()
{
    // Only edits 0 to 4 are cleared; the web address and the remarks stay.
    for (int i = 0; i < 5; ++i)
        m_edits.at(i)->clear();
}

void AuthorsPage::setBusy(bool busy)
{
    for (QPushButton *b : std::as_const(m_commandButtons))
        b->setEnabled(!busy);
    m_update->setEnabled(!busy);
    // The grid is detached from the table while rows are being written, and attached again
    // afterwards.
    m_grid->setDetached(busy);
}

void AuthorsPage::Panel_addauthor_emptytableClick()
{
    const QString caption = GetLangString(QStringLiteral("sKavu_Author_DeleteCaption"));
    if (RefPage::importRefused(caption))
        return;
    if (askYesNo(window(), caption, GetLangString(QStringLiteral("sKavu_Author_DeleteQuestion")),
                 QMessageBox::Information) != QMessageBox::Yes)
        return;
    const bool ok = EmptyTable(KT_Authors);
    // The page and the grid are refreshed even when emptying failed, so they show what is actually
    // left in the table.
    if (TKavuPageHost *f = form())
        f->showPage(objectName());
    SetGridCaptions();
    ShowAuthorRecord();
    if (!ok) {
        RefPage::message(caption,
                         GetLangString(QStringLiteral("sKavu_Ref_DeleteFailed")).arg(MyABS_Database.aLastError.toHtmlEscaped()),
                         false);
        return;
    }
    RefPage::message(caption, GetLangString(QStringLiteral("sKavu_Author_DeleteDone")));
}

void AuthorsPage::Panel_addauthor_standardClick()
{
    const QString caption = GetLangString(QStringLiteral("Message_Author_Caption"));
    KavuTable *table = authors();
    if (!table)
        return;
    if (RefImportRunning()) {
        RefPage::message(caption, GetLangString(QStringLiteral("Message_Author_AddStandard_InProgress")), false);
        return;
    }
    RefPage::message(caption, GetLangString(QStringLiteral("Message_Author_AddStandard_LongTime")));
    // Yes deletes the table before importing, No imports on top of the existing rows, and Cancel
    // stops here.
    const auto answer = askYesNoCancel(window(), caption, GetLangString(QStringLiteral("sKavu_Author_DeleteBeforeImport")),
                                       QMessageBox::Information);
    if (answer == QMessageBox::Cancel)
        return;
    m_importProgress->setMax(DefaultAuthorCount());
    m_importProgress->SetPosition(0);
    setBusy(true);
    RefPage::importStarted();
    TImportResult result;
    {
        // No row is shown or copied into the fields while the rows are written.
        const QSignalBlocker quiet(table);
        result = ImportDefaultAuthors(
            answer == QMessageBox::Yes,
            [this](int done, int total) {
                m_importProgress->setMax(total);
                m_importProgress->SetPosition(done);
                QApplication::processEvents();
                return !RefPage::stopRequested();
            },
            DebugMode ? 225 : -1);
    }
    setBusy(false);
    table->first();
    ShowAuthorRecord();
    // A stopped import shows no message; only a failure does.
    if (!result.Ok && !result.Stopped)
        RefPage::message(caption,
                         GetLangString(QStringLiteral("sKavu_Ref_ImportFailed")).arg(result.Error.toHtmlEscaped()),
                         false);
    RefPage::importFinished();
}

void AuthorsPage::WUF_AutoSizeCheckBox_AuthorFilter_Click(QObject *sender)
{
    if (StartupRunning)
        return;
    // The controls are read into SetupData first, and then the four boxes' states are written over
    // it.
    setupVCLGet(SetupData, window());
    TSetupData_Authors &a = SetupData.Authors;
    a.WUF_AutoSizeCheckBox_AuthorFilterOnOff = m_filterBoxes.at(0)->isChecked();
    a.WUF_AutoSizeCheckBox_AuthorFilter_FirstName = m_filterBoxes.at(1)->isChecked();
    a.WUF_AutoSizeCheckBox_AuthorFilter_LastName = m_filterBoxes.at(2)->isChecked();
    a.WUF_AutoSizeCheckBox_AuthorFilter_CompleteText = m_filterBoxes.at(3)->isChecked();
    WUF_WatermarkEdit_Filter_AuthorChange(sender);
}

void AuthorsPage::WUF_WatermarkEdit_Filter_AuthorChange(QObject *sender)
{
    if (StartupRunning)
        return;
    m_filterTimer->stop();
    m_countdown->setMin(0);
    m_countdown->setStep(10);
    // An option click waits less than typing.
    const bool option = sender && sender != m_filterBoxes.first() && m_filterBoxes.contains(sender);
    m_countdown->setMax(option ? 20 : 80);
    m_countdown->SetPosition(m_countdown->max());
    // The countdown starts only when the switch is on and the text is not blank. Otherwise the
    // filter is dropped at once and the bar is emptied.
    if (m_filterBoxes.first()->isChecked() && !m_filter->text().trimmed().isEmpty()) {
        m_filterTimer->start();
    } else if (m_bound) {
        m_countdown->SetPosition(0);
        m_bound->setFiltered(false);
        ShowAuthorRecord();
    }
}

void AuthorsPage::Timer_Author_FilterCountDownTimer()
{
    // Each tick lowers the bar by one step, so 80 takes 8 ticks and 20 takes 2.
    m_countdown->StepBy(-m_countdown->step());
    if (m_countdown->position() <= 0) {
        m_filterTimer->stop();
        ApplyAuthorFilter();
    }
}

void AuthorsPage::ApplyAuthorFilter()
{
    if (StartupRunning || AuthorFilterBusy || !m_bound)
        return;
    const TAuthorFilterOptions options{m_filter->text(), m_filterBoxes.at(1)->isChecked(),
                                       m_filterBoxes.at(2)->isChecked(), m_filterBoxes.at(3)->isChecked()};
    // Filtering is switched off when the switch is off or when the text and options make no usable
    // filter.
    if (!m_filterBoxes.first()->isChecked() || !AuthorFilterActive(options)) {
        m_bound->setFiltered(false);
        ShowAuthorRecord();
        return;
    }
    // AuthorFilterBusy is set around the refilter, so a call that arrives meanwhile returns at
    // once.
    AuthorFilterBusy = true;
    m_bound->setFilterPredicate(MakeAuthorFilter(options), false);
    m_bound->setFiltered(true);
    m_bound->refilter();
    AuthorFilterBusy = false;
    ShowAuthorRecord();
}

bool AuthorsPage::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyRelease && m_edits.contains(watched)) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Enter is consumed in both modes; only in save mode does it also save.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Enter while the update mode shows its list changes nothing by itself.
            if (!updateMode())
                Panel_addauthor_saveClick();
            return true;
        }
    }
    if (event->type() == QEvent::MouseButtonRelease && (watched == m_birthPicker || watched == m_deathPicker)) {
        // A click anywhere on the picker opens its calendar, as F4 does.
        QKeyEvent f4(QEvent::KeyPress, Qt::Key_F4, Qt::NoModifier);
        // After the F4 key event is sent, the release still goes on to the base class.
        QCoreApplication::sendEvent(watched, &f4);
    }
    return TKavuPage::eventFilter(watched, event);
}

QList<TCaptionRow> AuthorsPage::captionRows() const
{
    // Default texts for each control, keyed by object name and property (Watermark, Caption or
    // Hint).
    return {
        captionRow("WUF_WatermarkEdit_addauthor_lastname", "Watermark", "Autor: Nachname"),
        captionRow("WUF_WatermarkEdit_addauthor_firstname", "Watermark", "Autor: Vorname"),
        captionRow("WUF_WatermarkEdit_addauthor_birthdate", "Watermark", "Autor: Geburtsdatum (DD.MM.YYYY)"),
        captionRow("WUF_WatermarkEdit_addauthor_birthplace", "Watermark", "Autor: Geburtsort"),
        captionRow("WUF_WatermarkEdit_addauthor_deathdate", "Watermark", "Autor: Sterbedatum (DD.MM.YYYY)"),
        captionRow("WUF_WatermarkEdit_addauthor_url", "Watermark", "Autor: Internetseite"),
        captionRow("Panel_addauthor_save", "Caption", "Autor hinzufügen / ändern"),
        captionRow("Panel_addauthor_update", "Caption", "Autor jetzt ändern"),
        captionRow("Panel_addauthor_updatecancel", "Caption", "Auktualisieren abbrechen"),
        captionRow("Panel_addauthor_clearfields", "Caption", "Felder leeren"),
        captionRow("Panel_addauthor_emptytable", "Caption", "Autoren löschen"),
        captionRow("Panel_addauthor_standard", "Caption", "Autoren einlesen .."),
        captionRow("WUF_WatermarkEdit_Filter_Author", "Watermark", "Autoren filtern .."),
        captionRow("WUF_AutoSizeCheckBox_AuthorFilterOnOff", "Caption", "Filter"),
        captionRow("WUF_AutoSizeCheckBox_AuthorFilter_FirstName", "Caption", "Vorname"),
        captionRow("WUF_AutoSizeCheckBox_AuthorFilter_LastName", "Caption", "Nachname"),
        captionRow("WUF_AutoSizeCheckBox_AuthorFilter_CompleteText", "Caption", "Ganzen Filter"),

        captionRow("WUF_WatermarkEdit_addauthor_lastname", "Hint", "Nachname des Autors (notwendig)"),
        captionRow("WUF_WatermarkEdit_addauthor_firstname", "Hint", "Vorname des Autors"),
        captionRow("WUF_WatermarkEdit_addauthor_birthdate", "Hint", "Geburtsdatum, auch nur ein Jahr"),
        captionRow("WUF_WatermarkEdit_addauthor_birthplace", "Hint", "Geburtsort oder Land"),
        captionRow("WUF_WatermarkEdit_addauthor_deathdate", "Hint", "Sterbedatum, auch nur ein Jahr"),
        captionRow("WUF_WatermarkEdit_addauthor_url", "Hint", "Internetseite über den Autor"),
        captionRow("Image_addauthor_url", "Hint", "Die Internetseite im Browser öffnen"),
        captionRow("DateTimePicker_addauthor_birthdate", "Hint", "Geburtsdatum aus dem Kalender wählen"),
        captionRow("DateTimePicker_addauthor_deathdate", "Hint", "Sterbedatum aus dem Kalender wählen"),
        captionRow("Memo_addauthor_remarks", "Hint", "Anmerkungen zum Autor"),
        captionRow("Panel_addauthor_save", "Hint", "Den Autor speichern; gibt es ihn schon, kann er geändert werden"),
        captionRow("Panel_addauthor_update", "Hint", "Den in der Liste gewählten Autor mit den Feldern überschreiben"),
        captionRow("Panel_addauthor_updatecancel", "Hint", "Zurück, ohne etwas zu ändern"),
        captionRow("Panel_addauthor_clearfields", "Hint", "Namen und Daten leeren (Internetseite und Anmerkungen bleiben)"),
        captionRow("Panel_addauthor_emptytable", "Hint", "Alle Autoren löschen"),
        captionRow("Panel_addauthor_standard", "Hint", "Eine Liste von 6251 Autoren einlesen"),
        captionRow("WUF_StringGrid_addauthor_multi", "Hint", "Diese Autoren gibt es schon; einer kann geändert werden"),
        captionRow("WUF_WatermarkEdit_Filter_Author", "Hint", "Nur Autoren zeigen, die diesen Text enthalten (% und _ als Platzhalter)"),
        captionRow("WUF_AutoSizeCheckBox_AuthorFilterOnOff", "Hint", "Den Filter der Autoren ein- oder ausschalten"),
        captionRow("WUF_AutoSizeCheckBox_AuthorFilter_FirstName", "Hint", "Im Vornamen suchen"),
        captionRow("WUF_AutoSizeCheckBox_AuthorFilter_LastName", "Hint", "Im Nachnamen suchen"),
        captionRow("WUF_AutoSizeCheckBox_AuthorFilter_CompleteText", "Hint",
                   "Das ganze Feld muss dem Filter entsprechen, Groß-/Kleinschreibung beachtet"),
        captionRow("DBGrid_addauthor", "Hint", "Alle Autoren; ein Klick zeigt den Autor in den Feldern"),
    };
}

TKavuPage *createAuthorsPage(TKavuPageHost *form)
{
    // The factory accepts a null host; the page then runs with its own timer and no host signals.
    return new AuthorsPage(form);
}
