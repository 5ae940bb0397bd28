/*
 * The books page: a filter panel above the book grid on the left and the detail panel on the
 * right, all driven by the books table of the table registry. The table holds the current book. A
 * grid move sets the table's record (gridCurrentChanged), and the table's afterScroll and every
 * model reset call ABSTable_AfterScroll_KavuData. That handler puts the grid back on the table's
 * record, rebuilds the detail lines and updates the host bar's counter and buttons; m_syncing
 * keeps the two directions from feeding each other. Filter controls write to SetupData, and
 * ApplyBookFilter reads only SetupData. Host signals bind the tables when a database opens and
 * re-apply captions, detail layout and the filter on request.
 */
#include "pages/catalogue/bookspage.h"

#include "base/appstate.h"
#include "ui/booklistbar.h"
#include "base/kavucolor.h"
#include "ui/kavupage.h"
#include "ui/settingsbinding.h"
#include "features/catalogue/bookfilter.h"
#include "features/lending/borrow.h"
#include "pages/catalogue/detailpanel.h"
#include "db/booktablemodel.h"
#include "db/database.h"
#include "db/kavutable.h"
#include "settings/langtable.h"
#include "ui/dialogseam.h"
#include "ui/formutils.h"
#include "ui/messagebox.h"
#include "ui/twuf_autosizecheckbox.h"
#include "ui/twuf_htmllabel.h"
#include "ui/twuf_imagelabel.h"
#include "ui/twuf_watermarkedit.h"
#include "ui/textutils.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QTableView>
#include <QTimer>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// Delphi's "%s" in a language text, filled with one value.
QString formatOne(const QString &format, const QString &value)
{
    // Only the first "%s" is replaced, and value is inserted as it is. With no "%s" the format
    // comes back unchanged. Example: "Delete %s?" with "Dune" gives "Delete Dune?".
    QString text = format;
    const int at = text.indexOf(QLatin1String("%s"));
    if (at < 0)
        return text;
    return text.replace(at, 2, value);
}

const char *const kFilterOptionNames[] = {"CheckBox_books_filter_bigsmall", "CheckBox_books_filter_wholeword",
                                          "CheckBox_books_filter_name",     "CheckBox_books_filter_publisher",
                                          "CheckBox_books_filter_borrow",   "CheckBox_books_filter_author"};

} // namespace

// With a null form the page gets no list bar, no navigation hooks and no host signals, only its
// own widgets.
BooksPage::BooksPage(TKavuPageHost *form) : TKavuPage(QStringLiteral("TabSheet_books"), form)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Adding the host's bar to this layout makes the page its parent widget.
    if (form)
        layout->addWidget(form->bookListBar());

    auto *content = new QWidget(this);
    content->setObjectName(QStringLiteral("Panel_dummy_books_content"));
    auto *contentLayout = new QHBoxLayout(content);
    contentLayout->setContentsMargins(8, 6, 8, 8);
    contentLayout->setSpacing(0);
    layout->addWidget(content, 1);

    m_main = new QFrame(content);
    m_main->setObjectName(QStringLiteral("Panel_dummy_books_main"));
    auto *mainLayout = new QVBoxLayout(m_main);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    mainLayout->setSpacing(6);
    // buildFilterPanel and buildGrid create m_filterPanel and m_grid, so each must run before the
    // addWidget that follows it.
    buildFilterPanel(m_main);
    mainLayout->addWidget(m_filterPanel);
    buildGrid(m_main);
    mainLayout->addWidget(m_grid, 1);
    contentLayout->addWidget(m_main, 1);

    // The panel starts hidden. While its large cover is on, the whole list side is hidden so the
    // cover has the row; when the cover returns to normal, focus goes back to the grid.
    m_detail = new TDetailPanel(content);
    m_detail->hide();
    contentLayout->addWidget(m_detail);
    connect(m_detail, &TDetailPanel::largeCoverChanged, this, [this](bool large) {
        m_main->setVisible(!large);
        if (!large)
            m_grid->setFocus();
    });

    // Must run before the filter label can be right-clicked, since that handler pops up
    // m_filterMenu.
    buildMenus();

    m_filterDelay = new QTimer(this);
    m_filterDelay->setSingleShot(true);
    // With an interval of 0, WUF_WatermarkEdit_books_filterChange filters at once and never starts
    // this timer. A positive interval would wait for typing to pause and then filter through
    // filterTextSettled.
    m_filterDelay->setInterval(0);
    connect(m_filterDelay, &QTimer::timeout, this, &BooksPage::filterTextSettled);

    if (form) {
        TBookListBar *bar = form->bookListBar();
        // Both the click and the double-click signal lead to the same move, so a double click also
        // moves.
        for (const char *name : {"WUF_ImageLabel_Nav_GoFirst", "WUF_ImageLabel_Nav_GoPrev10",
                                 "WUF_ImageLabel_Nav_GoNext10", "WUF_ImageLabel_Nav_GoLast"}) {
            if (TWUF_ImageLabel *label = bar->label(QString::fromLatin1(name))) {
                connect(label, &TWUF_ImageLabel::clicked, this, [this, label] { Image_Nav_Go_Click(label); });
                connect(label, &TWUF_ImageLabel::doubleClicked, this,
                        [this, label] { Image_Nav_Go_Click(label); });
            }
        }
        if (TWUF_ImageLabel *filter = bar->label(QStringLiteral("WUF_ImageLabel_Nav_Filter_Show"))) {
            connect(filter, &TWUF_ImageLabel::clicked, this, [this, filter] { Nav_FilterClick(filter); });
            // A right click on the filter button opens the filter menu at the pointer.
            filter->setContextMenuPolicy(Qt::CustomContextMenu);
            connect(filter, &QWidget::customContextMenuRequested, this,
                    [this, filter](const QPoint &pos) { m_filterMenu->popup(filter->mapToGlobal(pos)); });
        }
        connect(form, &TKavuPageHost::detailDrawingStyleRequested, m_detail,
                &TDetailPanel::applyDrawingStyle);
        connect(form, &TKavuPageHost::databaseOpened, this, &BooksPage::bindTables);
        connect(form, &TKavuPageHost::gridCaptionsRequested, this, &BooksPage::SetGridCaptions);
        // Layout comes first, then the lines are built into it.
        connect(form, &TKavuPageHost::detailPanelRequested, this, [this] {
            m_detail->LayoutDetailPanel();
            m_detail->BuildDetailLines();
        });
        connect(form, &TKavuPageHost::bookFilterRequested, this, [this] {
            // The panel follows its stored switch from the start, not only after the first click.
            showFilterPanel(SetupData.MainForm.CheckBox_Nav_Filter_Show);
            ApplyBookFilter();
        });
    }
}

// The panel holds, in order, the description, a divider, and a column with the filter edit and
// switch on top and two rows of option boxes below. applyProportionalLayout hides the divider as
// the layout's item 1, so this order must stay.
void BooksPage::buildFilterPanel(QWidget *parent)
{
    m_filterPanel = new QFrame(parent);
    m_filterPanel->setObjectName(QStringLiteral("Panel_dummy_books_filter"));
    m_filterPanel->setFrameShape(QFrame::StyledPanel);
    m_filterPanel->hide();
    auto *layout = new QHBoxLayout(m_filterPanel);
    layout->setContentsMargins(12, 8, 12, 8);
    layout->setSpacing(16);

    // The description keeps its own line breaks; it reads as a quiet hint beside the controls.
    auto *description = new TWUF_HTMLLabel(m_filterPanel);
    description->setObjectName(QStringLiteral("WUF_HTMLLabel_books_filter_description"));
    description->setTextAlignment(TWUF_HTMLLabel::taLeft);
    description->setTextvAlignment(TWUF_HTMLLabel::tvaMiddle);
    description->setHTMLText(QString());
    description->setFont(QApplication::font());
    description->setFontColor(QColor(0x4A, 0x55, 0x60));
    description->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    layout->addWidget(description, 0, Qt::AlignVCenter);

    auto *divider = new QFrame(m_filterPanel);
    divider->setFrameShape(QFrame::VLine);
    divider->setFrameShadow(QFrame::Sunken);
    layout->addWidget(divider);

    auto *right = new QWidget(m_filterPanel);
    auto *column = new QVBoxLayout(right);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);

    auto *top = new QHBoxLayout;
    top->setSpacing(12);
    m_filterEdit = new TWUF_WatermarkEdit(right);
    m_filterEdit->setObjectName(QStringLiteral("WUF_WatermarkEdit_books_filter"));
    m_filterEdit->setWatermark(QStringLiteral("..."));
    m_filterEdit->setClearButtonEnabled(true);
    m_filterEdit->setMinimumWidth(180);
    // While the filter cannot act (switched off, or no field ticked) the field says so.
    m_filterOffMark = m_filterEdit->addAction(style()->standardIcon(QStyle::SP_MessageBoxInformation),
                                              QLineEdit::TrailingPosition);
    m_filterOffMark->setObjectName(QStringLiteral("Action_books_filter_off"));
    top->addWidget(m_filterEdit, 1);
    connect(m_filterEdit, &QLineEdit::textChanged, this, &BooksPage::WUF_WatermarkEdit_books_filterChange);
    auto *enabled = new TWUF_AutoSizeCheckBox(right);
    enabled->setObjectName(QStringLiteral("CheckBox_books_Filter_Enabled"));
    top->addWidget(enabled);
    // The switch and every option box share one handler, which reads all states back from the
    // window.
    connect(enabled, &QCheckBox::clicked, this, &BooksPage::CheckBox_books_filter_Click);
    column->addLayout(top);

    // Which data is searched on one line, how the text is compared on the next.
    const QList<QList<const char *>> rows = {
        {"CheckBox_books_filter_name", "CheckBox_books_filter_author", "CheckBox_books_filter_publisher",
         "CheckBox_books_filter_borrow"},
        {"CheckBox_books_filter_bigsmall", "CheckBox_books_filter_wholeword"}};
    for (const QList<const char *> &names : rows) {
        auto *options = new QWidget(right);
        auto *optionLayout = new QHBoxLayout(options);
        optionLayout->setContentsMargins(0, 0, 0, 0);
        optionLayout->setSpacing(16);
        for (const char *name : names) {
            auto *box = new TWUF_AutoSizeCheckBox(options);
            box->setObjectName(QString::fromLatin1(name));
            optionLayout->addWidget(box);
            connect(box, &QCheckBox::clicked, this, &BooksPage::CheckBox_books_filter_Click);
            // Only the option boxes are tracked here, not the switch, so fitFilterBoxes never
            // resizes the switch.
            m_filterBoxes << box;
        }
        optionLayout->addStretch(1);
        // The row's own events reach eventFilter, which recognises such a row by its grandparent
        // being m_filterPanel and refits the boxes when the row lays out or shows.
        options->installEventFilter(this);
        column->addWidget(options);
    }
    layout->addWidget(right, 1, Qt::AlignVCenter);
}

void BooksPage::fitFilterBoxes()
{
    // The window fixes these boxes to their caption's width once; a caption set later (built-in
    // texts, another language) would be cut, so the width follows the caption.
    for (QCheckBox *box : std::as_const(m_filterBoxes)) {
        // Only boxes held at a fixed width (minimum equals maximum) are touched; a box left free
        // to size itself keeps its layout size.
        if (box->minimumWidth() != box->maximumWidth())
            continue;
        const int wanted = CheckBoxCaptionWidth(box);
        if (box->minimumWidth() != wanted)
            box->setFixedWidth(wanted);
    }
}

// A read-only grid where one cell is current. The table's record follows the current cell's row,
// not a row selection.
void BooksPage::buildGrid(QWidget *parent)
{
    m_grid = new QTableView(parent);
    m_grid->setObjectName(QStringLiteral("DBGrid_KavuData"));
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectItems);
    m_grid->setTabKeyNavigation(true);
    m_grid->setShowGrid(true);
    m_grid->setWordWrap(false);
    m_grid->setCornerButtonEnabled(false);
    // No context-menu event reaches the grid; eventFilter opens m_gridMenu on the viewport's
    // right-button release instead.
    m_grid->setContextMenuPolicy(Qt::PreventContextMenu);
    m_grid->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_grid->setItemDelegate(new TBookGridDelegate(m_grid));
    // The custom vertical header draws the current-row arrow; syncGridToTable tells it which row
    // that is.
    m_indicator = new TBookGridIndicator(m_grid);
    m_grid->setVerticalHeader(m_indicator);
    m_grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    m_grid->horizontalHeader()->setHighlightSections(false);
    m_grid->horizontalHeader()->setStretchLastSection(true);
    m_grid->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The viewport filter lets eventFilter take right-button events before the view moves its
    // current cell.
    m_grid->viewport()->installEventFilter(this);
}

// Builds two menus. The grid menu starts with a disabled head item that is filled with the current
// book's title just before each showing. The filter menu holds checkable items, each tied to a
// filter box by name.
void BooksPage::buildMenus()
{
    m_gridMenu = new QMenu(this);
    m_gridMenu->setObjectName(QStringLiteral("PopupMenu_DBGrid_KavuData"));
    QAction *head = m_gridMenu->addAction(QString());
    head->setObjectName(QStringLiteral("MenuItem_Head_KavuData"));
    head->setEnabled(false);
    m_gridMenu->addSeparator();
    QAction *borrow = m_gridMenu->addAction(QString());
    borrow->setObjectName(QStringLiteral("MenuItem_DBGrid_KavuData_borrow"));
    QAction *edit = m_gridMenu->addAction(QString());
    edit->setObjectName(QStringLiteral("MenuItem_DBGrid_KavuData_edit"));
    m_gridMenu->addSeparator();
    QAction *remove = m_gridMenu->addAction(QString());
    remove->setObjectName(QStringLiteral("MenuItem_DBGrid_KavuData_delete"));
    connect(m_gridMenu, &QMenu::aboutToShow, this, [this, head] {
        KavuTable *table = books();
        // recNo() above 0 means there is a current book; otherwise the head gets an empty title.
        const QString title = table && table->recNo() > 0 ? table->value(BC_book_name).toString() : QString();
        head->setText(formatOne(GetLangString(QStringLiteral("sMenuItem_Head_KavuData")), title));
    });
    connect(borrow, &QAction::triggered, this, [this] {
        // Borrow and edit go through the host's navigation handler with the matching button, so
        // they act like a click on it. The borrow button is found on the bar, the edit button
        // anywhere in the form.
        if (TKavuPageHost *f = form())
            f->Nav_Main_Click(f->bookListBar()->label(QStringLiteral("WUF_ImageLabel_Nav_Borrow")));
    });
    connect(edit, &QAction::triggered, this, [this] {
        if (TKavuPageHost *f = form())
            f->Nav_Main_Click(f->findChild<TWUF_ImageLabel *>(QStringLiteral("WUF_ImageLabel_Nav_BookEdit")));
    });
    connect(remove, &QAction::triggered, this, [this] { DeleteBook(); });

    m_filterMenu = new QMenu(this);
    m_filterMenu->setObjectName(QStringLiteral("PopupMenu_nav_books_filter"));
    QAction *filterHead = m_filterMenu->addAction(QString());
    filterHead->setObjectName(QStringLiteral("MenuItem_Head_Filter"));
    filterHead->setEnabled(false);
    m_filterMenu->addSeparator();
    // Each item is checkable; MenuItem_nav_books_filter_Click maps it to its filter box by object
    // name.
    for (const char *name : {"MenuItem_books_filter_name", "MenuItem_books_filter_autor",
                             "MenuItem_books_filter_borrow", "MenuItem_books_filter_publisher"}) {
        QAction *item = m_filterMenu->addAction(QString());
        item->setObjectName(QString::fromLatin1(name));
        item->setCheckable(true);
        connect(item, &QAction::triggered, this, [this, item] { MenuItem_nav_books_filter_Click(item); });
    }
}

void BooksPage::formCreate()
{
    // The connection's context object is m_detail, so it goes away when the panel is destroyed.
    if (TKavuPageHost *f = form()) {
        if (auto *showDetail =
                f->findChild<TWUF_ImageLabel *>(QStringLiteral("WUF_ImageLabel_Nav_ShowDetail")))
            connect(showDetail, &TWUF_ImageLabel::clicked, m_detail,
                    [this, showDetail] { m_detail->Nav_ShowDetailClick(showDetail); });
    }
    m_filterPanel->hide();
    m_detail->hide();
    m_detail->hookResizeTimer();
    // Filter check boxes exactly as wide as their mark and caption; the cover edit button waits
    // for a cover.
    for (QCheckBox *box : m_filterPanel->findChildren<QCheckBox *>()) {
        // startsWith is case-sensitive, so CheckBox_books_Filter_Enabled (capital F) is not fixed
        // here and only the option boxes are.
        if (box->objectName().startsWith(QLatin1String("CheckBox_books_filter_")))
            box->setFixedWidth(CheckBoxCaptionWidth(box));
    }
    // The page is searched for the holder by name, and it is hidden only if it exists.
    if (auto *coverEdit = findChild<QWidget *>(QStringLiteral("Panel_Holder_003_Image_Edit")))
        coverEdit->hide();
    applyGridLook();
}

void BooksPage::pageShow()
{
    // When the large cover hides the list, focus is left where it is.
    if (m_grid->isVisible())
        m_grid->setFocus();
}

// InitTableRegistry runs on every call before the books entry is read. The pointer may be null,
// and every caller in this page checks it.
KavuTable *BooksPage::books() const
{
    InitTableRegistry();
    return MyABS_Tables.atable_construct[KT_Books].Table;
}

void BooksPage::bindTables()
{
    KavuTable *table = books();
    // No table, or the same table again, does nothing, so repeated databaseOpened signals add no
    // duplicate connections.
    if (!table || table == m_boundBooks)
        return;
    m_boundBooks = table;
    // Deleting the old model also drops the modelReset connections made to it.
    delete m_model;
    m_model = new BookTableModel(this);
    m_grid->setModel(m_model);
    // selectionModel() belongs to the model just set, so this connection has to be made again
    // after each setModel.
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &current) { gridCurrentChanged(current); });
    connect(table, &KavuTable::afterScroll, this, &BooksPage::ABSTable_AfterScroll_KavuData);
    connect(m_model, &QAbstractItemModel::modelReset, this, &BooksPage::DataSource_DataChange);
    // A reset (a book written, the list reloaded) loses the grid's current row: it follows the
    // table's current book again, which after saving is the new book.
    connect(m_model, &QAbstractItemModel::modelReset, this, &BooksPage::ABSTable_AfterScroll_KavuData);
    // Sets column visibility, widths, the look and the current row for the new model at once.
    ABSTable_AfterOpen_KavuData();
}

void BooksPage::ABSTable_AfterOpen_KavuData()
{
    const QList<int> widths = GridWidths(KT_Books);
    // A stored width below 1 hides the column. QList::value gives 0 for a missing entry, so a
    // column without a stored width is hidden too.
    for (int c = 0; c < BC_Count; ++c)
        m_grid->setColumnHidden(c, widths.value(c) < 1);
    DataSource_DataChange();
    applyGridLook();
    ABSTable_AfterScroll_KavuData();
}

void BooksPage::SetGridCaptions()
{
    if (!m_model)
        return;
    QStringList titles;
    for (const QString &key : GridCaptionKeys(KT_Books)) {
        const QString text = GetLangString(key);
        // A key whose text is empty shows as the key itself, so no header is ever blank.
        titles << (text.isEmpty() ? key : text);
    }
    m_model->setHeaderTexts(titles);
    DataSource_DataChange();
    // After a language change the counter and the detail lines carry texts of the old language.
    if (!StartupRunning)
        ABSTable_AfterScroll_KavuData();
}

// Gives each visible column its width. With auto size on, that is the field name's width in the
// form's font plus 20; otherwise it is the stored width plus 20 (a stored 80 gives 100). Auto size
// measures the field name, not the data in the column. Hidden columns keep their width.
void BooksPage::DataSource_DataChange()
{
    if (!m_model)
        return;
    const QStringList names = MyABS_Tables.atable_construct[KT_Books].FieldNames;
    const QList<int> widths = GridWidths(KT_Books);
    const QFontMetrics metrics(form() ? form()->font() : font());
    for (int c = 0; c < BC_Count; ++c) {
        if (m_grid->isColumnHidden(c))
            continue;
        const int width =
            20 + (SetupData.FontColor.CheckBox_Setup_AutoSizeWidth ? metrics.horizontalAdvance(names.value(c))
                                                                   : widths.value(c));
        if (m_grid->columnWidth(c) != width)
            m_grid->setColumnWidth(c, width);
    }
}

// The largest Size among the eight column fonts. It is 0 when all of them are 0, and applyGridLook
// then leaves the grid's font as it is.
int BooksPage::MaxGridFontSize()
{
    int size = 0;
    for (const GridStyle &style : kGridStyles)
        size = qMax(size, (SetupData.FontColor.*(style.font)).Size);
    return size;
}

void BooksPage::applyGridLook()
{
    const int size = MaxGridFontSize();
    QFont gridFont = m_grid->font();
    if (size > 0 && gridFont.pointSize() != size) {
        gridFont.setPointSize(size);
        m_grid->setFont(gridFont);
    }
    // Row height is the tallest line of the grid font and every column font, plus 6: fonts 15 px
    // and 19 px tall give rows of 25 px.
    int height = QFontMetrics(gridFont).height();
    for (const GridStyle &style : kGridStyles)
        height = qMax(height, QFontMetrics((SetupData.FontColor.*(style.font)).toQFont()).height());
    m_indicator->setDefaultSectionSize(height + 6);
    // The minimum is raised too, because a minimum section size above the default would keep rows
    // taller.
    m_indicator->setMinimumSectionSize(height + 6);

    const bool colours = SetupData.FontColor.CheckBox_Setup_DrawColor;
    // The header is styled only with colours on; the empty sheet returns it to the platform look.
    m_grid->horizontalHeader()->setStyleSheet(
        colours ? QStringLiteral(
                      "QHeaderView::section { background: %1; border: none; border-right: 1px solid #d5dbd6;"
                      " border-bottom: 1px solid #d5dbd6; padding: 3px 4px; }")
                      .arg(kavuColor(kTitleColour).name())
                : QString());
    // Makes the delegate repaint every cell with the new fonts and colours.
    m_grid->viewport()->update();
}

// Does nothing during startup or without a table. It copies the filter settings from SetupData
// into TBookFilterOptions and hands them to BookFilter::apply together with the author and
// publisher tables.
void BooksPage::ApplyBookFilter()
{
    if (StartupRunning)
        return;
    KavuTable *table = books();
    if (!table)
        return;
    const TSetupData_MainForm &m = SetupData.MainForm;
    TBookFilterOptions options;
    options.Edit_books_filter = m.Edit_books_filter;
    options.CheckBox_books_filter_bigsmall = m.CheckBox_books_filter_bigsmall;
    options.CheckBox_books_filter_wholeword = m.CheckBox_books_filter_wholeword;
    options.CheckBox_books_filter_name = m.CheckBox_books_filter_name;
    options.CheckBox_books_filter_author = m.CheckBox_books_filter_author;
    options.CheckBox_books_filter_borrow = m.CheckBox_books_filter_borrow;
    options.CheckBox_books_filter_publisher = m.CheckBox_books_filter_publisher;
    // The filter acts only when it is switched on and at least one field box is ticked; case and
    // whole word alone search nothing. For example, switched on with no field ticked, the edit
    // shows the off mark.
    const bool acting = m.CheckBox_books_Filter_Enabled &&
                        (options.CheckBox_books_filter_name || options.CheckBox_books_filter_author ||
                         options.CheckBox_books_filter_borrow || options.CheckBox_books_filter_publisher);
    m_filterOffMark->setVisible(!acting);
    // The tooltip and text are looked up on every call, so a change of language shows at the next
    // filter.
    m_filterOffMark->setToolTip(GetLangString(QStringLiteral("sKavu_Filter_Off")));
    m_filterOffMark->setText(m_filterOffMark->toolTip());
    // Typing never waits for a large catalogue: the list follows when the scan is done.
    BookFilter::apply(*table, m.CheckBox_books_Filter_Enabled, options,
                      MyABS_Tables.atable_construct[KT_Authors].Table,
                      MyABS_Tables.atable_construct[KT_Publishers].Table, true);
}

void BooksPage::WUF_WatermarkEdit_books_filterChange()
{
    if (StartupRunning)
        return;
    // Stored first, because ApplyBookFilter reads the text from SetupData, not from the edit.
    SetupData.MainForm.Edit_books_filter = m_filterEdit->text();
    if (m_filterDelay->interval() <= 0)
        ApplyBookFilter();
    else
        m_filterDelay->start();
}

void BooksPage::filterTextSettled()
{
    ApplyBookFilter();
}

void BooksPage::CheckBox_books_filter_Click()
{
    if (StartupRunning)
        return;
    // setupVCLGet copies the window's controls into SetupData so the new box state reaches the
    // filter. The null sender tells Nav_FilterClick not to flip the show box or move focus.
    setupVCLGet(SetupData, window());
    Nav_FilterClick(nullptr);
    ABSTable_AfterScroll_KavuData();
}

void BooksPage::Nav_FilterClick(QObject *sender)
{
    QWidget *win = window();
    auto *show = win->findChild<QCheckBox *>(QStringLiteral("CheckBox_Nav_Filter_Show"));
    auto *label = win->findChild<TWUF_ImageLabel *>(QStringLiteral("WUF_ImageLabel_Nav_Filter_Show"));
    // Only a click on the bar's filter label flips the show box. The blocker keeps that change
    // from firing the box's own signals, so the panel is handled once, below.
    if (sender && label && sender == label && show) {
        const QSignalBlocker block(show);
        show->setChecked(!show->isChecked());
    }
    // The panel follows the value read back from the window, not the label click itself.
    setupVCLGet(SetupData, win);
    const bool on = SetupData.MainForm.CheckBox_Nav_Filter_Show;
    showFilterPanel(on);
    // Focus moves to the edit only when a click opened the panel, not on a call with a null
    // sender.
    if (on && sender)
        m_filterEdit->setFocus();
    ApplyBookFilter();
}

// Boxes are fitted before the panel shows, so captions are not cut on the first display. When
// hiding, the label returns to its idle look only if the pointer has left it, so the hover look
// doesn't vanish under the mouse.
void BooksPage::showFilterPanel(bool on)
{
    if (on)
        fitFilterBoxes();
    m_filterPanel->setVisible(on);
    auto *label = window()->findChild<TWUF_ImageLabel *>(QStringLiteral("WUF_ImageLabel_Nav_Filter_Show"));
    if (!label)
        return;
    if (on)
        label->ToggleToHover();
    else if (!label->underMouse())
        label->ToggleToLeave();
}

void BooksPage::MenuItem_nav_books_filter_Click(QAction *item)
{
    static const QHash<QString, QString> boxes = {
        {QStringLiteral("MenuItem_books_filter_name"), QStringLiteral("CheckBox_books_filter_name")},
        {QStringLiteral("MenuItem_books_filter_autor"), QStringLiteral("CheckBox_books_filter_author")},
        {QStringLiteral("MenuItem_books_filter_borrow"), QStringLiteral("CheckBox_books_filter_borrow")},
        {QStringLiteral("MenuItem_books_filter_publisher"),
         QStringLiteral("CheckBox_books_filter_publisher")}};
    // An item with no entry in the map finds no box and does nothing.
    auto *box = findChild<QCheckBox *>(boxes.value(item->objectName()));
    if (!box)
        return;
    // setChecked does not emit clicked, so the shared handler is called directly, and only when
    // the box actually changes.
    if (box->isChecked() != item->isChecked()) {
        box->setChecked(item->isChecked());
        CheckBox_books_filter_Click();
    }
}

void BooksPage::gridCurrentChanged(const QModelIndex &current)
{
    KavuTable *table = books();
    // Grid rows count from 0 and recNo from 1, so row 4 is record 5. While syncGridToTable moves
    // the grid, m_syncing makes this return, so the table is not moved again in a loop.
    if (m_syncing || !table || !current.isValid())
        return;
    if (current.row() + 1 != table->recNo())
        table->setRecNo(current.row() + 1);
}

// Puts the grid's current cell on the table's record. It keeps the current column if that column
// is visible and otherwise uses the title column.
void BooksPage::syncGridToTable()
{
    KavuTable *table = books();
    if (!m_model || !table)
        return;
    const int row = table->recNo() - 1;
    // The indicator is updated before the early return, so without a current record it loses its
    // arrow too.
    m_indicator->setCurrentRow(row);
    const QModelIndex current = m_grid->currentIndex();
    // A recNo of 0 or less gives a negative row and means there is no record to show.
    if (row < 0 || (current.isValid() && current.row() == row))
        return;
    int column = current.isValid() ? current.column() : BC_book_name;
    if (m_grid->isColumnHidden(column))
        column = BC_book_name;
    m_syncing = true;
    m_grid->selectionModel()->setCurrentIndex(m_model->index(row, column),
                                              QItemSelectionModel::ClearAndSelect);
    // Moving through the list scrolls it up and down only: scrolling a narrow list sideways to
    // show the whole title would hide the number column.
    const int sideways = m_grid->horizontalScrollBar()->value();
    m_grid->scrollTo(m_model->index(row, column));
    m_grid->horizontalScrollBar()->setValue(sideways);
    m_syncing = false;
}

// Runs on every table scroll and model reset, and also after filter clicks and language changes.
// In order, it moves the grid, rebuilds the detail lines, then updates the bar: the counter, the
// edit, borrow and retrieve buttons and the four move buttons.
void BooksPage::ABSTable_AfterScroll_KavuData()
{
    KavuTable *table = books();
    syncGridToTable();
    m_detail->BuildDetailLines();

    TKavuPageHost *f = form();
    if (!f)
        return;
    TBookListBar *bar = f->bookListBar();
    // n is -1 when there is no table; otherwise it is what recNo reports.
    const int n = table ? table->recNo() : -1;
    const int c = table ? table->rowCount() : 0;
    const QString caption = GetLangString(QStringLiteral("sWUF_HTMLLabel_books_count"));
    auto *editLabel = f->findChild<TWUF_ImageLabel *>(QStringLiteral("WUF_ImageLabel_Nav_BookEdit"));
    const bool filtered = table && table->isFiltered();
    // widest is the counter as it reads at the last book, for example 120 of 120 with 120 books.
    const QString widest = BookCounterText(caption, c, c, filtered);
    if (n != -1) {
        if (editLabel)
            editLabel->setEnabled(true);
        bar->setCounterText(BookCounterText(caption, n, c, filtered), widest);
    } else {
        if (editLabel)
            editLabel->setEnabled(false);
        // A filter that hides every book still shows its red count, so the empty list is explained.
        bar->setCounterText(BookCounterText(caption, 0, 0, filtered), widest);
    }

    // Lending needs a book.
    if (TWUF_ImageLabel *borrow = bar->label(QStringLiteral("WUF_ImageLabel_Nav_Borrow")))
        borrow->setEnabled(n != -1);

    const bool hoverNavigation = SetupData.General.CheckBox_Setup_HoverNavigation;
    if (TWUF_ImageLabel *retrieve = bar->label(QStringLiteral("WUF_ImageLabel_Nav_Retrieve"))) {
        QLabel *captionLabel = retrieve->SubLabel();
        // The caption is reset to plain first, so the bold green look of a lent book doesn't carry
        // over to the next one.
        QFont plain = captionLabel->font();
        plain.setBold(false);
        plain.setItalic(false);
        plain.setUnderline(false);
        plain.setStrikeOut(false);
        captionLabel->setFont(plain);
        captionLabel->setStyleSheet(QString());
        TBorrowStatus status;
        // Without a current book there is nothing to take back.
        bool lent = false;
        if (table && ReadBorrowStatus(status))
            lent = !status.aBorrowTo.isEmpty() || status.aValidDate;
        retrieve->setEnabled(lent);
        if (lent) {
            QFont bold = plain;
            bold.setBold(true);
            captionLabel->setFont(bold);
            captionLabel->setStyleSheet(QStringLiteral("color: #008000;"));
        }
        // Without hover navigation, the hover look stays on while the book is lent and the idle
        // look shows otherwise.
        if (!hoverNavigation) {
            if (lent)
                retrieve->ToggleToHover();
            else
                retrieve->ToggleToLeave();
        }
    }

    const QList<TWUF_ImageLabel *> moves = {bar->label(QStringLiteral("WUF_ImageLabel_Nav_GoFirst")),
                                            bar->label(QStringLiteral("WUF_ImageLabel_Nav_GoPrev10")),
                                            bar->label(QStringLiteral("WUF_ImageLabel_Nav_GoNext10")),
                                            bar->label(QStringLiteral("WUF_ImageLabel_Nav_GoLast"))};
    // If any of the four move buttons is missing, none of them is changed.
    if (moves.contains(nullptr))
        return;
    auto disable = [](TWUF_ImageLabel *label) {
        label->ToggleToLeave();
        label->setEnabled(false);
    };
    if (c <= 0) {
        // An empty list has nowhere to move.
        for (TWUF_ImageLabel *label : moves)
            disable(label);
        return;
    }
    if (!hoverNavigation) {
        for (TWUF_ImageLabel *label : moves) {
            if (!label->isEnabled())
                label->ToggleToHover();
        }
    }
    for (TWUF_ImageLabel *label : moves)
        label->setEnabled(true);
    // At the first record, or with none, the first and back-10 buttons go off; at the last record
    // the next-10 and last buttons go off. With one book (n = c = 1) all four are off.
    if (n <= 1) {
        disable(moves[0]);
        disable(moves[1]);
    }
    if (n == c) {
        disable(moves[2]);
        disable(moves[3]);
    }
}

// Picks the move by the sender's object name; any other name does nothing. The grid follows
// through the table's afterScroll.
void BooksPage::Image_Nav_Go_Click(QObject *sender)
{
    KavuTable *table = books();
    if (!sender || !table)
        return;
    const QString name = sender->objectName();
    if (name == QLatin1String("WUF_ImageLabel_Nav_GoFirst"))
        table->first();
    else if (name == QLatin1String("WUF_ImageLabel_Nav_GoLast"))
        table->last();
    else if (name == QLatin1String("WUF_ImageLabel_Nav_GoPrev10"))
        table->moveBy(-10);
    else if (name == QLatin1String("WUF_ImageLabel_Nav_GoNext10"))
        table->moveBy(10);
}

// Returns true only when a record was deleted. With LessQuestions on, the "no selection" and "not
// deleted" messages are skipped. With NoQuestions on, the question itself is skipped. A failed
// delete always shows the table's error.
bool BooksPage::DeleteBook()
{
    KavuTable *table = books();
    const TSetupData_General &general = SetupData.General;
    const QString caption = GetLangString(QStringLiteral("sKavu_DeleteBook_Caption"));
    const QString ok = GetLangString(QStringLiteral("Message_OK"));
    // No table, or a negative record number, counts as no selection.
    if (!table || table->recNo() < 0) {
        if (!general.CheckBox_Setup_LessQuestions)
            ShowMessageBox_Thread(
                {caption, GetLangString(QStringLiteral("sKavu_DeleteBook_NoSelection")), ok});
        return false;
    }
    const QString question = formatOne(GetLangString(QStringLiteral("sKavuData_Delete_BookName")),
                                       table->value(BC_book_name).toString());
    const bool confirmed =
        general.CheckBox_Setup_NoQuestions || askYesNo(window(), caption, question) == QMessageBox::Yes;
    if (confirmed) {
        if (table->deleteCurrent())
            return true;
        // Escaped so that any < or & in the error shows as text.
        ShowMessageBox_Thread({caption, table->lastError().toHtmlEscaped(), ok});
        return false;
    }
    if (!general.CheckBox_Setup_LessQuestions)
        ShowMessageBox_Thread({caption, GetLangString(QStringLiteral("sKavu_DeleteBook_NotDeleted")), ok});
    return false;
}

bool BooksPage::eventFilter(QObject *watched, QEvent *event)
{
    // Refits the filter boxes when an option row (a grandchild of m_filterPanel) lays out or
    // shows; the null check covers objects without a parent.
    if ((event->type() == QEvent::LayoutRequest || event->type() == QEvent::Show) && watched->parent() &&
        watched->parent()->parent() == m_filterPanel)
        fitFilterBoxes();
    if (watched == m_grid->viewport()) {
        const QEvent::Type type = event->type();
        if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick ||
            type == QEvent::MouseButtonRelease) {
            auto *mouse = static_cast<QMouseEvent *>(event);
            // Right press, double click and release are all consumed, so the view never moves its
            // current cell. Only the release opens the menu, and only over a cell.
            if (mouse->button() == Qt::RightButton) {
                // The menu acts on the current book; a right click does not move to the clicked row.
                if (type == QEvent::MouseButtonRelease && m_model &&
                    m_grid->indexAt(mouse->position().toPoint()).isValid())
                    m_gridMenu->popup(mouse->globalPosition().toPoint());
                return true;
            }
        }
    }
    // All other events go to the base page's filter.
    return TKavuPage::eventFilter(watched, event);
}

TKavuPage *createBooksPage(TKavuPageHost *form)
{
    return new BooksPage(form);
}

// Sizes the detail side by fixed shares of the current sizes. Each control is found by name and
// skipped if absent.
void BooksPage::applyProportionalLayout()
{
    using namespace KavuLayout;
    auto find = [this](const char *name) { return findChild<QWidget *>(QString::fromLatin1(name)); };
    QWidget *detail = find("Panel_dummy_books_detail");
    if (detail) {
        // The share is of the whole row, list and panel: the list alone is what the panel leaves,
        // so a share of it made the panel narrower at every visit of the page.
        if (QWidget *main = find("Panel_dummy_books_main")) {
            // Example: a 600 px list and a visible 400 px panel make a row of 1000, so the panel
            // gets 400. With the panel hidden, the row is the list's width alone.
            const int row = main->width() + (detail->isVisible() ? detail->width() : 0);
            setControlWidth(detail, roundHalfEven(0.4 * row));
        }
    }
    if (QWidget *holder = find("Panel_SubHolder_Image_AddEditRemove"))
        setControlHeight(holder, 56);
    if (detail) {
        if (QWidget *memo = find("DBMemo1")) {
            // The memo gets a quarter of the detail's height (480 gives 120) and is placed 1 px
            // below the detail's bottom edge.
            setControlHeight(memo, roundHalfEven(0.25 * detail->height()));
            setControlTop(memo, detail->y() + detail->height() + 1);
        }
        for (const char *name : {"DBImage_KavuData_Detail", "Image_KavuData_Detail"}) {
            // Each image gets a fifth of the detail's height: 480 gives 96.
            if (QWidget *image = find(name))
                setControlHeight(image, roundHalfEven(0.2 * detail->height()));
        }
    }
    if (QWidget *dbImage = find("DBImage_KavuData_Detail")) {
        // Both sit directly under DBImage_KavuData_Detail, so this has to come after that image is
        // sized above.
        for (const char *name : {"Panel_SubHolder_Image_AddEditRemove", "Image_KavuData_Detail"}) {
            if (QWidget *below = find(name))
                setControlTop(below, dbImage->y() + dbImage->height());
        }
    }
    // In a narrow window the filter's hint and its divider give way to the controls instead of
    // being cut off; the help explains the filter as well.
    if (auto *hint = m_filterPanel->findChild<TWUF_HTMLLabel *>(
            QStringLiteral("WUF_HTMLLabel_books_filter_description"))) {
        // The controls need their minimum width plus 64 px. With a 400 px minimum and a 300 px
        // hint, the list must be at least 764 px wide for the hint to show.
        const int controls = m_filterEdit->parentWidget()->minimumSizeHint().width() + 64;
        const bool room = m_main->width() >= hint->contentSize().width() + controls;
        hint->setVisible(room);
        // Item 1 is the divider added second in buildFilterPanel, and it shows or hides with the
        // hint.
        m_filterPanel->layout()->itemAt(1)->widget()->setVisible(room);
    }
}
