/*
 * Builds the add-book page's widget tree: a caption, then a scrolling body with the online-lookup
 * column beside the search options and result grid, a stack that swaps the book's field form for
 * the duplicate grid, and a row of save and clear buttons. buildUi calls the other builders, and
 * each builder parents its outer widget to a panel member that buildUi sets just before the call,
 * so those members must be assigned first. Widgets and layouts the page reads or reflows later are
 * kept in members, while several setting controls are reachable only by their object names.
 * Buttons, grid cells and check boxes are connected to the page's handlers here, and the lookup
 * edits and the field form get the page as their event filter.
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
#include <QBoxLayout>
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

// Construction of the page's controls.

void AddBookPage::buildUi()
{
    setStyleSheet(KavuPageStyleSheet(kPageRules));
    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);

    auto *heading = captionPanel(QStringLiteral("Panel_Caption_addbook"), this);
    heading->setProperty("kavuRole", QStringLiteral("pagecaption"));
    page->addWidget(heading);

    // In the smallest window the page needs more room than it has: it scrolls rather than cuts.
    auto *scroller = new QScrollArea(this);
    scroller->setObjectName(QStringLiteral("ScrollBox_addbook_page"));
    scroller->setFrameShape(QFrame::NoFrame);
    // With a resizable widget the body is stretched to the viewport, and scroll bars appear only
    // once the body's minimum size is larger than the viewport.
    scroller->setWidgetResizable(true);
    auto *body = new QWidget(scroller);
    body->setObjectName(QStringLiteral("Panel_dummy_AddBook_body"));
    auto *bodyLayout = new QVBoxLayout(body);
    bodyLayout->setContentsMargins(8, 8, 8, 8);
    bodyLayout->setSpacing(8);
    scroller->setWidget(body);
    // Stretch 1 gives the scroller all the height left below the caption.
    page->addWidget(scroller, 1);

    // buildLookupColumn creates its frame under m_topArea, so the top area has to exist before
    // that call.
    m_topArea = new QWidget(body);
    m_topArea->setObjectName(QStringLiteral("Panel_dummy_AddBook_top"));
    auto *top = new QHBoxLayout(m_topArea);
    top->setContentsMargins(0, 0, 0, 0);
    top->setSpacing(8);
    m_lookupColumn = buildLookupColumn();
    top->addWidget(m_lookupColumn);

    m_rightColumn = new QWidget(m_topArea);
    m_rightColumn->setObjectName(QStringLiteral("Panel_dummy_AddBook_01"));
    auto *right = new QVBoxLayout(m_rightColumn);
    right->setContentsMargins(0, 0, 0, 0);
    right->setSpacing(6);
    // buildOptionsPanel parents its frame to m_rightColumn, which is why the column is created
    // first.
    m_optionsPanel = buildOptionsPanel();
    right->addWidget(m_optionsPanel);
    m_results = new TWUF_StringGrid(m_rightColumn);
    m_results->setObjectName(QStringLiteral("WUF_StringGrid_addbook"));
    styleGrid(m_results);
    // Stretch 1 lets the result grid take whatever height the options panel leaves in the right
    // column.
    right->addWidget(m_results, 1);
    top->addWidget(m_rightColumn, 1);
    // The top area and the field stack share spare height 5 to 4, so 450 spare pixels become 250
    // for the lookup part and 200 for the fields.
    bodyLayout->addWidget(m_topArea, 5);

    // buildFieldsArea and buildCoverPanel both parent to m_fieldStack, so it must be set before
    // them; the order of addWidget makes the field form index 0 and the duplicate grid index 1.
    m_fieldStack = new QStackedWidget(body);
    m_fieldStack->setObjectName(QStringLiteral("Panel_dummy_AddBook_fields"));
    m_fieldsForm = buildFieldsArea();
    m_fieldStack->addWidget(m_fieldsForm);
    m_duplicates = new TWUF_StringGrid(m_fieldStack);
    m_duplicates->setObjectName(QStringLiteral("WUF_StringGrid1"));
    styleGrid(m_duplicates);
    m_fieldStack->addWidget(m_duplicates);
    bodyLayout->addWidget(m_fieldStack, 4);

    m_bottomBar = new QWidget(body);
    m_bottomBar->setObjectName(QStringLiteral("Panel_dummy_AddBook_buttons"));
    auto *bar = new QHBoxLayout(m_bottomBar);
    bar->setContentsMargins(0, 0, 0, 0);
    bar->setSpacing(8);
    m_save = panelButton(QStringLiteral("Panel_addbook_save"), m_bottomBar, QStringLiteral("primary"));
    m_update = panelButton(QStringLiteral("Panel_addbook_update"), m_bottomBar);
    m_updateCancel =
        panelButton(QStringLiteral("Panel_addbook_updatecancel"), m_bottomBar, QStringLiteral("stop"));
    m_clear = panelButton(QStringLiteral("Panel_addbook_clearfields"), m_bottomBar);
    // All four buttons get the same minimum width, so the bar does not jump when their captions
    // differ in length.
    for (QPushButton *button : {m_save, m_update, m_updateCancel, m_clear})
        button->setMinimumWidth(130);
    // Not kept in a member; only its object name identifies it.
    auto *clearOption = new TWUF_AutoSizeCheckBox(m_bottomBar);
    clearOption->setObjectName(QStringLiteral("CheckBox_addbook_clearfields"));
    bar->addWidget(m_save);
    bar->addWidget(m_update);
    bar->addWidget(m_updateCancel);
    bar->addWidget(m_clear);
    bar->addSpacing(12);
    bar->addWidget(clearOption);
    bar->addStretch(1);
    bodyLayout->addWidget(m_bottomBar);

    connect(m_save, &QPushButton::clicked, this, &AddBookPage::Panel_addbook_saveClick);
    connect(m_clear, &QPushButton::clicked, this, &AddBookPage::Panel_addbook_clearfieldsClick);
    connect(m_updateCancel, &QPushButton::clicked, this, &AddBookPage::Panel_updatecancelClick);
    // The grid signals carry two ints, and only the second is passed on, as the row.
    connect(m_results, &TWUF_StringGrid::cellClicked, this, [this](int, int row) { resultRowClick(row); });
    connect(m_results, &TWUF_StringGrid::cellDoubleClicked, this,
            [this](int, int row) { resultRowDoubleClick(row); });
}

QWidget *AddBookPage::buildLookupColumn()
{
    auto *column = new QFrame(m_topArea);
    column->setObjectName(QStringLiteral("Panel_dummy_16"));
    column->setProperty("kavuRole", QStringLiteral("group"));
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(5);
    layout->addWidget(captionPanel(QStringLiteral("Panel_addbook_caption_wwwlookup"), column));

    // Builds one lookup row for index into kLookupSuffixes: a caption-less marker box and a
    // clearable edit, both named after the suffix, and appends them to m_focusBoxes and
    // m_lookupEdits in call order, so list position i matches suffix i.
    auto makeRow = [this, column](int index) {
        auto *row = new QWidget(column);
        row->setObjectName(
            QStringLiteral("Panel_dummy_wwwlookup_row%1").arg(QString::fromLatin1(kLookupSuffixes[index])));
        auto *h = new QHBoxLayout(row);
        h->setContentsMargins(0, 0, 0, 0);
        h->setSpacing(4);
        auto *box = new TWUF_AutoSizeCheckBox(row);
        box->setObjectName(QStringLiteral("WUFAutoSizeCheckBox_addbook_wwwlookup%1")
                               .arg(QString::fromLatin1(kLookupSuffixes[index])));
        // The box has no text; it only marks which field is preferred for focus.
        box->setCaption(QString());
        auto *edit = new TWUF_WatermarkEdit(row);
        edit->setObjectName(QStringLiteral("WUF_WatermarkEdit_addbook_wwwlookup%1")
                                .arg(QString::fromLatin1(kLookupSuffixes[index])));
        edit->setClearButtonEnabled(true);
        // The page filters the edit's events before the edit sees them, which is where key
        // handling for the lookup fields can hook in.
        edit->installEventFilter(this);
        h->addWidget(box);
        h->addWidget(edit, 1);
        m_focusBoxes.append(box);
        m_lookupEdits.append(edit);
        // clicked fires only for user clicks, so setChecked calls elsewhere do not run this
        // handler.
        connect(box, &QCheckBox::clicked, this, [this, box] {
            // One marked field at most; the others are cleared without their own handling.
            for (TWUF_AutoSizeCheckBox *other : std::as_const(m_focusBoxes)) {
                if (other != box) {
                    // The blocker silences the other box only while it is unchecked, so its
                    // toggled handlers do not run for this change.
                    const QSignalBlocker blocker(other);
                    other->setChecked(false);
                }
            }
            // Each entry of kBoolSettings is re-read from the button carrying its name and stored
            // into SetupData.AddBook through its member pointer; an entry whose button is not
            // found keeps its stored value.
            for (const BoolSetting &s : kBoolSettings) {
                if (auto *b = findChild<QAbstractButton *>(QString::fromLatin1(s.name)))
                    SetupData.AddBook.*(s.member) = b->isChecked();
            }
        });
        return row;
    };

    // The general field (index 0) sits above the start and stop buttons; indexes 1 to 6 follow
    // below them and are the only rows kept in m_lookupRows, matching the six visibility boxes.
    layout->addWidget(makeRow(0));

    m_lookupButtons = new QWidget(column);
    m_lookupButtons->setObjectName(QStringLiteral("Panel_dummy_wwwlookup2"));
    auto *buttons = new QHBoxLayout(m_lookupButtons);
    buttons->setContentsMargins(0, 2, 0, 2);
    m_start = panelButton(QStringLiteral("Panel_addbook_wwwlookup_start"), m_lookupButtons,
                          QStringLiteral("primary"));
    m_stop =
        panelButton(QStringLiteral("Panel_addbook_wwwlookup_stop"), m_lookupButtons, QStringLiteral("stop"));
    buttons->addWidget(m_start);
    buttons->addStretch(1);
    buttons->addWidget(m_stop);
    layout->addWidget(m_lookupButtons);
    connect(m_start, &QPushButton::clicked, this, &AddBookPage::Panel_addbook_wwwlookup_startClick);
    connect(m_stop, &QPushButton::clicked, this, &AddBookPage::Panel_addbook_wwwlookup_stopClick);

    // Seven rows in all, so m_lookupEdits and m_focusBoxes each hold seven entries after this
    // loop.
    for (int i = 1; i < 7; ++i) {
        QWidget *row = makeRow(i);
        m_lookupRows.append(row);
        layout->addWidget(row);
    }

    m_progress = new TWUF_ProgressBar(column);
    m_progress->setObjectName(QStringLiteral("WUF_Progressbar_addbook_wwwlookup"));
    m_progress->setFixedHeight(14);
    m_progress->setMin(0);
    // The bar runs from 0 to 10 and starts empty.
    m_progress->setMax(10);
    m_progress->SetPosition(0);
    layout->addSpacing(4);
    layout->addWidget(m_progress);
    m_counter = new QLabel(column);
    m_counter->setObjectName(QStringLiteral("Panel_AddBook_ISBN_Count"));
    // Word wrap keeps a long count text within the column's width instead of widening it.
    m_counter->setWordWrap(true);
    m_counter->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_counter);
    layout->addStretch(1);
    return column;
}

QWidget *AddBookPage::buildOptionsPanel()
{
    auto *panel = new QFrame(m_rightColumn);
    panel->setObjectName(QStringLiteral("Panel_dummy_AddBook_02"));
    panel->setProperty("kavuRole", QStringLiteral("group"));
    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(8, 6, 8, 6);
    layout->setSpacing(4);

    m_searchFilter = new QWidget(panel);
    m_searchFilter->setObjectName(QStringLiteral("Panel_dummy_searchfilter"));
    // Side by side in a wide window, one below the other in a narrow one (reflowForWidth).
    auto *filter = new QBoxLayout(QBoxLayout::LeftToRight, m_searchFilter);
    filter->setContentsMargins(0, 0, 0, 0);
    filter->setSpacing(8);
    // Kept so the direction of this layout can be switched later without rebuilding the widgets.
    m_searchFilterFlow = filter;

    m_searchFilterLeft = new QWidget(m_searchFilter);
    m_searchFilterLeft->setObjectName(QStringLiteral("Panel_dummy_searchfilter_left"));
    auto *left = new QGridLayout(m_searchFilterLeft);
    left->setContentsMargins(0, 0, 0, 0);
    left->setVerticalSpacing(2);
    // The radio button spans both columns of row 0; the visibility boxes fill rows 1 to 3.
    auto *google = new TWUF_AutoSizeRadioButton(m_searchFilterLeft);
    google->setObjectName(QStringLiteral("RadioButton_SearchFilter_google"));
    left->addWidget(google, 0, 0, 1, 2);
    // Two boxes per row: i / 2 picks the row after the radio button and i % 2 the column, so i = 3
    // lands in row 2, column 1.
    for (int i = 0; i < 6; ++i) {
        auto *box = new TWUF_AutoSizeCheckBox(m_searchFilterLeft);
        box->setObjectName(QStringLiteral("CheckBox_SearchFilter_google_%1")
                               .arg(QString::fromLatin1(kVisibilitySuffixes[i])));
        // Position in m_visibleBoxes follows kVisibilitySuffixes, the same order as m_lookupRows.
        m_visibleBoxes.append(box);
        left->addWidget(box, 1 + i / 2, i % 2);
        // toggled also fires when the box is set from code, so loading settings into these boxes
        // re-applies the row visibility too.
        connect(box, &QCheckBox::toggled, this, &AddBookPage::applyLookupVisibility);
    }
    // Row 4 takes the spare height, keeping the boxes packed at the top.
    left->setRowStretch(4, 1);
    filter->addWidget(m_searchFilterLeft);

    auto *rightHalf = new QWidget(m_searchFilter);
    rightHalf->setObjectName(QStringLiteral("Panel_dummy_searchfilter_right"));
    auto *right = new QGridLayout(rightHalf);
    right->setContentsMargins(0, 0, 0, 0);
    right->setVerticalSpacing(2);
    // Only named; these boxes are found again through their object names.
    const char *linkFilters[] = {"CheckBox_SearchFilter_webreader", "CheckBox_SearchFilter_pdf",
                                 "CheckBox_SearchFilter_epub", "CheckBox_SearchFilter_preview"};
    for (int i = 0; i < 4; ++i) {
        auto *box = new TWUF_AutoSizeCheckBox(rightHalf);
        box->setObjectName(QString::fromLatin1(linkFilters[i]));
        // A 2 by 2 grid: i = 2 goes to row 1, column 0.
        right->addWidget(box, i / 2, i % 2);
    }
    right->setRowStretch(2, 1);
    filter->addWidget(rightHalf, 1);
    layout->addWidget(m_searchFilter);

    // The two switches and the result count: one line, or two lines in a narrow window.
    auto *options = new QWidget(panel);
    options->setObjectName(QStringLiteral("ScrollBox_addbook_options"));
    auto *row = new QBoxLayout(QBoxLayout::LeftToRight, options);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    // Kept so the switches and the result limit can be moved onto two lines in a narrow window.
    m_optionsFlow = row;
    auto *switches = new QWidget(options);
    auto *switchRow = new QHBoxLayout(switches);
    switchRow->setContentsMargins(0, 0, 0, 0);
    switchRow->setSpacing(10);
    auto *never = new TWUF_AutoSizeCheckBox(switches);
    never->setObjectName(QStringLiteral("CheckBox_Setup_NeverLoadImage"));
    auto *autoGet = new TWUF_AutoSizeCheckBox(switches);
    autoGet->setObjectName(QStringLiteral("CheckBox_Setup_ISBNAutoGet"));
    switchRow->addWidget(never);
    switchRow->addWidget(autoGet);
    m_resultLimit = new QWidget(options);
    auto *limitRow = new QHBoxLayout(m_resultLimit);
    limitRow->setContentsMargins(0, 0, 0, 0);
    limitRow->setSpacing(6);
    auto *limitLabel = new QLabel(m_resultLimit);
    limitLabel->setObjectName(QStringLiteral("Label_SpinEdit_Setup_ISBNApiWWW"));
    auto *limit = new QSpinBox(m_resultLimit);
    limit->setObjectName(QStringLiteral("SpinEdit_Setup_ISBNApiWWW"));
    // At least one result and at most 1000 can be asked for.
    limit->setRange(1, 1000);
    // The buddy lets the label's shortcut move focus into the spin box.
    limitLabel->setBuddy(limit);
    limitRow->addWidget(limitLabel);
    limitRow->addWidget(limit);
    row->addWidget(switches, 0, Qt::AlignLeft);
    // The switches hug the left edge, while the result limit takes the rest of the line and sits
    // at its right end.
    row->addWidget(m_resultLimit, 1, Qt::AlignRight);
    layout->addWidget(options);
    layout->addStretch(1);
    return panel;
}

QWidget *AddBookPage::buildFieldsArea()
{
    auto *area = new QWidget(m_fieldStack);
    area->setObjectName(QStringLiteral("Panel_dummy_AddBook_03"));
    auto *outer = new QHBoxLayout(area);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(8);

    // The form scrolls inside its own area, so the cover panel beside it stays fixed while the
    // fields scroll.
    auto *scroll = new QScrollArea(area);
    scroll->setObjectName(QStringLiteral("ScrollBox_addbook"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto *form = new QFrame(scroll);
    form->setObjectName(QStringLiteral("Panel_dummy_AddBook_form"));
    form->setProperty("kavuRole", QStringLiteral("group"));
    auto *grid = new QGridLayout(form);
    grid->setContentsMargins(10, 8, 10, 8);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(6);
    scroll->setWidget(form);
    // The page watches the form's events through its eventFilter.
    form->installEventFilter(this);

    // Right-aligned captions, created under form, placed in the grid by their object names.
    auto fieldCaption = [form](const QString &name) {
        auto *label = new QLabel(form);
        label->setObjectName(name);
        label->setProperty("kavuRole", QStringLiteral("field"));
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return label;
    };
    auto edit = [form](const QString &name) {
        auto *e = new TWUF_WatermarkEdit(form);
        e->setObjectName(name);
        return e;
    };
    // Puts a reference list and its add button in one cell; the list takes the width, the button
    // keeps its size.
    auto withAdd = [form](QComboBox *box, QPushButton *add) {
        auto *holder = new QWidget(form);
        auto *h = new QHBoxLayout(holder);
        h->setContentsMargins(0, 0, 0, 0);
        h->setSpacing(3);
        h->addWidget(box, 1);
        h->addWidget(add);
        return holder;
    };

    m_title = edit(QStringLiteral("WUF_WatermarkEdit_addbook_title"));
    // The four reference lists are created empty here and filled elsewhere.
    m_author = lookupList(QStringLiteral("DBLookupComboBox_addbook_author"), QString(), form);
    m_publisher = lookupList(QStringLiteral("DBLookupComboBox_AddBook_Publisher"), QString(), form);
    m_date = edit(QStringLiteral("WUF_WatermarkEdit_addbook_publishdate"));
    m_price = edit(QStringLiteral("WUF_WatermarkEdit_addbook_price"));
    m_isbn10 = edit(QStringLiteral("WUF_WatermarkEdit_addbook_isbn10"));
    m_isbn13 = edit(QStringLiteral("WUF_WatermarkEdit_addbook_isbn13"));
    m_regal = lookupList(QStringLiteral("DBLookupComboBox_addbook_regal"), QString(), form);
    m_regalfach = lookupList(QStringLiteral("DBLookupComboBox_addbook_regalfach"), QString(), form);

    auto *addAuthor =
        panelButton(QStringLiteral("Panel_addbook_addauthor_db"), form, QStringLiteral("small"));
    auto *addPublisher =
        panelButton(QStringLiteral("Panel_addbook_addpublisher_db"), form, QStringLiteral("small"));
    auto *addRegal = panelButton(QStringLiteral("Panel_addbook_addregal_db"), form, QStringLiteral("small"));
    auto *addRegalfach =
        panelButton(QStringLiteral("Panel_addbook_addregalfach_db"), form, QStringLiteral("small"));
    connect(addAuthor, &QPushButton::clicked, this, &AddBookPage::Panel_addbook_addauthor_dbClick);
    connect(addPublisher, &QPushButton::clicked, this, &AddBookPage::Panel_addbook_addpublisher_dbClick);
    connect(addRegal, &QPushButton::clicked, this, &AddBookPage::Panel_addbook_addregal_dbClick);
    connect(addRegalfach, &QPushButton::clicked, this, &AddBookPage::Panel_addbook_addregalfach_dbClick);

    // Left block: what the book is; right block: where it stands and its numbers.
    grid->addWidget(fieldCaption(QStringLiteral("Panel_addbook_caption_title")), 0, 0);
    // The title spans columns 1 to 4, across both blocks and the gap column.
    grid->addWidget(m_title, 0, 1, 1, 4);
    grid->addWidget(fieldCaption(QStringLiteral("Panel_addbook_caption_author")), 1, 0);
    grid->addWidget(withAdd(m_author, addAuthor), 1, 1);
    grid->addWidget(fieldCaption(QStringLiteral("Panel_addbook_caption_publisher")), 2, 0);
    grid->addWidget(withAdd(m_publisher, addPublisher), 2, 1);
    grid->addWidget(fieldCaption(QStringLiteral("Panel_addbook_caption_publishdate")), 3, 0);
    grid->addWidget(m_date, 3, 1);
    grid->addWidget(fieldCaption(QStringLiteral("Panel_addbook_caption_price")), 4, 0);
    grid->addWidget(m_price, 4, 1);

    // Captions go in column 3 and fields in column 4, with column 2 held at least 6 pixels wide as
    // a gap.
    grid->addWidget(fieldCaption(QStringLiteral("Panel_addbook_caption_isbn10")), 1, 3);
    grid->addWidget(m_isbn10, 1, 4);
    grid->addWidget(fieldCaption(QStringLiteral("Panel_addbook_caption_isbn13")), 2, 3);
    grid->addWidget(m_isbn13, 2, 4);
    grid->addWidget(fieldCaption(QStringLiteral("Panel_addbook_caption_regal")), 3, 3);
    grid->addWidget(withAdd(m_regal, addRegal), 3, 4);
    grid->addWidget(fieldCaption(QStringLiteral("Panel_addbook_caption_regalfach")), 4, 3);
    grid->addWidget(withAdd(m_regalfach, addRegalfach), 4, 4);
    grid->setColumnStretch(1, 1);
    grid->setColumnMinimumWidth(2, 6);
    // Columns 1 and 4 share spare width equally, so both field blocks grow together.
    grid->setColumnStretch(4, 1);

    // Description and links beside the fields.
    m_memo = new QPlainTextEdit(form);
    m_memo->setObjectName(QStringLiteral("Memo_addbook"));
    // Tab walks on through the page instead of landing in the description text.
    m_memo->setTabChangesFocus(true);
    m_memo->setMinimumHeight(60);
    // The description fills rows 0 to 6 and columns 5 to 7, to the right of both blocks.
    grid->addWidget(m_memo, 0, 5, 7, 3);

    // Each link has a caption name, a button name, a label name and a standard icon; the order
    // epub, pdf, web reader, preview is the order of m_linkLabels.
    const struct
    {
        const char *caption;
        const char *image;
        const char *label;
        QStyle::StandardPixmap icon;
    } links[] = {
        {"Panel_addbook_caption_downloadLink_epub", "Image_downloadLink_epub",
         "Label_addbook_downloadLink_epub", QStyle::SP_ArrowDown},
        {"Panel_addbook_caption_downloadLink_pdf", "Image_downloadLink_pdf", "Label_addbook_downloadLink_pdf",
         QStyle::SP_FileIcon},
        {"Panel_addbook_caption_webReaderLink", "Image_webreaderLink", "Label_addbook_webReaderLink",
         QStyle::SP_DesktopIcon},
        {"Panel_addbook_caption_PreviewLink", "Image_addbook_caption_PreviewLink",
         "Label_addbook_PreviewLink", QStyle::SP_FileDialogContentsView},
    };
    auto *linkBox = new QWidget(form);
    linkBox->setObjectName(QStringLiteral("Panel_dummy_AddBook_links"));
    auto *linkGrid = new QGridLayout(linkBox);
    linkGrid->setContentsMargins(0, 0, 0, 0);
    linkGrid->setHorizontalSpacing(4);
    linkGrid->setVerticalSpacing(1);
    for (int i = 0; i < 4; ++i) {
        auto *caption = fieldCaption(QString::fromLatin1(links[i].caption));
        // fieldCaption creates its label under form, so the link captions are moved into linkBox.
        caption->setParent(linkBox);
        auto *image = new QToolButton(linkBox);
        image->setObjectName(QString::fromLatin1(links[i].image));
        image->setIcon(style()->standardIcon(links[i].icon));
        image->setCursor(Qt::PointingHandCursor);
        image->setAutoRaise(true);
        auto *label = new ElidedLabel(linkBox);
        label->setObjectName(QString::fromLatin1(links[i].label));
        // The label text cannot be selected or clicked; the address opens only through the icon
        // button beside it.
        label->setTextInteractionFlags(Qt::NoTextInteraction);
        m_linkLabels.append(label);
        // Each link takes three columns (caption, icon, text), two links per row: i = 3 lands in
        // row 1, columns 3 to 5.
        linkGrid->addWidget(caption, i / 2, (i % 2) * 3);
        linkGrid->addWidget(image, i / 2, (i % 2) * 3 + 1);
        linkGrid->addWidget(label, i / 2, (i % 2) * 3 + 2);
        // The lambda holds the label of this iteration, so each button passes its own address
        // label to linkClick.
        connect(image, &QToolButton::clicked, this, [this, label] { linkClick(label); });
    }
    // Only the two text columns take spare width, so captions and icons keep their natural size.
    linkGrid->setColumnStretch(2, 1);
    linkGrid->setColumnStretch(5, 1);
    // The link block sits under the two field blocks, in columns 0 to 4, leaving the description
    // beside it.
    grid->addWidget(linkBox, 5, 0, 1, 5);
    // Column 5 has stretch 2 against 1 for each field column, so of 300 spare pixels about 150 go
    // to the description and about 75 to each field block.
    grid->setColumnStretch(5, 2);
    // Row 6 soaks up spare height, so the fields and links stay at the top of the form.
    grid->setRowStretch(6, 1);

    outer->addWidget(scroll, 1);
    m_coverPanel = buildCoverPanel();
    outer->addWidget(m_coverPanel);
    return area;
}

QWidget *AddBookPage::buildCoverPanel()
{
    auto *panel = new QFrame(m_fieldStack);
    panel->setObjectName(QStringLiteral("Panel_addbook_image"));
    panel->setProperty("kavuRole", QStringLiteral("group"));
    // A fixed width keeps the cover column the same size however wide the window is.
    panel->setFixedWidth(kCoverWidth);
    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(1);
    auto *image = new CoverLabel(panel);
    image->setObjectName(QStringLiteral("Image_addbook"));
    image->setAlignment(Qt::AlignCenter);
    image->setMinimumHeight(60);
    image->setCursor(Qt::PointingHandCursor);
    // Clicking the cover toggles between the normal and the enlarged cover.
    image->onClick = [this] { Image_addbookClick(); };
    m_image = image;
    // Stretch 1 gives the picture all the height the three buttons below it leave.
    layout->addWidget(m_image, 1);
    layout->addSpacing(4);
    m_imageAddEdit = panelButton(QStringLiteral("Panel_addbook_image_addedit"), panel);
    m_imageRemove = panelButton(QStringLiteral("Panel_addbook_image_remove"), panel);
    m_imageDownload = panelButton(QStringLiteral("Panel_addbook_image_download"), panel);
    layout->addWidget(m_imageAddEdit);
    layout->addWidget(m_imageRemove);
    layout->addWidget(m_imageDownload);
    connect(m_imageAddEdit, &QPushButton::clicked, this, &AddBookPage::Panel_addbook_image_addeditClick);
    connect(m_imageRemove, &QPushButton::clicked, this, &AddBookPage::Panel_addbook_image_removeClick);
    connect(m_imageDownload, &QPushButton::clicked, this, &AddBookPage::Panel_addbook_image_downloadClick);
    return panel;
}
