#include "pages/catalogue/addbookpage.h"

#include "base/appstate.h"
#include "ui/kavupage.h"
#include "db/covers.h"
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
#include <QComboBox>
#include <QCompleter>
#include <QFile>
#include <QFileDialog>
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

namespace {

QString captionAddBook()
{
    return GetLangString(QStringLiteral("sKavu_AddBook_Caption"));
}

constexpr int kCoverWidth = 225;
constexpr int kLookupTimerMs = 2250;

const char *const kLookupSuffixes[] = {"",           "_isbn",     "_title",   "_author",
                                       "_publisher", "_kategory", "_language"};
const char *const kVisibilitySuffixes[] = {"isbn", "title", "author", "publisher", "kategory", "language"};

struct BoolSetting
{
    const char *name;
    bool TSetupData_AddBook::*member;
};

// The page's check boxes and where their state lives in the settings record.
const BoolSetting kBoolSettings[] = {
    {"WUFAutoSizeCheckBox_addbook_wwwlookup", &TSetupData_AddBook::WUFAutoSizeCheckBox_addbook_wwwlookup},
    {"WUFAutoSizeCheckBox_addbook_wwwlookup_isbn",
     &TSetupData_AddBook::WUFAutoSizeCheckBox_addbook_wwwlookup_isbn},
    {"WUFAutoSizeCheckBox_addbook_wwwlookup_title",
     &TSetupData_AddBook::WUFAutoSizeCheckBox_addbook_wwwlookup_title},
    {"WUFAutoSizeCheckBox_addbook_wwwlookup_author",
     &TSetupData_AddBook::WUFAutoSizeCheckBox_addbook_wwwlookup_author},
    {"WUFAutoSizeCheckBox_addbook_wwwlookup_publisher",
     &TSetupData_AddBook::WUFAutoSizeCheckBox_addbook_wwwlookup_publisher},
    {"WUFAutoSizeCheckBox_addbook_wwwlookup_kategory",
     &TSetupData_AddBook::WUFAutoSizeCheckBox_addbook_wwwlookup_kategory},
    {"WUFAutoSizeCheckBox_addbook_wwwlookup_language",
     &TSetupData_AddBook::WUFAutoSizeCheckBox_addbook_wwwlookup_language},
    {"CheckBox_addbook_clearfields", &TSetupData_AddBook::CheckBox_addbook_clearfields},
    {"CheckBox_SearchFilter_webreader", &TSetupData_AddBook::CheckBox_SearchFilter_webreader},
    {"CheckBox_SearchFilter_pdf", &TSetupData_AddBook::CheckBox_SearchFilter_pdf},
    {"CheckBox_SearchFilter_epub", &TSetupData_AddBook::CheckBox_SearchFilter_epub},
    {"CheckBox_SearchFilter_preview", &TSetupData_AddBook::CheckBox_SearchFilter_preview},
    {"CheckBox_Setup_ISBNAutoGet", &TSetupData_AddBook::CheckBox_Setup_ISBNAutoGet},
    {"CheckBox_Setup_NeverLoadImage", &TSetupData_AddBook::CheckBox_Setup_NeverLoadImage},
    {"RadioButton_SearchFilter_google", &TSetupData_AddBook::RadioButton_SearchFilter_google},
    {"CheckBox_SearchFilter_google_isbn", &TSetupData_AddBook::CheckBox_SearchFilter_google_isbn},
    {"CheckBox_SearchFilter_google_title", &TSetupData_AddBook::CheckBox_SearchFilter_google_title},
    {"CheckBox_SearchFilter_google_author", &TSetupData_AddBook::CheckBox_SearchFilter_google_author},
    {"CheckBox_SearchFilter_google_publisher", &TSetupData_AddBook::CheckBox_SearchFilter_google_publisher},
    {"CheckBox_SearchFilter_google_kategory", &TSetupData_AddBook::CheckBox_SearchFilter_google_kategory},
    {"CheckBox_SearchFilter_google_language", &TSetupData_AddBook::CheckBox_SearchFilter_google_language},
};

KavuTable *table(int index)
{
    return MyABS_Tables.atable_construct[size_t(index)].Table;
}

int roundHalfEven(double value)
{
    return int(std::nearbyint(value));
}

// A label that keeps the whole address as its text but shows what fits, with an ellipsis.
class ElidedLabel : public QLabel
{
public:
    using QLabel::QLabel;
    QSize minimumSizeHint() const override { return QSize(40, QLabel::minimumSizeHint().height()); }
    QSize sizeHint() const override { return QSize(120, QLabel::sizeHint().height()); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        const QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
        painter.setPen(
            palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
        painter.drawText(area, Qt::AlignLeft | Qt::AlignVCenter,
                         fontMetrics().elidedText(text(), Qt::ElideMiddle, area.width()));
    }
};

// The cover picture: scaled into its area, clickable.
class CoverLabel : public QLabel
{
public:
    using QLabel::QLabel;
    QImage picture;
    std::function<void()> onClick;

protected:
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && onClick)
            onClick();
        QLabel::mouseReleaseEvent(event);
    }
    void paintEvent(QPaintEvent *event) override
    {
        if (picture.isNull()) {
            QLabel::paintEvent(event);
            return;
        }
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        const QRect area = contentsRect().adjusted(4, 4, -4, -4);
        QSize size = picture.size();
        // A small cover is not blown up in the normal view; the enlarged view fills the area.
        if (size.width() > area.width() || size.height() > area.height() || property("enlarged").toBool())
            size.scale(area.size(), Qt::KeepAspectRatio);
        const QRect target(area.x() + (area.width() - size.width()) / 2,
                           area.y() + (area.height() - size.height()) / 2, size.width(), size.height());
        painter.drawImage(target, picture);
    }
};

// Quiet alternating rows and left-aligned text: the grids hold long titles and descriptions.
void styleGrid(TWUF_StringGrid *grid)
{
    TDoubleColor *colors = grid->DoubleLineColors();
    colors->setDoubleColor1(QColor(0xFF, 0xFF, 0xFF));
    colors->setDoubleColor2(QColor(0xEE, 0xF3, 0xFA));
    colors->setFontAlignX(TDoubleColor::faXLeft);
    colors->setHoldFocusRectColor(QColor(0xC9, 0xDD, 0xF5));
    colors->setHoldFocusRectFontColor(QColor(0x10, 0x20, 0x30));
    colors->setHoldSelectedFieldFullLine(true);
    grid->setDefaultRowHeight(22);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
}

QLabel *captionPanel(const QString &name, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setProperty("kavuRole", QStringLiteral("caption"));
    return label;
}

QPushButton *panelButton(const QString &name, QWidget *parent, const QString &role = QString())
{
    auto *button = new QPushButton(parent);
    button->setObjectName(name);
    button->setCursor(Qt::PointingHandCursor);
    button->setAutoDefault(false);
    if (!role.isEmpty())
        button->setProperty("kavuRole", role);
    return button;
}

QComboBox *lookupList(const QString &name, const QString &placeholder, QWidget *parent)
{
    auto *box = new QComboBox(parent);
    box->setObjectName(name);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setMaxVisibleItems(20);
    box->setMinimumContentsLength(12);
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box->lineEdit()->setPlaceholderText(placeholder);
    box->completer()->setCaseSensitivity(Qt::CaseInsensitive);
    box->completer()->setFilterMode(Qt::MatchStartsWith);
    box->completer()->setCompletionMode(QCompleter::PopupCompletion);
    return box;
}

// The list entry the user picked, when the box still shows its text.
qint64 pickedId(const QComboBox *box)
{
    const int index = box->currentIndex();
    if (index < 0 || box->itemText(index) != box->currentText())
        return -1;
    bool ok = false;
    const qint64 id = box->itemData(index).toLongLong(&ok);
    return ok ? id : -1;
}

const char *kPageStyle = R"(
QLabel[kavuRole="caption"] { background: #e8eef6; color: #1f3550; border: 1px solid #c9d5e4;
    border-radius: 3px; padding: 3px 8px; font-weight: bold; }
QLabel[kavuRole="pagecaption"] { background: #2f5d8a; color: white; padding: 6px 10px;
    font-weight: bold; font-size: 11pt; }
QLabel[kavuRole="field"] { color: #3a4a5c; padding-right: 4px; }
QFrame[kavuRole="group"] { background: #fafbfd; border: 1px solid #d5dde8; border-radius: 4px; }
QPushButton { padding: 4px 12px; border: 1px solid #a9b8cc; border-radius: 3px; background: #f3f6fa; }
QPushButton:hover { background: #e3ecf7; border-color: #6f8fb8; }
QPushButton:disabled { color: #9aa5b1; background: #f1f1f1; border-color: #d2d2d2; }
QPushButton[kavuRole="primary"] { background: #3f7cc0; color: white; border-color: #2f649f; font-weight: bold; }
QPushButton[kavuRole="primary"]:hover { background: #3570b0; }
QPushButton[kavuRole="stop"] { background: #fbeaea; border-color: #d9a3a3; }
QPushButton[kavuRole="stop"]:hover { background: #f6d5d5; }
QPushButton[kavuRole="small"] { padding: 2px 0px; min-width: 26px; max-width: 26px; font-weight: bold; }
QToolButton { border: none; }
QToolButton:hover { background: #e3ecf7; border-radius: 3px; }
)";

} // namespace

AddBookPage::AddBookPage(TKavuPageHost *form) : TKavuPage(QStringLiteral("TabSheet_addbook"), form)
{
    m_coverImage = new QImage;
    buildUi();
    applySettingsToControls();
    connectSettings();
    resetResultGrid();
    resetDuplicateGrid();
    Panel_updatecancelClick();
    clearCover();

    m_lookupTimer = new QTimer(this);
    m_lookupTimer->setObjectName(QStringLiteral("Timer_wwwlookup"));
    m_lookupTimer->setInterval(kLookupTimerMs);
    m_lookupTimer->setSingleShot(true);
    connect(m_lookupTimer, &QTimer::timeout, this, &AddBookPage::autoLookupTimeout);

    bindTables();
    if (form) {
        connect(form, &TKavuPageHost::databaseOpened, this, &AddBookPage::bindTables);
        connect(form, &TKavuPageHost::lookupGridCaptionsRequested, this, &AddBookPage::resetResultGrid);
        connect(form, &TKavuPageHost::onlineSearchOptionsRequested, this, &AddBookPage::applyLookupVisibility);
        connect(form, &TKavuPageHost::addPagesResetRequested, this, [this] {
            Panel_addbook_clearfieldsClick();
            Panel_updatecancelClick();
        });
    }
}

void AddBookPage::bindTables()
{
    // Reference lists follow their tables; rebuilt lazily so that big imports do not rebuild them per row.
    for (int index : {KT_Authors, KT_Publishers, KT_Shelves, KT_Compartments}) {
        KavuTable *t = table(index);
        if (!t || m_boundTables.contains(t))
            continue;
        m_boundTables.append(t);
        connect(t, &KavuTable::dataModified, this, [this] {
            m_listsDirty = true;
            if (isVisible())
                QTimer::singleShot(0, this, [this] {
                    if (m_listsDirty)
                        reloadLists();
                });
        });
        connect(t, &KavuTable::reset, this, [this] { m_listsDirty = true; });
    }
    m_listsDirty = true;
}

AddBookPage::~AddBookPage()
{
    // A running search must not report into a page that is gone, and should end soon so that
    // closing the program does not wait for it.
    if (m_search) {
        disconnect(m_search, nullptr, this, nullptr);
        LookupStop.store(true);
    }
    delete m_coverImage;
}

void AddBookPage::buildUi()
{
    setStyleSheet(QString::fromLatin1(kPageStyle));
    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);

    auto *heading = captionPanel(QStringLiteral("Panel_Caption_addbook"), this);
    heading->setProperty("kavuRole", QStringLiteral("pagecaption"));
    page->addWidget(heading);

    auto *body = new QWidget(this);
    body->setObjectName(QStringLiteral("Panel_dummy_AddBook_body"));
    auto *bodyLayout = new QVBoxLayout(body);
    bodyLayout->setContentsMargins(8, 8, 8, 8);
    bodyLayout->setSpacing(8);
    page->addWidget(body, 1);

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
    m_optionsPanel = buildOptionsPanel();
    right->addWidget(m_optionsPanel);
    m_results = new TWUF_StringGrid(m_rightColumn);
    m_results->setObjectName(QStringLiteral("WUF_StringGrid_addbook"));
    styleGrid(m_results);
    right->addWidget(m_results, 1);
    top->addWidget(m_rightColumn, 1);
    bodyLayout->addWidget(m_topArea, 5);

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
    for (QPushButton *button : {m_save, m_update, m_updateCancel, m_clear})
        button->setMinimumWidth(130);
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
        box->setCaption(QString());
        auto *edit = new TWUF_WatermarkEdit(row);
        edit->setObjectName(QStringLiteral("WUF_WatermarkEdit_addbook_wwwlookup%1")
                                .arg(QString::fromLatin1(kLookupSuffixes[index])));
        edit->setClearButtonEnabled(true);
        edit->installEventFilter(this);
        h->addWidget(box);
        h->addWidget(edit, 1);
        m_focusBoxes.append(box);
        m_lookupEdits.append(edit);
        connect(box, &QCheckBox::clicked, this, [this, box] {
            // One marked field at most; the others are cleared without their own handling.
            for (TWUF_AutoSizeCheckBox *other : std::as_const(m_focusBoxes)) {
                if (other != box) {
                    const QSignalBlocker blocker(other);
                    other->setChecked(false);
                }
            }
            for (const BoolSetting &s : kBoolSettings) {
                if (auto *b = findChild<QAbstractButton *>(QString::fromLatin1(s.name)))
                    SetupData.AddBook.*(s.member) = b->isChecked();
            }
        });
        return row;
    };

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

    for (int i = 1; i < 7; ++i) {
        QWidget *row = makeRow(i);
        m_lookupRows.append(row);
        layout->addWidget(row);
    }

    m_progress = new TWUF_ProgressBar(column);
    m_progress->setObjectName(QStringLiteral("WUF_Progressbar_addbook_wwwlookup"));
    m_progress->setFixedHeight(14);
    m_progress->setMin(0);
    m_progress->setMax(10);
    m_progress->SetPosition(0);
    layout->addSpacing(4);
    layout->addWidget(m_progress);
    m_counter = new QLabel(column);
    m_counter->setObjectName(QStringLiteral("Panel_AddBook_ISBN_Count"));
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
    auto *filter = new QHBoxLayout(m_searchFilter);
    filter->setContentsMargins(0, 0, 0, 0);
    filter->setSpacing(8);

    m_searchFilterLeft = new QWidget(m_searchFilter);
    m_searchFilterLeft->setObjectName(QStringLiteral("Panel_dummy_searchfilter_left"));
    auto *left = new QGridLayout(m_searchFilterLeft);
    left->setContentsMargins(0, 0, 0, 0);
    left->setVerticalSpacing(2);
    auto *google = new TWUF_AutoSizeRadioButton(m_searchFilterLeft);
    google->setObjectName(QStringLiteral("RadioButton_SearchFilter_google"));
    left->addWidget(google, 0, 0, 1, 2);
    for (int i = 0; i < 6; ++i) {
        auto *box = new TWUF_AutoSizeCheckBox(m_searchFilterLeft);
        box->setObjectName(QStringLiteral("CheckBox_SearchFilter_google_%1")
                               .arg(QString::fromLatin1(kVisibilitySuffixes[i])));
        m_visibleBoxes.append(box);
        left->addWidget(box, 1 + i / 2, i % 2);
        connect(box, &QCheckBox::toggled, this, &AddBookPage::applyLookupVisibility);
    }
    left->setRowStretch(4, 1);
    filter->addWidget(m_searchFilterLeft);

    auto *rightHalf = new QWidget(m_searchFilter);
    rightHalf->setObjectName(QStringLiteral("Panel_dummy_searchfilter_right"));
    auto *right = new QGridLayout(rightHalf);
    right->setContentsMargins(0, 0, 0, 0);
    right->setVerticalSpacing(2);
    const char *linkFilters[] = {"CheckBox_SearchFilter_webreader", "CheckBox_SearchFilter_pdf",
                                 "CheckBox_SearchFilter_epub", "CheckBox_SearchFilter_preview"};
    for (int i = 0; i < 4; ++i) {
        auto *box = new TWUF_AutoSizeCheckBox(rightHalf);
        box->setObjectName(QString::fromLatin1(linkFilters[i]));
        right->addWidget(box, i / 2, i % 2);
    }
    right->setRowStretch(2, 1);
    filter->addWidget(rightHalf, 1);
    layout->addWidget(m_searchFilter);

    auto *options = new QWidget(panel);
    options->setObjectName(QStringLiteral("ScrollBox_addbook_options"));
    auto *row = new QHBoxLayout(options);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(10);
    auto *never = new TWUF_AutoSizeCheckBox(options);
    never->setObjectName(QStringLiteral("CheckBox_Setup_NeverLoadImage"));
    auto *autoGet = new TWUF_AutoSizeCheckBox(options);
    autoGet->setObjectName(QStringLiteral("CheckBox_Setup_ISBNAutoGet"));
    auto *limitLabel = new QLabel(options);
    limitLabel->setObjectName(QStringLiteral("Label_SpinEdit_Setup_ISBNApiWWW"));
    auto *limit = new QSpinBox(options);
    limit->setObjectName(QStringLiteral("SpinEdit_Setup_ISBNApiWWW"));
    limit->setRange(1, 1000);
    limitLabel->setBuddy(limit);
    row->addWidget(never);
    row->addWidget(autoGet);
    row->addStretch(1);
    row->addWidget(limitLabel);
    row->addWidget(limit);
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
    grid->addWidget(m_title, 0, 1, 1, 4);
    grid->addWidget(fieldCaption(QStringLiteral("Panel_addbook_caption_author")), 1, 0);
    grid->addWidget(withAdd(m_author, addAuthor), 1, 1);
    grid->addWidget(fieldCaption(QStringLiteral("Panel_addbook_caption_publisher")), 2, 0);
    grid->addWidget(withAdd(m_publisher, addPublisher), 2, 1);
    grid->addWidget(fieldCaption(QStringLiteral("Panel_addbook_caption_publishdate")), 3, 0);
    grid->addWidget(m_date, 3, 1);
    grid->addWidget(fieldCaption(QStringLiteral("Panel_addbook_caption_price")), 4, 0);
    grid->addWidget(m_price, 4, 1);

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
    grid->setColumnStretch(4, 1);

    // Description and links beside the fields.
    m_memo = new QPlainTextEdit(form);
    m_memo->setObjectName(QStringLiteral("Memo_addbook"));
    // Tab walks on through the page instead of landing in the description text.
    m_memo->setTabChangesFocus(true);
    m_memo->setMinimumHeight(60);
    grid->addWidget(m_memo, 0, 5, 7, 3);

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
        caption->setParent(linkBox);
        auto *image = new QToolButton(linkBox);
        image->setObjectName(QString::fromLatin1(links[i].image));
        image->setIcon(style()->standardIcon(links[i].icon));
        image->setCursor(Qt::PointingHandCursor);
        image->setAutoRaise(true);
        auto *label = new ElidedLabel(linkBox);
        label->setObjectName(QString::fromLatin1(links[i].label));
        label->setTextInteractionFlags(Qt::NoTextInteraction);
        m_linkLabels.append(label);
        linkGrid->addWidget(caption, i / 2, (i % 2) * 3);
        linkGrid->addWidget(image, i / 2, (i % 2) * 3 + 1);
        linkGrid->addWidget(label, i / 2, (i % 2) * 3 + 2);
        connect(image, &QToolButton::clicked, this, [this, label] { linkClick(label); });
    }
    linkGrid->setColumnStretch(2, 1);
    linkGrid->setColumnStretch(5, 1);
    grid->addWidget(linkBox, 5, 0, 1, 5);
    grid->setColumnStretch(5, 2);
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
    panel->setFixedWidth(kCoverWidth);
    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(1);
    auto *image = new CoverLabel(panel);
    image->setObjectName(QStringLiteral("Image_addbook"));
    image->setAlignment(Qt::AlignCenter);
    image->setMinimumHeight(60);
    image->setCursor(Qt::PointingHandCursor);
    image->onClick = [this] { Image_addbookClick(); };
    m_image = image;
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

void AddBookPage::applySettingsToControls()
{
    for (const BoolSetting &s : kBoolSettings) {
        if (auto *button = findChild<QAbstractButton *>(QString::fromLatin1(s.name)))
            button->setChecked(SetupData.AddBook.*(s.member));
    }
    if (auto *limit = findChild<QSpinBox *>(QStringLiteral("SpinEdit_Setup_ISBNApiWWW")))
        limit->setValue(SetupData.AddBook.SpinEdit_Setup_ISBNApiWWW);
    applyLookupVisibility();
}

void AddBookPage::connectSettings()
{
    // Every change goes into the settings record at once, so a search started next reads it.
    for (const BoolSetting &s : kBoolSettings) {
        auto *button = findChild<QAbstractButton *>(QString::fromLatin1(s.name));
        if (!button)
            continue;
        auto member = s.member;
        connect(button, &QAbstractButton::toggled, this,
                [member](bool on) { SetupData.AddBook.*member = on; });
    }
    if (auto *limit = findChild<QSpinBox *>(QStringLiteral("SpinEdit_Setup_ISBNApiWWW")))
        connect(limit, &QSpinBox::valueChanged, this,
                [](int value) { SetupData.AddBook.SpinEdit_Setup_ISBNApiWWW = value; });
}

void AddBookPage::applyLookupVisibility()
{
    for (int i = 0; i < m_lookupRows.size() && i < m_visibleBoxes.size(); ++i)
        m_lookupRows.at(i)->setVisible(m_visibleBoxes.at(i)->isChecked());
}

void AddBookPage::formCreate()
{
    resetResultGrid();
    applyProportions();
}

void AddBookPage::pageShow()
{
    if (m_listsDirty)
        reloadLists();
}

void AddBookPage::showEvent(QShowEvent *event)
{
    TKavuPage::showEvent(event);
    if (m_listsDirty)
        reloadLists();
    QTimer::singleShot(0, this, &AddBookPage::applyProportions);
}

void AddBookPage::resizeEvent(QResizeEvent *event)
{
    TKavuPage::resizeEvent(event);
    QTimer::singleShot(0, this, &AddBookPage::applyProportions);
}

// The same proportions as the main window's layout pass, so the page looks right before and
// between its runs.
void AddBookPage::applyProportions()
{
    // The form's own layout knows its minimum height; a height summed over the side-by-side fields
    // (as the window's start-up pass sets for scroll boxes) would only add an empty scroll range.
    if (auto *scroll = m_fieldsForm->findChild<QScrollArea *>(QStringLiteral("ScrollBox_addbook"));
        scroll && scroll->widget())
        scroll->widget()->setMinimumHeight(0);
    if (m_coverLarge)
        return;
    m_lookupColumn->setFixedWidth(qMax(230, roundHalfEven(0.25 * width())));
    const int h = m_rightColumn->height();
    if (h > 0) {
        m_searchFilter->setFixedHeight(
            qMax(m_searchFilter->minimumSizeHint().height(), roundHalfEven(0.25 * h)));
        m_optionsPanel->setFixedHeight(
            qMax(m_optionsPanel->minimumSizeHint().height(), roundHalfEven(0.4 * h)));
    }
    const int buttonWidth = roundHalfEven(0.45 * m_lookupButtons->width());
    m_start->setFixedWidth(buttonWidth);
    m_stop->setFixedWidth(buttonWidth);
}

void AddBookPage::reloadLists()
{
    m_listsDirty = false;
    const struct
    {
        QComboBox *box;
        int table;
        const char *field;
        const char *second;
    } lists[] = {
        {m_author, KT_Authors, "author_lastname", "author_firstname"},
        {m_publisher, KT_Publishers, "publisher_name", nullptr},
        {m_regal, KT_Shelves, "regal_name", nullptr},
        {m_regalfach, KT_Compartments, "regalfach_name", nullptr},
    };
    for (const auto &list : lists) {
        KavuTable *t = table(list.table);
        const QString text = list.box->currentText();
        const qint64 picked = pickedId(list.box);
        auto *model = new QStandardItemModel(list.box);
        if (t && t->isOpen()) {
            const int column = t->fieldIndex(QString::fromLatin1(list.field));
            const int second = list.second ? t->fieldIndex(QString::fromLatin1(list.second)) : -1;
            QList<QStandardItem *> items;
            items.reserve(t->allCount());
            for (int i = 0; i < t->allCount(); ++i) {
                const KavuRow &row = t->rowAt(i);
                const QString name = row.value(column).toString();
                if (name.isEmpty())
                    continue;
                auto *item = new QStandardItem(name);
                item->setData(t->idAt(i), Qt::UserRole);
                if (second >= 0 && !row.value(second).toString().isEmpty())
                    item->setToolTip(QStringLiteral("%1, %2").arg(name, row.value(second).toString()));
                items.append(item);
            }
            std::stable_sort(items.begin(), items.end(), [](const QStandardItem *a, const QStandardItem *b) {
                return QString::localeAwareCompare(a->text(), b->text()) < 0;
            });
            for (QStandardItem *item : std::as_const(items))
                model->appendRow(item);
        }
        // The box deletes the model it owned before.
        list.box->setModel(model);
        selectReference(list.box, picked);
        if (picked < 0 || list.box->currentIndex() < 0)
            list.box->setEditText(text);
    }
}

void AddBookPage::selectReference(QComboBox *box, qint64 id)
{
    const int index = id >= 0 ? box->findData(id, Qt::UserRole) : -1;
    box->setCurrentIndex(index);
    if (index < 0)
        box->setEditText(QString());
}

TAddBookInput AddBookPage::currentInput() const
{
    TAddBookInput input;
    input.Title = m_title->text();
    input.Author = m_author->currentText();
    input.Publisher = m_publisher->currentText();
    input.PublishDate = m_date->text();
    input.Price = m_price->text();
    input.ISBN10 = m_isbn10->text();
    input.ISBN13 = m_isbn13->text();
    input.Description = m_memo->toPlainText();
    input.Regal = m_regal->currentText();
    input.RegalFach = m_regalfach->currentText();
    input.Cover = m_coverBytes;
    input.AuthorId = pickedId(m_author);
    input.PublisherId = pickedId(m_publisher);
    input.RegalId = pickedId(m_regal);
    input.RegalFachId = pickedId(m_regalfach);
    return input;
}

void AddBookPage::message(const QString &caption, const QString &text, bool lessQuestionsHides)
{
    if (lessQuestionsHides && SetupData.General.CheckBox_Setup_LessQuestions)
        return;
    ShowMessageBox_Thread({caption, text, GetLangString(QStringLiteral("Message_OK"))});
}

void AddBookPage::Panel_addbook_saveClick()
{
    resetDuplicateGrid();
    const TAddBookInput input = currentInput();
    if (!AddBookHasData(input)) {
        if (!(SetupData.General.CheckBox_Setup_LessQuestions && SetupData.General.CheckBox_Setup_NoQuestions))
            ShowMessageBox_Thread({captionAddBook(), GetLangString(QStringLiteral("Message_NoDataToAdd")),
                                   GetLangString(QStringLiteral("Message_OK"))});
        focusPreferredLookupField();
        return;
    }
    // Without a title nothing is stored and nothing is said; the fields stay for the title to be added.
    if (input.Title.trimmed().isEmpty()) {
        m_title->setFocus();
        return;
    }

    QString error;
    const QList<TBookDuplicate> duplicates =
        FindDuplicateBooks(input.Title, input.ISBN10, input.ISBN13, &error);
    if (!error.isEmpty()) {
        message(captionAddBook(),
                GetLangString(QStringLiteral("sKavu_AddBook_DatabaseError")).arg(error.toHtmlEscaped()),
                false);
        return;
    }
    if (!duplicates.isEmpty()) {
        showDuplicates(duplicates);
        message(captionAddBook(), GetLangString(QStringLiteral("Message_EintragExistiert_Multi")));
        focusPreferredLookupField();
        return;
    }

    const TInsertBookResult result = InsertBook(input);
    if (!result.Inserted) {
        message(captionAddBook(),
                GetLangString(QStringLiteral("sKavu_AddBook_NotSaved")).arg(result.Error.toHtmlEscaped()),
                false);
        return;
    }
    if (m_listsDirty)
        reloadLists();
    if (form())
        form()->showPage(objectName());
    if (SetupData.AddBook.CheckBox_addbook_clearfields)
        Panel_addbook_clearfieldsClick();
    emit bookSaved(result.BookId);
    focusPreferredLookupField();
}

void AddBookPage::showDuplicates(const QList<TBookDuplicate> &duplicates)
{
    KavuTable *authors = table(KT_Authors);
    KavuTable *publishers = table(KT_Publishers);
    m_duplicates->setRowCount(1 + duplicates.size());
    int row = 1;
    for (const TBookDuplicate &duplicate : duplicates) {
        QStringList cells = duplicate.Cells;
        // Names read better than the link ids.
        if (authors && cells.size() > BC_book_author && !cells.at(BC_book_author).isEmpty())
            cells[BC_book_author] = authors->textById(cells.at(BC_book_author).toLongLong(),
                                                      authors->fieldIndex(QStringLiteral("author_lastname")));
        if (publishers && cells.size() > BC_book_publisher && !cells.at(BC_book_publisher).isEmpty())
            cells[BC_book_publisher] =
                publishers->textById(cells.at(BC_book_publisher).toLongLong(),
                                     publishers->fieldIndex(QStringLiteral("publisher_name")));
        m_duplicates->setRows(row++, cells);
    }
    m_save->hide();
    m_update->show();
    m_updateCancel->show();
    m_fieldStack->setCurrentWidget(m_duplicates);
}

bool AddBookPage::duplicateStateActive() const
{
    return m_fieldStack->currentWidget() == m_duplicates;
}

void AddBookPage::Panel_updatecancelClick()
{
    m_save->show();
    m_update->hide();
    m_updateCancel->hide();
    m_fieldStack->setCurrentWidget(m_fieldsForm);
}

void AddBookPage::resetDuplicateGrid()
{
    m_duplicates->setColCount(8);
    m_duplicates->setFixedCols(0);
    m_duplicates->setFixedRows(1);
    m_duplicates->setRowCount(2);
    const QStringList keys = {"table_book_id",       "table_book_title",     "table_book_publishyear",
                              "table_book_price",    "table_book_author",    "table_book_publisher",
                              "table_book_borrowto", "table_book_borrowdate"};
    const int widths[] = {60, 260, 110, 70, 160, 160, 120, 110};
    for (int c = 0; c < 8; ++c) {
        m_duplicates->setCells(c, 0, GetLangString(keys.at(c)));
        m_duplicates->setCells(c, 1, QString());
        m_duplicates->setColWidths(c, widths[c]);
    }
}

void AddBookPage::resetResultGrid()
{
    const QStringList keys = ResultGridHeaderKeys();
    m_results->setColCount(ResultGridColumnCount);
    m_results->setFixedCols(0);
    m_results->setFixedRows(1);
    m_results->setRowCount(2);
    const int widths[ResultGridColumnCount] = {240, 150, 140, 90, 70, 100, 120, 300, 160, 140, 140, 160, 160};
    for (int c = 0; c < ResultGridColumnCount; ++c) {
        m_results->setCells(c, 0, GetLangString(keys.at(c)));
        m_results->setCells(c, 1, QString());
        m_results->setColWidths(c, widths[c]);
    }
}

void AddBookPage::clearBookFields()
{
    m_title->clear();
    selectReference(m_author, -1);
    selectReference(m_publisher, -1);
    m_date->clear();
    m_price->clear();
    m_isbn10->clear();
    m_isbn13->clear();
    for (QLabel *label : std::as_const(m_linkLabels))
        label->clear();
}

void AddBookPage::Panel_addbook_clearfieldsClick()
{
    for (TWUF_WatermarkEdit *edit : std::as_const(m_lookupEdits))
        edit->clear();
    focusPreferredLookupField();
    clearBookFields();
    m_memo->clear();
    selectReference(m_regal, -1);
    selectReference(m_regalfach, -1);
    m_counter->setText(GetLangString(QStringLiteral("Panel_AddBook_ISBN_Count"))
                           .replace(QLatin1String("%d"), QLatin1String("0")));
    clearCover();
    m_imageDownload->hide();
    resetResultGrid();
}

void AddBookPage::focusPreferredLookupField()
{
    if (form() && form()->pageControl() && form()->pageControl()->currentWidget() != this)
        return;
    for (int i = 0; i < m_focusBoxes.size(); ++i) {
        TWUF_WatermarkEdit *edit = m_lookupEdits.at(i);
        if (m_focusBoxes.at(i)->isChecked() && edit->isVisibleTo(this) && edit->isEnabled()) {
            edit->setFocus();
            return;
        }
    }
}

// Cover picture.

void AddBookPage::setCover(const QByteArray &bytes, const QImage &image)
{
    m_coverBytes = bytes;
    *m_coverImage = image;
    updateCoverView();
}

void AddBookPage::clearCover()
{
    m_coverBytes.clear();
    *m_coverImage = QImage();
    m_imageRemove->setEnabled(false);
    m_imageAddEdit->setText(GetLangString(QStringLiteral("Panel_addbook_image_add")));
    if (m_coverLarge)
        Image_addbookClick();
    updateCoverView();
}

void AddBookPage::updateCoverView()
{
    auto *label = static_cast<CoverLabel *>(m_image);
    label->picture = *m_coverImage;
    label->setProperty("enlarged", m_coverLarge);
    label->setText(m_coverImage->isNull() ? QStringLiteral("—") : QString());
    label->update();
}

void AddBookPage::Panel_addbook_image_removeClick()
{
    clearCover();
    m_imageDownload->show();
    m_imageDownload->setEnabled(true);
}

void AddBookPage::Image_addbookClick()
{
    const bool large = !m_coverLarge && !m_coverImage->isNull();
    m_coverLarge = large;
    m_topArea->setVisible(!large);
    m_fieldsForm->findChild<QScrollArea *>(QStringLiteral("ScrollBox_addbook"))->setVisible(!large);
    if (large) {
        m_coverPanel->setMinimumWidth(0);
        m_coverPanel->setMaximumWidth(QWIDGETSIZE_MAX);
    } else {
        m_coverPanel->setFixedWidth(kCoverWidth);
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
    THttpGetOptions options;
    options.TimeoutMs = 15000;
    options.MaxBytes = kMaxCoverBytes;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const THttpAnswer answer = HttpGet(url, options);
    QApplication::restoreOverrideCursor();
    if (!answer.Answered || answer.StatusCode != 200)
        return false;
    QImage image;
    if (!DecodeCover(answer.Body, &image))
        return false;
    setCover(answer.Body, image);
    return true;
}

void AddBookPage::Panel_addbook_image_downloadClick()
{
    downloadCoverOfRow(m_results->Row());
}

void AddBookPage::downloadCoverOfRow(int row)
{
    if (row < 1 || row >= m_results->GetRowCount())
        return;
    const QString address = m_results->Cells(8, row).trimmed();
    if (address.isEmpty())
        return;
    if (DownloadPicture(address)) {
        m_imageAddEdit->setText(GetLangString(QStringLiteral("Panel_addbook_image_edit")));
        m_imageRemove->setEnabled(true);
        m_imageDownload->hide();
        m_imageDownload->setEnabled(false);
    } else {
        m_imageDownload->show();
        m_imageDownload->setEnabled(true);
    }
}

bool AddBookPage::loadCoverFile(const QString &path)
{
    QFile file(path);
    QByteArray bytes;
    QImage image;
    if (file.open(QIODevice::ReadOnly) && file.size() <= kMaxCoverBytes)
        bytes = file.readAll();
    if (bytes.isEmpty() || !DecodeCover(bytes, &image)) {
        message(GetLangString(QStringLiteral("Panel_addbook_image_add")),
                GetLangString(QStringLiteral("sKavu_AddBook_PictureUnreadable")).arg(path.toHtmlEscaped()),
                false);
        return false;
    }
    setCover(bytes, image);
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
    if (!path.isEmpty())
        loadCoverFile(path);
}

void AddBookPage::linkClick(QLabel *label)
{
    const QString address = label ? label->text().trimmed() : QString();
    const int status = CheckUrl(address);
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
    if (!ok) {
        message(caption, GetLangString(QStringLiteral("sKavu_AddAuthor_NotAdded")));
        return;
    }
    KavuTable *authors = table(KT_Authors);
    if (!authors || text.isEmpty())
        return;
    // The book's author is found by last name, so a second row with the same last name would never be used.
    if (authors->findId(authors->fieldIndex(QStringLiteral("author_lastname")), text) >= 0) {
        message(caption, GetLangString(QStringLiteral("sKavu_AddAuthor_Exists")));
        return;
    }
    if (authors->findOrCreate(QStringLiteral("author_lastname"), text) < 0) {
        message(caption,
                GetLangString(QStringLiteral("sKavu_AddAuthor_NotSaved"))
                    .arg(authors->lastError().toHtmlEscaped()),
                false);
        return;
    }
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
                       GetLangString(QStringLiteral("sKavu_AddShelf_Exists")), false);
}

void AddBookPage::Panel_addbook_addregalfach_dbClick()
{
    addReferenceByName(KT_Compartments, QStringLiteral("regalfach_name"),
                       GetLangString(QStringLiteral("sKavu_AddCompartment_Caption")),
                       GetLangString(QStringLiteral("sKavu_AddCompartment_Title")),
                       GetLangString(QStringLiteral("sKavu_AddCompartment_Prompt")),
                       GetLangString(QStringLiteral("sKavu_AddCompartment_NotAdded")),
                       GetLangString(QStringLiteral("sKavu_AddCompartment_Exists")), false);
}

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
    if (t->findId(t->fieldIndex(field), text) >= 0) {
        message(caption, exists, honourLessQuestions);
        return;
    }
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
    return LookupRequested.load() || LookupBusy.load();
}

void AddBookPage::Panel_addbook_wwwlookup_startClick()
{
    if (StartupRunning || LookupBusy.load() || LookupRequested.load())
        return;
    m_lookupTimer->stop();
    LookupRequested.store(true);
    // A stop pressed while nothing ran must not cut the new search short.
    LookupStop.store(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    resetResultGrid();
    m_progress->SetPosition(0);

    TISBN_Array request;
    QString *fields[] = {&request.General,   &request.ISBN,     &request.Title,   &request.Author,
                         &request.Publisher, &request.Kategory, &request.Language};
    for (int i = 0; i < 7; ++i)
        *fields[i] = m_lookupEdits.at(i)->text();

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
    connect(watcher, &QFutureWatcher<bool>::finished, this, [this, watcher, search] {
        watcher->deleteLater();
        search->deleteLater();
        onSearchFinished();
    });
    watcher->setFuture(QtConcurrent::run([search] {
        const bool result = search->SearchBooksOnline();
        LookupRequested.store(false);
        LookupBusy.store(false);
        return result;
    }));
}

void AddBookPage::onSearchRow(int row, const QStringList &cells)
{
    if (m_results->GetRowCount() < row + 1)
        m_results->setRowCount(row + 1);
    m_results->setRows(row, cells);
}

void AddBookPage::onSearchFinished()
{
    QApplication::restoreOverrideCursor();
    emit lookupFinished();
}

void AddBookPage::Panel_addbook_wwwlookup_stopClick()
{
    m_lookupTimer->stop();
    if (lookupRunning())
        LookupStop.store(true);
}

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
    if (event->type() == QEvent::KeyPress) {
        auto *edit = qobject_cast<TWUF_WatermarkEdit *>(watched);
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
            if (SetupData.AddBook.CheckBox_Setup_ISBNAutoGet && !key->text().isEmpty()) {
                // Typing on restarts the search once the user pauses.
                if (lookupRunning())
                    LookupStop.store(true);
                m_lookupTimer->start(kLookupTimerMs);
            }
        }
    }
    return TKavuPage::eventFilter(watched, event);
}

qint64 AddBookPage::findOrAddAuthor(const QString &lastName, const QString &firstNames)
{
    KavuTable *authors = table(KT_Authors);
    if (!authors)
        return -1;
    const int lastColumn = authors->fieldIndex(QStringLiteral("author_lastname"));
    const int firstColumn = authors->fieldIndex(QStringLiteral("author_firstname"));
    for (int i = 0; i < authors->allCount(); ++i) {
        const KavuRow &row = authors->rowAt(i);
        if (row.value(lastColumn).toString() == lastName && row.value(firstColumn).toString() == firstNames)
            return authors->idAt(i);
    }
    authors->disableControls();
    const qint64 keep = authors->currentId();
    bool ok = authors->append();
    authors->setValue(lastColumn, lastName);
    if (!firstNames.isEmpty())
        authors->setValue(firstColumn, firstNames);
    ok = ok && authors->post();
    const qint64 id = ok ? authors->lastPostedId() : -1;
    if (!ok)
        authors->cancel();
    if (keep >= 0)
        authors->moveToId(keep);
    authors->enableControls();
    return id;
}

void AddBookPage::resultRowClick(int row)
{
    if (row < 1 || row >= m_results->GetRowCount())
        return;
    clearBookFields();
    QStringList cells;
    bool blank = true;
    for (int c = 0; c < ResultGridColumnCount; ++c) {
        cells << m_results->Cells(c, row).trimmed();
        blank = blank && cells.last().isEmpty();
    }
    if (blank)
        return;
    if (m_listsDirty)
        reloadLists();

    m_title->setText(cells.at(0));
    if (!cells.at(1).isEmpty()) {
        QStringList words = cells.at(1).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        const QString lastName = words.takeLast();
        const qint64 id = findOrAddAuthor(lastName, words.join(QLatin1Char(' ')));
        // The author is picked also when it was just created, so saving right away keeps it.
        if (id >= 0) {
            reloadLists();
            selectReference(m_author, id);
        }
    }
    if (!cells.at(2).isEmpty()) {
        KavuTable *publishers = table(KT_Publishers);
        const qint64 id =
            publishers ? publishers->findOrCreate(QStringLiteral("publisher_name"), cells.at(2)) : -1;
        if (id >= 0) {
            reloadLists();
            selectReference(m_publisher, id);
        }
    }
    m_date->setText(cells.at(3));
    m_price->setText(cells.at(4));
    if (!cells.at(5).isEmpty())
        m_isbn10->setText(FormatISBN(cells.at(5)));
    if (!cells.at(6).isEmpty())
        m_isbn13->setText(FormatISBN(cells.at(6)));
    // Grid columns: 9 EPUB, 10 PDF, 11 web reader, 12 preview; labels: epub, pdf, web reader, preview.
    for (int i = 0; i < 4; ++i) {
        if (!cells.at(9 + i).isEmpty())
            m_linkLabels.at(i)->setText(cells.at(9 + i));
    }
    m_memo->setPlainText(cells.at(7));

    clearCover();
    m_imageDownload->hide();
    if (!SetupData.AddBook.CheckBox_Setup_NeverLoadImage) {
        downloadCoverOfRow(row);
    } else if (!cells.at(8).isEmpty()) {
        m_imageDownload->show();
        m_imageDownload->setEnabled(true);
    }
}

void AddBookPage::resultRowDoubleClick(int row)
{
    if (row < 1 || row >= m_results->GetRowCount())
        return;
    bool blank = true;
    for (int c = 0; c < ResultGridColumnCount && blank; ++c)
        blank = m_results->Cells(c, row).trimmed().isEmpty();
    if (blank)
        return;
    Panel_addbook_saveClick();
    focusPreferredLookupField();
}

QList<TCaptionRow> AddBookPage::captionRows() const
{
    auto c = [](const char *component, const char *text) { return captionRow(component, "Caption", text); };
    auto w = [](const char *component, const char *text) { return captionRow(component, "Watermark", text); };
    auto h = [](const char *component, const char *text) { return captionRow(component, "Hint", text); };
    return {
        c("Panel_Caption_addbook", "- Buch hinzufügen -"),
        c("CheckBox_addbook_clearfields", "Felder nach dem Speichern leeren"),
        c("CheckBox_SearchFilter_webreader", "Nur Webreader-Links anzeigen"),
        c("CheckBox_SearchFilter_pdf", "Nur PDF anzeigen"),
        c("CheckBox_SearchFilter_epub", "Nur ePUB anzeigen"),
        c("CheckBox_SearchFilter_preview", "Nur Vorschau-Links anzeigen"),
        c("Panel_addbook_clearfields", "Felder leeren"),
        c("RadioButton_SearchFilter_google", "Google aktivieren"),
        c("CheckBox_SearchFilter_google_isbn", "Google - ISBN"),
        c("CheckBox_SearchFilter_google_title", "Google - Titel"),
        c("CheckBox_SearchFilter_google_author", "Google - Autoren"),
        c("CheckBox_SearchFilter_google_publisher", "Google - Verlage"),
        c("CheckBox_SearchFilter_google_kategory", "Google - Kategorien"),
        c("CheckBox_SearchFilter_google_language", "Google - Sprachen"),
        c("Panel_addbook_caption_wwwlookup", "ISBN oder Stichwort"),
        w("WUF_WatermarkEdit_addbook_wwwlookup", "Suchbegriff (allgemein)"),
        w("WUF_WatermarkEdit_addbook_wwwlookup_isbn", "ISBN"),
        w("WUF_WatermarkEdit_addbook_wwwlookup_title", "Titel"),
        w("WUF_WatermarkEdit_addbook_wwwlookup_author", "Autor"),
        w("WUF_WatermarkEdit_addbook_wwwlookup_publisher", "Verlag"),
        w("WUF_WatermarkEdit_addbook_wwwlookup_kategory", "Kategorie"),
        w("WUF_WatermarkEdit_addbook_wwwlookup_language", "Sprache"),
        c("CheckBox_Setup_ISBNAutoGet", "Suche bei der Eingabe starten"),
        c("Label_SpinEdit_Setup_ISBNApiWWW", "Anzahl der gefundenen Einträge"),
        c("CheckBox_Setup_NeverLoadImage", "Bilder nicht automatisch laden"),
        c("Panel_addbook_wwwlookup_start", "Suchen"),
        c("Panel_addbook_wwwlookup_stop", "Abbruch"),
        c("Panel_addbook_update", "Aktualisieren"),
        c("Panel_addbook_updatecancel", "Abbrechen"),
        c("Panel_addbook_save", "Speichern"),
        c("Panel_addbook_caption_title", "Titel"),
        w("WUF_WatermarkEdit_addbook_title", "Buchtitel"),
        c("Panel_addbook_caption_author", "Autor"),
        c("Panel_addbook_addauthor_db", "+"),
        c("Panel_addbook_caption_publisher", "Verlag"),
        c("Panel_addbook_addpublisher_db", "+"),
        c("Panel_addbook_caption_publishdate", "Erscheinungsdatum"),
        w("WUF_WatermarkEdit_addbook_publishdate", "TT.MM.JJJJ oder Jahr"),
        c("Panel_addbook_caption_price", "Preis"),
        w("WUF_WatermarkEdit_addbook_price", "Preis"),
        c("Panel_addbook_caption_isbn10", "ISBN-10"),
        w("WUF_WatermarkEdit_addbook_isbn10", "ISBN-10"),
        c("Panel_addbook_caption_isbn13", "ISBN-13"),
        w("WUF_WatermarkEdit_addbook_isbn13", "ISBN-13"),
        c("Panel_addbook_caption_regal", "Regal"),
        c("Panel_addbook_addregal_db", "+"),
        c("Panel_addbook_caption_regalfach", "Regalfach"),
        c("Panel_addbook_addregalfach_db", "+"),
        c("Panel_addbook_caption_downloadLink_epub", "ePUB"),
        c("Panel_addbook_caption_downloadLink_pdf", "PDF"),
        c("Panel_addbook_caption_webReaderLink", "WebReader"),
        c("Panel_addbook_caption_PreviewLink", "Vorschau"),
        c("Panel_addbook_image_addedit", "Bild hinzufügen .."),
        c("Panel_addbook_image_remove", "Bild löschen"),
        c("Panel_addbook_image_download", "Bild herunterladen"),

        h("Panel_Caption_addbook", ""),
        h("CheckBox_addbook_clearfields", "Nach dem Speichern werden alle Felder geleert."),
        h("CheckBox_SearchFilter_webreader", "Nur Treffer mit einem Webreader-Link anzeigen."),
        h("CheckBox_SearchFilter_pdf", "Nur Treffer mit einem PDF-Link anzeigen."),
        h("CheckBox_SearchFilter_epub", "Nur Treffer mit einem ePUB-Link anzeigen."),
        h("CheckBox_SearchFilter_preview", "Nur Treffer mit einem Vorschau-Link anzeigen."),
        h("Panel_addbook_clearfields", "Alle Felder dieser Seite leeren."),
        h("RadioButton_SearchFilter_google", "Die Google-Buchsuche verwenden."),
        h("CheckBox_SearchFilter_google_isbn", "Das Suchfeld ISBN anzeigen."),
        h("CheckBox_SearchFilter_google_title", "Das Suchfeld Titel anzeigen."),
        h("CheckBox_SearchFilter_google_author", "Das Suchfeld Autor anzeigen."),
        h("CheckBox_SearchFilter_google_publisher", "Das Suchfeld Verlag anzeigen."),
        h("CheckBox_SearchFilter_google_kategory", "Das Suchfeld Kategorie anzeigen."),
        h("CheckBox_SearchFilter_google_language", "Das Suchfeld Sprache anzeigen."),
        h("Panel_addbook_caption_wwwlookup", ""),
        h("WUF_WatermarkEdit_addbook_wwwlookup",
          "Allgemeiner Suchbegriff, z. B. eine ISBN oder ein Stichwort."),
        h("WUF_WatermarkEdit_addbook_wwwlookup_isbn", "Nach einer ISBN suchen."),
        h("WUF_WatermarkEdit_addbook_wwwlookup_title", "Nach Wörtern im Titel suchen."),
        h("WUF_WatermarkEdit_addbook_wwwlookup_author", "Nach einem Autor suchen."),
        h("WUF_WatermarkEdit_addbook_wwwlookup_publisher", "Nach einem Verlag suchen."),
        h("WUF_WatermarkEdit_addbook_wwwlookup_kategory", "Nach einer Kategorie suchen."),
        h("WUF_WatermarkEdit_addbook_wwwlookup_language", "Nach einer Sprache suchen, z. B. de oder en."),
        h("CheckBox_Setup_ISBNAutoGet", "Die Suche startet von selbst, sobald die Eingabe kurz ruht."),
        h("Label_SpinEdit_Setup_ISBNApiWWW", "So viele Einträge werden höchstens angezeigt."),
        h("CheckBox_Setup_NeverLoadImage", "Bilder werden erst auf Knopfdruck heruntergeladen."),
        h("Panel_addbook_wwwlookup_start", "Internetsuche starten"),
        h("Panel_addbook_wwwlookup_stop", "Internetsuche abbrechen"),
        h("Panel_addbook_update", "Einen Eintrag aus der Liste aktualisieren."),
        h("Panel_addbook_updatecancel", "Zurück zur Eingabe, ohne zu speichern."),
        h("Panel_addbook_save", "Das Buch in die Datenbank aufnehmen."),
        h("Panel_addbook_caption_title", ""),
        h("WUF_WatermarkEdit_addbook_title", "Der Titel des Buches."),
        h("Panel_addbook_caption_author", ""),
        h("Panel_addbook_addauthor_db", "Ein Autor kann hinzugefügt werden."),
        h("Panel_addbook_caption_publisher", ""),
        h("Panel_addbook_addpublisher_db", "Ein Verlag kann hinzufügt werden."),
        h("Panel_addbook_caption_publishdate", ""),
        h("WUF_WatermarkEdit_addbook_publishdate",
          "Ein Datum wird als JJJJMMTT gespeichert, ein Jahr wie eingegeben."),
        h("Panel_addbook_caption_price", ""),
        h("WUF_WatermarkEdit_addbook_price", "Der Preis des Buches."),
        h("Panel_addbook_caption_isbn10", ""),
        h("WUF_WatermarkEdit_addbook_isbn10", "Die ISBN-10; die ISBN-13 wird daraus ergänzt."),
        h("Panel_addbook_caption_isbn13", ""),
        h("WUF_WatermarkEdit_addbook_isbn13", "Die ISBN-13."),
        h("Panel_addbook_caption_regal", ""),
        h("Panel_addbook_addregal_db", "Ein Regal kann hinzugefügt werden."),
        h("Panel_addbook_caption_regalfach", ""),
        h("Panel_addbook_addregalfach_db", "Ein Regalfach kann hinzugefügt werden."),
        h("Panel_addbook_caption_downloadLink_epub", ""),
        h("Label_addbook_downloadLink_epub", ""),
        h("Panel_addbook_caption_downloadLink_pdf", ""),
        h("Label_addbook_downloadLink_pdf", ""),
        h("Panel_addbook_caption_webReaderLink", ""),
        h("Label_addbook_webReaderLink", ""),
        h("Panel_addbook_caption_PreviewLink", ""),
        h("Label_addbook_PreviewLink", ""),
        h("Panel_addbook_image_addedit", "Ein Bild zum aktuellen Sucheintrag hinzufügen."),
        h("Panel_addbook_image_remove",
          "Dieses Bild löschen. Dadurch wird es nicht zur Datenbank hinzugefügt."),
        h("Panel_addbook_image_download", "Das Bild wird aus dem Internet heruntergeladen."),
        h("DBLookupComboBox_addbook_regal", "Ein Regal auswählen oder eingeben."),
        h("DBLookupComboBox_addbook_regalfach", "Ein Regalfach auswählen oder eingeben."),
        h("Image_webreaderLink", "WebReader-Link im Standarbrowser öffnen."),
        h("Image_downloadLink_pdf", "PDF-Link im Standarbrowser öffnen."),
        h("Image_downloadLink_epub", "ePUP-Link im Standarbrowser öffnen."),
        h("Image_addbook_caption_PreviewLink", "Vorschau-Link im Standarbrowser öffnen."),
        h("Memo_addbook", "Die Beschreibung des Buches."),
    };
}

TKavuPage *createAddBookPage(TKavuPageHost *form)
{
    return new AddBookPage(form);
}
