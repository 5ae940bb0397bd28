/*
 * Builds and runs the main window. The constructor creates the main navigation bar, the book-list
 * bar, a tab widget with hidden headers holding one page per name from kavuPageNames, and the
 * timers, then runs FormCreate. The first setVisible(true) runs FormShow before the window
 * appears: it reads the settings, applies texts, looks and the language, opens the catalogue and
 * emits the signals the pages answer. If the catalogue fails to open, it keeps the window hidden
 * and ends the program. Label clicks go through Nav_Main_Click; resizes go through a restartable
 * timer to applyProportionalLayout; closeEvent writes the settings back.
 */
#include "app/mainwindow.h"

#include "base/appstate.h"
#include "ui/booklistbar.h"
#include "base/kavucolor.h"
#include "app/language.h"
#include "app/pages.h"
#include "ui/settingsbinding.h"
#include "app/shellcaptions.h"
#include "db/database.h"
#include "db/kavutable.h"
#include "app/devtools.h"
#include "pages/help/helppage.h"
#include "ui/icons.h"
#include "ui/resources.h"
#include "pages/lending/borrowdialog.h"
#include "settings/langtable.h"
#include "settings/setupio.h"
#include "ui/dialogseam.h"
#include "ui/formutils.h"
#include "ui/menustyle.h"
#include "ui/messagebox.h"
#include "ui/textproperty.h"
#include "ui/textutils.h"
#include "ui/twuf_imagelabel.h"
#include "ui/twuf_progressbar.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

namespace {

// The twelve main-bar labels in bar order. Index 0 is the books label, which FormShow,
// EnableNavigation and Nav_Main_Click reach as m_mainLabels.value(0), so it must stay first.
const QStringList &mainLabelNames()
{
    static const QStringList names = {
        QStringLiteral("WUF_ImageLabel_Nav_Book"),         QStringLiteral("WUF_ImageLabel_Nav_BookAdd"),
        QStringLiteral("WUF_ImageLabel_Nav_BookAddBatch"), QStringLiteral("WUF_ImageLabel_Nav_BookEdit"),
        QStringLiteral("WUF_ImageLabel_Nav_Author"),       QStringLiteral("WUF_ImageLabel_Nav_Publisher"),
        QStringLiteral("WUF_ImageLabel_Nav_Regal"),        QStringLiteral("WUF_ImageLabel_Nav_ShowDetail"),
        QStringLiteral("WUF_ImageLabel_Nav_Setup"),        QStringLiteral("WUF_ImageLabel_Nav_Help"),
        QStringLiteral("WUF_ImageLabel_Nav_About"),        QStringLiteral("WUF_ImageLabel_Nav_Exit")};
    return names;
}

// The book-list actions that leave the books label highlighted and disabled.
const QStringList &bookListActionNames()
{
    // EnableNavigation compares these with a sender's name without regard to letter case; the
    // filter label is not among them.
    static const QStringList names = {
        QStringLiteral("WUF_ImageLabel_Nav_Borrow"),   QStringLiteral("WUF_ImageLabel_Nav_Retrieve"),
        QStringLiteral("WUF_ImageLabel_Nav_Print"),    QStringLiteral("WUF_ImageLabel_Nav_GoFirst"),
        QStringLiteral("WUF_ImageLabel_Nav_GoPrev10"), QStringLiteral("WUF_ImageLabel_Nav_GoNext10"),
        QStringLiteral("WUF_ImageLabel_Nav_GoLast")};
    return names;
}

// The section labels of the setup page. ApplyNavigationLook switches their look together with the
// navigation labels and skips any that findChild does not find.
const QStringList &setupSectionLabelNames()
{
    static const QStringList names = {QStringLiteral("WUF_ImageLabel_Setup_NAV_General"),
                                      QStringLiteral("WUF_ImageLabel_Setup_NAV_Author"),
                                      QStringLiteral("WUF_ImageLabel_Setup_NAV_FontAndColor"),
                                      QStringLiteral("WUF_ImageLabel_Setup_NAV_Detail"),
                                      QStringLiteral("WUF_ImageLabel_Setup_NAV_Print"),
                                      QStringLiteral("WUF_ImageLabel_Setup_NAV_Menus")};
    return names;
}

// One flashing button. It holds member pointers to its request flag and tick counter in the
// main-form settings record, the object name of the button, and the colour the button returns to.
// Timer_flackernTimer reads and writes the record through these pointers, so one loop serves every
// entry of kFlashPairs.
struct FlashPair
{
    bool TSetupData_MainForm::*request;
    int TSetupData_MainForm::*counter;
    const char *button;
    int restColor;
};

// The colour a flashing button takes on every other tick, alternating with its pair's rest colour.
constexpr int kFlashColor = 14798079; // 0x00E1CCFF

// Rest colours come in pairs: the two add buttons share one, the two edit buttons another, the two
// delete buttons a third.
const FlashPair kFlashPairs[] = {
    {&TSetupData_MainForm::flackern_regal_add, &TSetupData_MainForm::flackern_regal_add_counter,
     "Panel_regal_add", 14811135},
    {&TSetupData_MainForm::flackern_regalfach_add, &TSetupData_MainForm::flackern_regalfach_add_counter,
     "Panel_regalfach_add", 14811135},
    {&TSetupData_MainForm::flackern_regal_edit, &TSetupData_MainForm::flackern_regal_edit_counter,
     "Panel_regal_edit", 15793151},
    {&TSetupData_MainForm::flackern_regalfach_edit, &TSetupData_MainForm::flackern_regalfach_edit_counter,
     "Panel_regalfach_edit", 15793151},
    {&TSetupData_MainForm::flackern_regal_delete, &TSetupData_MainForm::flackern_regal_delete_counter,
     "Panel_regal_delete", 14803455},
    {&TSetupData_MainForm::flackern_regalfach_delete, &TSetupData_MainForm::flackern_regalfach_delete_counter,
     "Panel_regalfach_delete", 14803455},
};

// A panel button's colour: its own Color property where it has one, else its background.
int panelColor(QWidget *button)
{
    // A Color property holding a QColor is turned into the integer form through kavuColorValue;
    // any other variant is read with toInt.
    const QVariant own = button->property("Color");
    if (own.isValid())
        return own.typeId() == QMetaType::QColor ? kavuColorValue(own.value<QColor>()) : own.toInt();
    // Without that property, the palette colour of the background role is used, so the flash timer
    // compares integers either way.
    return kavuColorValue(button->palette().color(button->backgroundRole()));
}

// Writes the colour back where panelColor reads it. That is the Color property, keeping its
// variant type (QColor or int), or else the palette's background role.
void setPanelColor(QWidget *button, int color)
{
    const QVariant own = button->property("Color");
    if (own.isValid()) {
        button->setProperty("Color",
                            own.typeId() == QMetaType::QColor ? QVariant(kavuColor(color)) : QVariant(color));
        return;
    }
    QPalette palette = button->palette();
    palette.setColor(button->backgroundRole(), kavuColor(color));
    button->setPalette(palette);
    // Without auto-fill the palette's background role would not be painted, so the new colour
    // would not show.
    button->setAutoFillBackground(true);
}

// Width of the page a control sits on, when its parent is such a page wider than 0.
int parentPageWidth(QWidget *widget)
{
    // qobject_cast gives nullptr when the parent is no TKavuPage, and the result is then 0;
    // applyProportionalLayout skips a row on 0.
    auto *page = qobject_cast<TKavuPage *>(widget->parentWidget());
    return page && page->width() > 0 ? page->width() : 0;
}

} // namespace

using namespace KavuLayout;

// Builds everything that FormCreate, at the end, expects to find by name: the pages, the timers
// and the developer panels. No settings have been read yet.
TForm1::TForm1(QWidget *parent) : TKavuPageHost(parent)
{
    initKavuResources();
    setObjectName(QStringLiteral("Form1"));
    setMinimumSize(840, 600);
    // Tool tips show even when the window is inactive; eventFilter still swallows them while the
    // tool tip option is off.
    setAttribute(Qt::WA_AlwaysShowToolTips);
    SetMainForm(this);
    // Registering in the constructor puts this window into the kavuWindows order that
    // FindComponentByName and componentIndex search.
    registerKavuWindow(this);

    // The name contains Panel_Dummy, so tidyPlaceholderPanels later treats the central widget as a
    // placeholder: no tool tip, arrow cursor.
    auto *central = new QWidget(this);
    central->setObjectName(QStringLiteral("Panel_Dummy_Main"));
    auto *layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    setCentralWidget(central);

    buildNavigationBar();
    layout->addWidget(m_navMain);

    m_bookListBar = new TBookListBar(central);
    // Only the lend, return and print labels of the book-list bar are routed to Nav_Main_Click
    // here; the bar's other labels are not connected in this file.
    for (TWUF_ImageLabel *label : m_bookListBar->labels()) {
        const QString name = label->objectName();
        if (name == QLatin1String("WUF_ImageLabel_Nav_Borrow") ||
            name == QLatin1String("WUF_ImageLabel_Nav_Retrieve") ||
            name == QLatin1String("WUF_ImageLabel_Nav_Print"))
            connect(label, &TWUF_ImageLabel::clicked, this, [this, label] { Nav_Main_Click(label); });
    }

    // With the tab bar hidden, pages change only through showPage or setCurrentWidget, driven by
    // the navigation labels.
    m_pageControl = new QTabWidget(central);
    m_pageControl->setObjectName(QStringLiteral("PageControl_main"));
    m_pageControl->setDocumentMode(true);
    m_pageControl->tabBar()->hide();
    layout->addWidget(m_pageControl, 1);
    // Pages are created in kavuPageNames order and kept in m_pages in the same order, which page()
    // searches and applyProportionalLayout walks.
    for (const QString &name : kavuPageNames()) {
        TKavuPage *page = createPage(name, this);
        m_pages.append(page);
        m_pageControl->addTab(page, kavuPageCaption(name));
    }
    // Every switch runs the new page's pageShow. A switch to the page already current fires no
    // currentChanged, which is why showPage calls pageShow itself in that case.
    connect(m_pageControl, &QTabWidget::currentChanged, this, [this](int index) {
        if (auto *page = qobject_cast<TKavuPage *>(m_pageControl->widget(index)))
            page->pageShow();
        // A hidden page was not laid out at the last resize: its proportional rows follow now.
        QTimer::singleShot(0, this, &TForm1::applyProportionalLayout);
    });
    // The lend and return requests that Nav_Main_Click emits are answered by this window itself,
    // passing it to LendCurrentBook and ReturnCurrentBook.
    connect(this, &TForm1::lendCurrentBookRequested, this, [this] { LendCurrentBook(this); });
    connect(this, &TForm1::retrieveCurrentBookRequested, this, [this] { ReturnCurrentBook(this); });

    // The flash timer runs every 200 ms from construction on; its handler does nothing until a
    // request flag in SetupData.MainForm is set.
    m_timerFlackern = new QTimer(this);
    m_timerFlackern->setObjectName(QStringLiteral("Timer_flackern"));
    m_timerFlackern->setInterval(200);
    connect(m_timerFlackern, &QTimer::timeout, this, &TForm1::Timer_flackernTimer);
    m_timerFlackern->start();

    // Not started here: resizeEvent restarts it on each resize, so its handler runs once, 225 ms
    // after the last resize of a series.
    m_timerResize = new QTimer(this);
    m_timerResize->setObjectName(QStringLiteral("Timer_resize"));
    m_timerResize->setInterval(225);
    connect(m_timerResize, &QTimer::timeout, this, &TForm1::Timer_resizeTimer);

    // Timers whose handlers belong to the pages; created here so that they exist under their names.
    const std::pair<const char *, int> pageTimers[] = {
        {"Timer_wwwlookup", 2250}, {"Timer_Author_FilterCountDown", 225}, {"Timer_addBatch", 1000}};
    // These timers are only named and given their intervals; nothing here connects or starts them.
    // As children of the window they live as long as it does.
    for (const auto &[name, interval] : pageTimers) {
        auto *timer = new QTimer(this);
        timer->setObjectName(QString::fromLatin1(name));
        timer->setInterval(interval);
    }

    buildDeveloperPanels();
    FormCreate();
}

// Clears the main-form pointer only while it still points at this window, so a different main
// window set meanwhile is left in place.
TForm1::~TForm1()
{
    if (MainForm() == this)
        SetMainForm(nullptr);
}

// The bar panel is filled with the palette's Base colour. It holds the labels from mainLabelNames
// and a hidden check box that keeps the detail state under its name.
void TForm1::buildNavigationBar()
{
    m_navMain = new TNavigationBar(this);
    m_navMain->setObjectName(QStringLiteral("Panel_Dummy_nav_main"));
    m_navMain->setAutoFillBackground(true);
    QPalette palette = m_navMain->palette();
    // The Window role takes the Base colour; setAutoFillBackground above makes the panel paint it.
    palette.setColor(QPalette::Window, palette.color(QPalette::Base));
    m_navMain->setPalette(palette);

    auto *layout = new QHBoxLayout(m_navMain);
    layout->setContentsMargins(8, 4, 8, 5);
    layout->setSpacing(0);
    for (const QString &name : mainLabelNames()) {
        // The stretch goes before the Setup label, so Setup, Help, About and Exit sit at the right
        // end of the bar.
        if (name == QLatin1String("WUF_ImageLabel_Nav_Setup"))
            layout->addStretch(1);
        auto *label = createNavigationLabel(name, m_navMain);
        layout->addWidget(label);
        m_mainLabels.append(label);
        if (name == QLatin1String("WUF_ImageLabel_Nav_ShowDetail"))
            continue; // its own handler belongs to the detail panel
        connect(label, &TWUF_ImageLabel::clicked, this, [this, label] { Nav_Main_Click(label); });
    }

    // State of the detail label, kept in the settings; the detail panel switches it.
    auto *showDetail = new QCheckBox(m_navMain);
    showDetail->setObjectName(QStringLiteral("CheckBox_nav_books_showdetail"));
    showDetail->hide();
}

void TForm1::buildDeveloperPanels()
{
    createDeveloperPanels(this);
}

// Searches all descendants of the window by object name; nullptr when none has it.
QWidget *TForm1::control(const QString &name) const
{
    return findChild<QWidget *>(name);
}

// Only the pages in m_pages are searched, with a case-sensitive match. An unknown name gives
// nullptr, which showPage ignores.
TKavuPage *TForm1::page(const QString &name) const
{
    for (TKavuPage *page : m_pages) {
        if (page->objectName() == name)
            return page;
    }
    return nullptr;
}

// setCurrentWidget fires currentChanged, whose handler runs pageShow. The page already current
// fires nothing, so pageShow is called directly.
void TForm1::showPage(const QString &name)
{
    if (TKavuPage *target = page(name)) {
        if (m_pageControl->currentWidget() == target)
            target->pageShow();
        else
            m_pageControl->setCurrentWidget(target);
    }
}

// Main-bar labels first, then those of the book-list bar; ResetNavigationHighlight walks this
// combined list.
QList<TWUF_ImageLabel *> TForm1::navigationLabels() const
{
    QList<TWUF_ImageLabel *> labels = m_mainLabels;
    labels += m_bookListBar->labels();
    return labels;
}

// Runs once, at the end of the constructor, after every page exists and before the settings file
// is read. It ends with formCreated, after each page's own formCreate.
void TForm1::FormCreate()
{
    // 1. Developer panels only with their switches.
    keepDeveloperPanels(this, DebugComponentTools, DebugDataTools);

    // 2. The batch page's query address field, only while a query switch is on.
    if (auto *queryUrl = findChild<QLineEdit *>(QStringLiteral("Edit_AddBatch_QueryURL"))) {
        queryUrl->clear();
        // The field is deleted, not hidden, so later lookups of its name find nothing.
        if (!DebugQueryUrl && !DebugQueryUrl2)
            delete queryUrl;
    }

    // 3. Titles before the settings are read.
    m_applicationTitle =
        QStringLiteral("%1 %2").arg(SetupData.MainForm.aCaption, SetupData.MainForm.aVersion);
    // At creation the full title always carries the version; FormShow's applyWindowTitle applies
    // the version option once the settings are read.
    setWindowTitle(SetupData.MainForm.aCaption);

    // 5. Tab stays in the batch field while its option is on.
    qApp->installEventFilter(this);

    // 6. Pages: no tab headers, books first (the books page hides its filter and detail panels
    // and sizes its filter check boxes itself).
    m_pageControl->setCurrentWidget(page(QStringLiteral("TabSheet_books")));

    // 9. Scroll boxes start at the top.
    for (QScrollArea *box : m_pageControl->findChildren<QScrollArea *>())
        UpdateScrollRange(box, true);

    // 10. Default size; the stored geometry follows with the settings.
    move(64, 64);
    // Start geometry only; setupVCLSet in FormShow applies the stored geometry before the window
    // first appears.
    resize(1280, 800);

    // 11. The languages whose files exist.
    FillLanguageList(findChild<QComboBox *>(QStringLiteral("ComboBox_Setup_Language")));

    // 12. Progress bars at 0 (the books page hides its cover edit button itself).
    for (TWUF_ProgressBar *bar : m_pageControl->findChildren<TWUF_ProgressBar *>())
        bar->SetPosition(0);
    // Both kinds of progress bar on the pages start at 0: TWUF_ProgressBar through SetPosition,
    // the standard QProgressBar through setValue.
    for (QProgressBar *bar : m_pageControl->findChildren<QProgressBar *>())
        bar->setValue(0);

    // 13 and the pages' own creation steps.
    for (TKavuPage *page : m_pages)
        page->formCreate();
    emit formCreated();
}

void TForm1::setVisible(bool visible)
{
    // The first showing runs before the window appears, so that it opens in its stored geometry
    // and state; a start that cannot open the catalogue never shows it.
    if (visible && !m_firstShowDone) {
        // Set before FormShow runs, so a nested setVisible(true) does not run it again. From here
        // on, moveEvent records positions, including moves made while the settings are applied.
        m_firstShowDone = true;
        FormShow();
        // Returning without the base call keeps the window hidden; FormShow has already queued the
        // exit.
        if (m_startupFailed)
            return;
    }
    QMainWindow::setVisible(visible);
}

void TForm1::FormShow()
{
    // Stays true until the catalogue is open and the grids, lookup options, add pages and detail
    // panel have been set up; a failed open returns before it is reset.
    StartupRunning = true;

    // 1-2. Settings from the file into the record and the controls (geometry included).
    setupRead(SetupData.MainForm.aFileName);
    // The record is copied into the controls, geometry included, before the built-in texts, the
    // looks and the language are applied over them.
    setupVCLSet(SetupData, this);

    // 3. Built-in texts.
    SetBuiltInCaptions();
    SetBuiltInHints();

    // 4. Navigation look.
    ApplyNavigationLook();

    // 5. Titles.
    applyWindowTitle();

    // 6. Placeholder panels inert, check boxes and radio buttons with the hand pointer.
    tidyPlaceholderPanels();

    // 7. Drawing style of the detail list.
    emit detailDrawingStyleRequested();

    // 8. Owner-drawn menus.
    applyMenuLook();

    // 9. The stored language.
    Setup_LanguageClick();

    // 10. The catalogue. Without it the program cannot run: say so and end, writing nothing.
    if (!OpenDatabase(SetupData.MainForm.aDBPath, SetupData.MainForm.aDBFileName) || !OpenTables()) {
        // Set first: setVisible then skips showing, and closeEvent accepts without writing the
        // settings.
        m_startupFailed = true;
        TForm_MessageBox *box = TForm_MessageBox::instance();
        // Title, error text and button text; the last two come from the message table.
        box->SetCombinedProperty({QStringLiteral("Datenbank"),
                                  GetLangString(QStringLiteral("sDatabase_Open_Error")),
                                  GetLangString(QStringLiteral("Message_OK"))});
        ShowMessageBox_Thread();
        // The exit with code 0 is queued, so it runs from the event loop after FormShow and
        // setVisible have returned.
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        return;
    }
    // Pages that need the open catalogue answer databaseOpened and the requests that follow, in
    // this order.
    emit databaseOpened();

    // 11-14. Grids, lookup options, add pages, detail panel.
    emit gridCaptionsRequested();
    emit onlineSearchOptionsRequested();
    emit addPagesResetRequested();
    emit detailPanelRequested();

    // 15.
    StartupRunning = false;

    // 16. The books page is the current one.
    if (TWUF_ImageLabel *books = m_mainLabels.value(0)) {
        // The books label is shown highlighted, locked in that state and disabled, marking the
        // books page as current.
        books->ToggleToHover();
        books->ToggleLockHoverOn();
        books->setEnabled(false);
    }
    repaintNavigationBars();

    // 17-18.
    emit bookFilterRequested();
    emit setupNavigationCaptionsRequested();
    // One layout pass at the final settings, without waiting for the resize timer.
    applyProportionalLayout();
}

// With the version option on, the title is aCaption, a space and aVersion; with it off, aCaption
// alone.
void TForm1::applyWindowTitle()
{
    const TSetupData_MainForm &form = SetupData.MainForm;
    m_applicationTitle = SetupData.General.CheckBox_Setup_ShowVersionInCaption
                             ? QStringLiteral("%1 %2").arg(form.aCaption, form.aVersion)
                             : form.aCaption;
    setWindowTitle(m_applicationTitle);
}

// Walks only this window's components, leaving out other registered windows. Names are matched
// without regard to letter case, so Panel_dummy_author and the like count as placeholders too.
void TForm1::tidyPlaceholderPanels()
{
    for (QObject *component : windowComponents(this)) {
        if (!component->isWidgetType())
            continue;
        auto *widget = static_cast<QWidget *>(component);
        const QString name = widget->objectName();
        if (name.contains(QLatin1String("Panel_Dummy"), Qt::CaseInsensitive) ||
            name.contains(QLatin1String("Dummy_Panel"), Qt::CaseInsensitive)) {
            // Pages keep their caption even when their name matches.
            if (hasTextProperty(widget, QStringLiteral("Caption")) && !qobject_cast<TKavuPage *>(widget))
                setTextProperty(widget, QStringLiteral("Caption"), QString());
            widget->setToolTip(QString());
            widget->setCursor(Qt::ArrowCursor);
            if (auto *frame = qobject_cast<QFrame *>(widget))
                frame->setFrameShape(QFrame::NoFrame);
        }
        // Every check box and radio button of the window gets the hand pointer, not only those on
        // placeholder panels.
        if (qobject_cast<QCheckBox *>(widget) || qobject_cast<QRadioButton *>(widget))
            widget->setCursor(Qt::PointingHandCursor);
    }
}

// Every QMenu below the window follows the menu colour option.
void TForm1::applyMenuLook()
{
    const bool ownerDrawn = SetupData.Menus.CheckBox_Setup_MenuItemColors;
    for (QMenu *menu : findChildren<QMenu *>())
        SetMenuOwnerDraw(menu, ownerDrawn);
}

// With the hover option on, labels rest on their leave picture and react to the mouse; with it
// off, they show the hover picture and mouse reaction is switched off. Names that findChild does
// not find are skipped.
void TForm1::ApplyNavigationLook()
{
    const bool hover = SetupData.General.CheckBox_Setup_HoverNavigation;
    QStringList names = mainLabelNames();
    names += QStringList{
        QStringLiteral("WUF_ImageLabel_Nav_Filter_Show"), QStringLiteral("WUF_ImageLabel_Nav_Borrow"),
        QStringLiteral("WUF_ImageLabel_Nav_Retrieve"),    QStringLiteral("WUF_ImageLabel_Nav_Print"),
        QStringLiteral("WUF_ImageLabel_Nav_GoFirst"),     QStringLiteral("WUF_ImageLabel_Nav_GoPrev10"),
        QStringLiteral("WUF_ImageLabel_Nav_GoNext10"),    QStringLiteral("WUF_ImageLabel_Nav_GoLast")};
    names += setupSectionLabelNames();
    for (const QString &name : names) {
        auto *label = findChild<TWUF_ImageLabel *>(name);
        if (!label)
            continue;
        if (hover) {
            label->ToggleToLeave();
            label->ToggleHoverLeaveImageLabelOn();
        } else {
            label->ToggleToHover();
            label->ToggleHoverLeaveImageLabelOff();
        }
    }
    // The eye pictures of the two PDF password fields follow the same option, with the negated
    // flag passed to pdfEyeIconPath.
    const QPixmap eye = QIcon(pdfEyeIconPath(!hover)).pixmap(QSize(20, 20));
    for (const char *name : {"Image_Setup_PDFUserPassword", "Image_Setup_PDFOwnerPassword"}) {
        if (auto *image = findChild<QLabel *>(QString::fromLatin1(name)))
            image->setPixmap(eye);
    }
}

// Unlocks every navigation label and puts it on its resting picture as the hover option says:
// leave with hover navigation, hover without. The mouse-reaction switch set by ApplyNavigationLook
// is left as it is.
void TForm1::ResetNavigationHighlight()
{
    const bool hover = SetupData.General.CheckBox_Setup_HoverNavigation;
    for (TWUF_ImageLabel *label : navigationLabels()) {
        label->ToggleLockHoverOff();
        if (hover)
            label->ToggleToLeave();
        else
            label->ToggleToHover();
    }
    const QPixmap eye = QIcon(pdfEyeIconPath(!hover)).pixmap(QSize(20, 20));
    for (const char *name : {"Image_Setup_PDFUserPassword", "Image_Setup_PDFOwnerPassword"}) {
        if (auto *image = findChild<QLabel *>(QString::fromLatin1(name)))
            image->setPixmap(eye);
    }
    repaintNavigationBars();
}

void TForm1::repaintNavigationBars()
{
    m_navMain->update();
    m_bookListBar->update();
}

// Sets every main-bar label and the filter label to othersValue. If the sender is a book-list
// action, the books label then gets booksValue and the sender othersValue. Example: Nav_Main_Click
// passes (Borrow, false, true), which enables every main label, then disables the books label
// again and enables Borrow.
void TForm1::EnableNavigation(QObject *sender, bool booksValue, bool othersValue)
{
    for (TWUF_ImageLabel *label : m_mainLabels)
        label->setEnabled(othersValue);
    if (TWUF_ImageLabel *filter = m_bookListBar->label(QStringLiteral("WUF_ImageLabel_Nav_Filter_Show")))
        filter->setEnabled(othersValue);
    // A null or non-widget sender stops here, after the bars are set; the static_cast below relies
    // on this check.
    if (!sender || !sender->isWidgetType())
        return;
    if (std::any_of(bookListActionNames().cbegin(), bookListActionNames().cend(),
                    [sender](const QString &name) {
                        return name.compare(sender->objectName(), Qt::CaseInsensitive) == 0;
                    })) {
        m_mainLabels.value(0)->setEnabled(booksValue);
        static_cast<QWidget *>(sender)->setEnabled(othersValue);
    }
}

// Non-label senders are ignored. The clicked label ends locked and highlighted, marking its page.
// For lend, return and print the book list stays current: highlightBooks moves the lock back to
// the books label, and the clicked label is enabled again for its next use.
void TForm1::Nav_Main_Click(QObject *sender)
{
    auto *label = qobject_cast<TWUF_ImageLabel *>(sender);
    if (!label)
        return;
    ResetNavigationHighlight();
    EnableNavigation(label, false, true);
    label->ToggleLockHoverOn();
    label->ToggleToHover();

    TWUF_ImageLabel *books = m_mainLabels.value(0);
    // Captures the clicked label and the books label, index 0 of m_mainLabels.
    auto highlightBooks = [label, books] {
        label->ToggleLockHoverOff();
        label->ToggleToLeave();
        books->ToggleToHover();
        books->ToggleLockHoverOn();
    };

    const QString name = label->objectName();
    if (name == QLatin1String("WUF_ImageLabel_Nav_Book")) {
        showPage(QStringLiteral("TabSheet_books"));
    } else if (name == QLatin1String("WUF_ImageLabel_Nav_Setup")) {
        showPage(QStringLiteral("TabSheet_setup"));
    } else if (name == QLatin1String("WUF_ImageLabel_Nav_BookAdd")) {
        showPage(QStringLiteral("TabSheet_addbook"));
    } else if (name == QLatin1String("WUF_ImageLabel_Nav_BookAddBatch")) {
        showPage(QStringLiteral("TabSheet_addbatch"));
        if (QWidget *field = control(QStringLiteral("WUF_WatermarkEdit_BatchISBN")))
            field->setFocus();
    } else if (name == QLatin1String("WUF_ImageLabel_Nav_BookEdit")) {
        // Emitted before the switch, so directly connected receivers run before the edit page's
        // pageShow.
        emit editCurrentBookRequested();
        showPage(QStringLiteral("TabSheet_bookedit"));
    } else if (name == QLatin1String("WUF_ImageLabel_Nav_Author")) {
        showPage(QStringLiteral("TabSheet_addauthor"));
    } else if (name == QLatin1String("WUF_ImageLabel_Nav_Publisher")) {
        showPage(QStringLiteral("TabSheet_addpublisher"));
    } else if (name == QLatin1String("WUF_ImageLabel_Nav_Regal")) {
        showPage(QStringLiteral("TabSheet_regal_fach"));
    } else if (name == QLatin1String("WUF_ImageLabel_Nav_About")) {
        // No page switch: the About label stays locked and highlighted until the next click resets
        // the bars.
        emit aboutRequested();
    } else if (name == QLatin1String("WUF_ImageLabel_Nav_Help")) {
        emit helpRequested();
        showPage(QStringLiteral("TabSheet_help"));
    } else if (name == QLatin1String("WUF_ImageLabel_Nav_Borrow")) {
        highlightBooks();
        emit lendCurrentBookRequested();
        label->setEnabled(true);
    } else if (name == QLatin1String("WUF_ImageLabel_Nav_Retrieve")) {
        highlightBooks();
        emit retrieveCurrentBookRequested();
        label->setEnabled(true);
        // A book that came back is no longer lent: let the book list set the return label again,
        // so it does not stay active for a book that cannot be returned.
        if (KavuTable *books = MyABS_Tables.atable_construct[KT_Books].Table; books && books->isOpen())
            emit books->afterScroll();
    } else if (name == QLatin1String("WUF_ImageLabel_Nav_Print")) {
        highlightBooks();
        emit printBookListRequested();
        label->setEnabled(true);
    } else if (name == QLatin1String("WUF_ImageLabel_Nav_Exit")) {
        // close() runs closeEvent. If the close is refused, the next line makes the label usable
        // again.
        close();
        label->setEnabled(true);
    }
    repaintNavigationBars();
}

// Installed on the application in FormCreate, so it sees the events of every object in every
// window.
bool TForm1::eventFilter(QObject *watched, QEvent *event)
{
    // Tool tips of every window follow the tool tip option; the texts themselves stay in place so a
    // language file's hints survive switching the option.
    if (event->type() == QEvent::ToolTip && !SetupData.General.CheckBox_Setup_MauszeigerTipps)
        return true;
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            QWidget *focus = QApplication::focusWidget();
            if (focus && focus->window() == this &&
                focus->objectName() == QLatin1String("WUF_WatermarkEdit_BatchISBN")) {
                auto *option = findChild<QCheckBox *>(QStringLiteral("CheckBox_addBatch_Focus"));
                // The check box's live state wins; the stored setting is used only when the check
                // box does not exist.
                const bool keep = option ? option->isChecked() : SetupData.AddBatch.CheckBox_addBatch_Focus;
                if (keep)
                    return true;
            }
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// The maximised flag is always updated, but the position only in normal state. That keeps the
// restored-window position while the window is maximised or minimised.
void TForm1::storeWindowPosition()
{
    SetupData.MainForm.aMaximized = isMaximized();
    if (!SetupData.MainForm.aMaximized && !isMinimized()) {
        SetupData.MainForm.aLeft = pos().x();
        SetupData.MainForm.aTop = pos().y();
    }
}

// Moves before the first showing are not recorded.
void TForm1::moveEvent(QMoveEvent *event)
{
    QMainWindow::moveEvent(event);
    if (m_firstShowDone)
        storeWindowPosition();
}

void TForm1::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    // start() on a running timer restarts it, so a drag that sends many resize events ends in one
    // Timer_resizeTimer call.
    m_timerResize->start();
}

// Stops its own timer to run once per series, stores the size under the same rule as
// storeWindowPosition, then lays out.
void TForm1::Timer_resizeTimer()
{
    m_timerResize->stop();
    if (m_firstShowDone) {
        SetupData.MainForm.aMaximized = isMaximized();
        if (!SetupData.MainForm.aMaximized && !isMinimized()) {
            SetupData.MainForm.aWidth = width();
            SetupData.MainForm.aHeight = height();
        }
    }
    applyProportionalLayout();
}

// Each page lays itself out, then the rows below get fixed fractions of their page width. Example:
// with a page 1002 wide, author and publisher get 334 (334.0), the shelf gets 501 and batch column
// 01 gets 200 (200.4). Batch column 03 gets twice that, 400, so it stays exactly double column 01.
void TForm1::applyProportionalLayout()
{
    for (TKavuPage *page : m_pages)
        page->applyProportionalLayout();

    // Rows of the pages that do not lay themselves out yet.
    auto find = [this](const char *name) { return control(QString::fromLatin1(name)); };
    for (const char *name : {"Panel_dummy_author", "Panel_dummy_verlag"}) {
        if (QWidget *panel = find(name); panel && parentPageWidth(panel) > 0)
            setControlWidth(panel, roundHalfEven(parentPageWidth(panel) / 3.0));
    }
    if (QWidget *regal = find("Panel_dummy_regal"); regal && parentPageWidth(regal) > 0)
        setControlWidth(regal, roundHalfEven(parentPageWidth(regal) / 2.0));
    if (QWidget *batch01 = find("Panel_dummy_addBatch_01"); batch01 && parentPageWidth(batch01) > 0)
        setControlWidth(batch01, roundHalfEven(parentPageWidth(batch01) / 5.0));
    if (QWidget *batch03 = find("Panel_dummy_addBatch_03"); batch03 && parentPageWidth(batch03) > 0)
        setControlWidth(batch03, 2 * roundHalfEven(parentPageWidth(batch03) / 5.0));
    // The image is a third of batch panel 02's height, whatever page width is known.
    if (QWidget *image = find("Image_addBatch")) {
        if (QWidget *batch02 = find("Panel_dummy_addBatch_02"))
            setControlHeight(image, roundHalfEven(batch02->height() / 3.0));
    }
}

// For each pair whose flag is set, every tick counts up and toggles the colour. When the counter
// passes 7 the flag and counter are cleared and the rest colour set. Example: from counter 0 that
// is eight ticks, about 1.6 s at 200 ms. A missing button still counts, so its request ends too.
void TForm1::Timer_flackernTimer()
{
    TSetupData_MainForm &form = SetupData.MainForm;
    for (const FlashPair &pair : kFlashPairs) {
        if (!(form.*pair.request))
            continue;
        QWidget *button = control(QString::fromLatin1(pair.button));
        ++(form.*pair.counter);
        if (button)
            setPanelColor(button, panelColor(button) == pair.restColor ? kFlashColor : pair.restColor);
        if (form.*pair.counter > 7) {
            form.*pair.request = false;
            form.*pair.counter = 0;
            if (button)
                setPanelColor(button, pair.restColor);
        }
    }
}

void TForm1::closeEvent(QCloseEvent *event)
{
    // A start that failed to open the catalogue writes nothing.
    if (m_startupFailed || !m_firstShowDone) {
        event->accept();
        return;
    }
    // Qt may deliver one refused close request twice; the user is asked once.
    if (m_closeRefused) {
        event->ignore();
        return;
    }
    // Controls are copied back into the record before any write, whether or not saving on exit is
    // on.
    setupVCLGet(SetupData, this);
    // Without the save option nothing is written and the window closes. After a failed write, Yes
    // closes without the settings saved; any other answer keeps the window open.
    if (SetupData.General.CheckBox_Setup_SaveonExit && !setupWrite(SetupData.MainForm.aFileName)) {
        const auto answer =
            askYesNo(this, m_applicationTitle, GetLangString(QStringLiteral("sMSG_WriteError")));
        if (answer != QMessageBox::Yes) {
            m_closeRefused = true;
            // The flag clears on the next event-loop turn, so only a repeat of the same request is
            // ignored; a later close asks again.
            QTimer::singleShot(0, this, [this] { m_closeRefused = false; });
            event->ignore();
            return;
        }
    }
    event->accept();
}
