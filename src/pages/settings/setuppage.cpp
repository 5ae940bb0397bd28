/*
 * Builds and runs the setup page: a fixed-width column of section labels beside a scroll box
 * holding six option sections, with load, defaults and save buttons in the caption row. Each
 * option control is named after its settings key and, through tracked or newRadioButton, reports
 * changes to onChanged, which copies every control into SetupData with Setup_Click and then
 * applies the options that act at once. The m_applying flag brackets programmatic updates so that
 * many control changes end in one copy. An application-wide event filter handles tool-tip timing,
 * wheel scrolling, password reveal and clicks on font panels.
 */
#include "pages/settings/setuppage.h"

#include "base/appstate.h"
#include "ui/booklistbar.h"
#include "ui/settingsbinding.h"
#include "pages/catalogue/detailpanel.h"
#include "settings/langtable.h"
#include "settings/programtexts.h"
#include "settings/setupio.h"
#include "pages/settings/colorbox.h"
#include "features/settings/setuplooks.h"
#include "ui/dialogseam.h"
#include "ui/formutils.h"
#include "ui/menustyle.h"
#include "ui/messagebox.h"
#include "ui/twuf_autosizecheckbox.h"
#include "ui/twuf_autosizeradiobutton.h"
#include "ui/twuf_imagelabel.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QDir>
#include <QFontDialog>
#include <QGridLayout>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QToolTip>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace {

// Returns the chooser by reference so that setFontChooser can replace it; until then the stored
// default opens QFontDialog and writes the font into *chosen only when the dialog is accepted.
TSetupPage::FontChooser &fontChooser()
{
    static TSetupPage::FontChooser chooser = [](QWidget *parent, const QFont &initial, QFont *chosen) {
        bool ok = false;
        const QFont font = QFontDialog::getFont(&ok, initial, parent);
        if (ok)
            *chosen = font;
        return ok;
    };
    return chooser;
}

// The scroll boxes of the main window that the wheel scrolls wherever the pointer is inside them,
// also over a spin box or a list, so that scrolling never changes a value by accident.
bool isWheelScrollBox(const QObject *object)
{
    // Both the type and the object name must match, so a plain widget that happens to carry one of
    // these names is never treated as a scroll box.
    static const QStringList names = {QStringLiteral("ScrollBox_setup"),
                                      QStringLiteral("ScrollBox_addbook"),
                                      QStringLiteral("ScrollBox_addbook_options"),
                                      QStringLiteral("ScrollBox_editbook"),
                                      QStringLiteral("ScrollBox4"),
                                      QStringLiteral("ScrollBox5"),
                                      QStringLiteral("ScrollBox6"),
                                      QStringLiteral("ScrollBox7"),
                                      QStringLiteral("ScrollBox8"),
                                      QStringLiteral("ScrollBox9")};
    return qobject_cast<const QScrollArea *>(object) && names.contains(object->objectName());
}

// Label i scrolls to m_sections[i] (see the constructor), so this list and the order of the
// section builders must stay index for index; both have six entries.
const QStringList &sectionLabelNames()
{
    static const QStringList names = {
        QStringLiteral("WUF_ImageLabel_Setup_NAV_General"), QStringLiteral("WUF_ImageLabel_Setup_NAV_Author"),
        QStringLiteral("WUF_ImageLabel_Setup_NAV_FontAndColor"), QStringLiteral("WUF_ImageLabel_Setup_NAV_Detail"),
        QStringLiteral("WUF_ImageLabel_Setup_NAV_Print"), QStringLiteral("WUF_ImageLabel_Setup_NAV_Menus")};
    return names;
}

// The side column is fixed at this width and each section label at 4 pixels less.
constexpr int kSideWidth = 138;

// Null-safe: a null object never matches.
bool nameIs(const QObject *object, const char *name)
{
    return object && object->objectName() == QLatin1String(name);
}

// Rules keyed on the dynamic property kavuRole, which newSection, newHeading, newFontPanel and the
// caption set; a widget without that property gets none of these looks.
constexpr char kPageStyle[] = R"(
QLabel[kavuRole="pagecaption"] { background: #2f5d8a; color: white; padding: 6px 10px; font-weight: bold; }
QLabel[kavuRole="heading"] { color: #1f3550; font-weight: bold; padding-top: 4px; border-bottom: 1px solid #c9d5e4; }
QFrame[kavuRole="section"] { background: #fafbfd; border: 1px solid #d5dde8; border-radius: 4px; }
QFrame[kavuRole="section"] QLabel { background: transparent; }
QLabel[kavuRole="fontpanel"] { background: white; border: 1px solid #c9d5e4; padding: 3px 6px; }
QLabel[kavuRole="fontpanel"]:hover { border-color: #3f7cc0; }
)";

} // namespace

// Empty until setSampleTextSource is called; refreshFontCaption tests it before calling, so an
// unset source gives an empty sample.
std::function<QString()> &sampleTextSource()
{
    static std::function<QString()> source;
    return source;
}

void TSetupPage::setSampleTextSource(std::function<QString()> source)
{
    sampleTextSource() = std::move(source);
}

void TSetupPage::setFontChooser(FontChooser chooser)
{
    fontChooser() = std::move(chooser);
}

// Controls are created with this page as parent and later placed into layouts; buttons are looked
// up again by object name, so their names must be unique among the page's descendants.
TSetupPage::TSetupPage(TKavuPageHost *form) : TKavuPage(QStringLiteral("TabSheet_setup"), form)
{
    auto *outer = new QHBoxLayout(this);
    outer->setContentsMargins(8, 8, 8, 8);
    outer->setSpacing(8);

    // Section navigation and the three buttons.
    auto *side = new QWidget(this);
    side->setObjectName(QStringLiteral("Panel_dummy_setup_nav"));
    auto *sideLayout = new QVBoxLayout(side);
    sideLayout->setContentsMargins(0, 0, 0, 0);
    sideLayout->setSpacing(4);
    for (int i = 0; i < sectionLabelNames().size(); ++i) {
        TWUF_ImageLabel *label = createNavigationLabel(sectionLabelNames().at(i), side);
        label->setFixedWidth(kSideWidth - 4); // wide enough for "Anpassung: Ausdruck"
        m_sectionLabels.append(label);
        sideLayout->addWidget(label, 0, Qt::AlignHCenter);
        // The index is captured by value, so each label scrolls to its own section.
        connect(label, &TWUF_ImageLabel::clicked, this, [this, i] { scrollToSection(i); });
    }
    sideLayout->addStretch(1);
    // The three buttons sit in the caption row, where their captions have room.
    auto *captionRow = new QHBoxLayout;
    captionRow->setSpacing(6);
    // Created here but added to captionRow only after the caption, giving the order caption, load,
    // defaults, save.
    for (const char *name : {"Panel_setup_load", "Panel_setup_standard", "Panel_setup_save"})
        newButton(this, QString::fromLatin1(name))->setMinimumHeight(28);
    connect(findChild<QPushButton *>(QStringLiteral("Panel_setup_load")), &QPushButton::clicked, this,
            [this] { Panel_setup_loadClick(); });
    connect(findChild<QPushButton *>(QStringLiteral("Panel_setup_standard")), &QPushButton::clicked, this,
            [this] { Panel_setup_standardClick(); });
    connect(findChild<QPushButton *>(QStringLiteral("Panel_setup_save")), &QPushButton::clicked, this,
            [this] { Panel_setup_saveClick(); });
    side->setFixedWidth(kSideWidth);
    outer->addWidget(side);

    auto *main = new QVBoxLayout;
    main->setSpacing(6);
    QLabel *caption = newLabel(this, QStringLiteral("Panel_Caption_setup"));
    caption->setProperty("kavuRole", QStringLiteral("pagecaption"));
    captionRow->addWidget(caption, 1);
    for (const char *name : {"Panel_setup_load", "Panel_setup_standard", "Panel_setup_save"})
        captionRow->addWidget(findChild<QPushButton *>(QString::fromLatin1(name)));
    main->addLayout(captionRow);

    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("ScrollBox_setup"));
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->verticalScrollBar()->setSingleStep(24);
    auto *content = new QWidget(m_scroll);
    content->setObjectName(QStringLiteral("Panel_dummy_setup_content"));
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 6, 0);
    column->setSpacing(12);
    m_scroll->setWidget(content);
    // Styled below the page, so that the page's menus keep the program's own menu drawing.
    content->setStyleSheet(QString::fromLatin1(kPageStyle));
    caption->setStyleSheet(QString::fromLatin1(kPageStyle));

    // The builders parent their sections to the page; the loop below reparents them into the
    // scrolled content in this order, which scrollToSection's indexes follow.
    m_sections = {buildGeneralSection(), buildAuthorSection(), buildBookSection(),
                  buildDetailSection(),  buildPrintSection(),  buildMenuSection()};
    for (QWidget *section : std::as_const(m_sections)) {
        section->setParent(content);
        column->addWidget(section);
    }
    column->addStretch(1);
    main->addWidget(m_scroll, 1);
    outer->addLayout(main, 1);

    // The filter watches every object of the application, not only this page; eventFilter
    // therefore checks names, window and properties before acting.
    qApp->installEventFilter(this);
}

void TSetupPage::formCreate()
{
    // The scroll range is set up with true on creation; pageShow passes true again only on the
    // first showing, after which SetupFirstShow is false.
    UpdateScrollRange(m_scroll, true);
}

void TSetupPage::pageShow()
{
    // The menu font panel has no computed caption of the frame's: it names its font here.
    if (auto *menuFont = findChild<QWidget *>(QStringLiteral("Panel_Setup_Menus_Font")))
        refreshFontCaption(menuFont);
    UpdateScrollRange(m_scroll, SetupFirstShow);
    SetupFirstShow = false;
}

// ---- building blocks --------------------------------------------------------------------------

QWidget *TSetupPage::newSection(const QString &name, const QString &heading, QVBoxLayout **layout)
{
    // Parented to the page for now; the constructor reparents it into the scroll content. The
    // heading is always the layout's first widget.
    auto *section = new QFrame(this);
    section->setObjectName(name);
    section->setProperty("kavuRole", QStringLiteral("section"));
    *layout = new QVBoxLayout(section);
    (*layout)->setContentsMargins(12, 10, 12, 12);
    (*layout)->setSpacing(6);
    (*layout)->addWidget(newHeading(section, heading));
    return section;
}

QWidget *TSetupPage::newCheckGrid(QWidget *parent, const QStringList &names, int columns, QGridLayout **grid)
{
    QGridLayout *own = nullptr;
    QWidget *holder = newOptionGrid(parent, &own);
    // Fills row by row: with 5 names and 2 columns the boxes land at (0,0), (0,1), (1,0), (1,1),
    // (2,0). columns must not be zero.
    for (int i = 0; i < names.size(); ++i)
        own->addWidget(newCheckBox(holder, names.at(i)), i / columns, i % columns);
    if (grid)
        *grid = own;
    return holder;
}

QLabel *TSetupPage::newHeading(QWidget *parent, const QString &name)
{
    QLabel *label = newLabel(parent, name);
    label->setProperty("kavuRole", QStringLiteral("heading"));
    return label;
}

QWidget *TSetupPage::newOptionGrid(QWidget *parent, QGridLayout **grid)
{
    auto *holder = new QWidget(parent);
    *grid = new QGridLayout(holder);
    (*grid)->setContentsMargins(0, 0, 0, 0);
    (*grid)->setHorizontalSpacing(12);
    (*grid)->setVerticalSpacing(4);
    return holder;
}

QWidget *TSetupPage::newLabelledLine(QWidget *parent, const QString &labelName, QWidget *control)
{
    // The control is reparented into the holder; the buddy lets the label's shortcut focus the
    // control, and the trailing stretch keeps both at the left.
    auto *holder = new QWidget(parent);
    auto *line = new QHBoxLayout(holder);
    line->setContentsMargins(0, 0, 0, 0);
    QLabel *label = newLabel(holder, labelName);
    label->setBuddy(control);
    control->setParent(holder);
    line->addWidget(label);
    line->addWidget(control);
    line->addStretch(1);
    return holder;
}

QLabel *TSetupPage::newLabel(QWidget *parent, const QString &name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    return label;
}

QCheckBox *TSetupPage::newCheckBox(QWidget *parent, const QString &name, bool autoSize)
{
    // autoSize picks the program's self-sizing check box; either way toggled is routed to
    // onChanged.
    QCheckBox *box = autoSize ? new TWUF_AutoSizeCheckBox(parent) : new QCheckBox(parent);
    return tracked(box, name, &QCheckBox::toggled);
}

QRadioButton *TSetupPage::newRadioButton(QWidget *parent, const QString &name, QButtonGroup *group)
{
    auto *button = new TWUF_AutoSizeRadioButton(parent);
    button->setObjectName(name);
    group->addButton(button);
    // Only the newly chosen button reports, so that one choice is one change.
    connect(button, &QRadioButton::toggled, this, [this, button](bool on) {
        if (on)
            onChanged(button);
    });
    return button;
}

QSpinBox *TSetupPage::newSpinBox(QWidget *parent, const QString &name, int minimum, int maximum, int step)
{
    auto *spin = new QSpinBox(parent);
    spin->setRange(minimum, maximum);
    spin->setSingleStep(step);
    spin->setMinimumWidth(90);
    // The tracked lambda ignores the new value; onChanged reads every control again through
    // Setup_Click.
    return tracked(spin, name, &QSpinBox::valueChanged);
}

TKavuColorBox *TSetupPage::newColorBox(QWidget *parent, const QString &name)
{
    auto *box = new TKavuColorBox(parent);
    box->setMinimumWidth(130);
    return tracked(box, name, &QComboBox::currentIndexChanged);
}

QComboBox *TSetupPage::newAlignmentBox(QWidget *parent, const QString &name)
{
    auto *box = new QComboBox(parent);
    // Item index 0 is left, 1 centre, 2 right; ApplyToAllClick copies this index from row to row.
    for (const char *key : {"sKavu_Setup_AlignLeft", "sKavu_Setup_AlignCenter", "sKavu_Setup_AlignRight"})
        box->addItem(ProgramText(QString::fromLatin1(key)));
    return tracked(box, name, &QComboBox::currentIndexChanged);
}

QLabel *TSetupPage::newFontPanel(QWidget *parent, const QString &name)
{
    // Only a label with kavuRole "fontpanel" and a matching name is treated as clickable by
    // eventFilter; the pointing cursor signals that.
    QLabel *panel = newLabel(parent, name);
    panel->setProperty("kavuRole", QStringLiteral("fontpanel"));
    panel->setWordWrap(true);
    panel->setMinimumWidth(160);
    panel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    panel->setCursor(Qt::PointingHandCursor);
    return panel;
}

QWidget *TSetupPage::newButton(QWidget *parent, const QString &name)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(name);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

// ---- change handling ----------------------------------------------------------------------------

void TSetupPage::Setup_Click()
{
    // Skipped during start-up and while m_applying is set, so a programmatic update that changes
    // many controls does not copy half-updated controls back over SetupData.
    if (StartupRunning || m_applying)
        return;
    setupVCLGet(SetupData, form());
}

void TSetupPage::onChanged(QObject *control)
{
    // The first showing applies the stored options itself once everything exists.
    if (StartupRunning)
        return;
    // Copies first, so that every apply step below reads the new value from SetupData.
    Setup_Click();
    const QString name = control->objectName();
    if (nameIs(control, "CheckBox_Setup_MauszeigerTipps") ||
        nameIs(control, "SpinEdit_Setup_Mauszeigertipps")) {
        applyToolTipOption();
    } else if (nameIs(control, "CheckBox_Setup_ShowVersionInCaption")) {
        emit windowTitleOptionChanged();
    } else if (nameIs(control, "CheckBox_Setup_HoverNavigation")) {
        emit navigationLookOptionChanged();
    } else if (nameIs(control, "CheckBox_Setup_ShowDetailImage") ||
               nameIs(control, "CheckBox_Setup_ShowDetailText") ||
               nameIs(control, "CheckBox_Setup_ShowDetailMemo") ||
               nameIs(control, "CheckBox_Setup_ShowDetailRating")) {
        // These four switch parts of the detail panel on or off and need a new layout; the per-row
        // options below only rebuild the lines. "CheckBox_Setup_ShowDetailText" itself does not
        // match the prefix "CheckBox_Setup_ShowDetailText_", which ends with an underscore.
        applyDetailOptions(true);
    } else if (name.startsWith(QLatin1String("CheckBox_Setup_ShowDetailText_")) ||
               name.startsWith(QLatin1String("ComboBox_Setup_Alignment_Detail_")) ||
               name.startsWith(QLatin1String("ColorBox_Setup_Detail_TextBackGround")) ||
               name.contains(QLatin1String("_Font_Detail_Bezeichner_"))) {
        applyDetailOptions(false);
    } else if (nameIs(control, "CheckBox_Setup_Details_Font")) {
        // Without a detail panel in the form, nothing is redrawn.
        if (auto *detail = form()->findChild<TDetailPanel *>()) {
            detail->applyDrawingStyle();
            detail->list()->viewport()->update();
        }
    } else if (nameIs(control, "CheckBox_Setup_MenuItemColors") ||
               nameIs(control, "CheckBox_Setup_Menu_Trennlinien")) {
        applyMenuItemColors();
    }
}

// Turning tips on needs no action here, because eventFilter reads SetupData on every ToolTip
// event.
void TSetupPage::applyToolTipOption()
{
    // Hide a tip that is showing now; the filter below decides for the next one.
    if (!SetupData.General.CheckBox_Setup_MauszeigerTipps)
        QToolTip::hideText();
}

void TSetupPage::applyDetailOptions(bool layout)
{
    // The first TDetailPanel among the form's descendants; when there is none, nothing happens.
    auto *detail = form()->findChild<TDetailPanel *>();
    if (!detail)
        return;
    if (layout) {
        // The layout is redone before the lines are rebuilt; in both branches the viewport is
        // repainted afterwards.
        detail->LayoutDetailPanel();
        detail->BuildDetailLines();
    } else {
        detail->BuildDetailLines();
    }
    detail->list()->viewport()->update();
}

void TSetupPage::applyMenuItemColors()
{
    const TSetupData_Menus &menus = SetupData.Menus;
    const bool ownerDrawn = menus.CheckBox_Setup_MenuItemColors;
    // Every QMenu under the form is switched, including the test menu if it is a descendant of the
    // form.
    for (QMenu *menu : form()->findChildren<QMenu *>()) {
        SetMenuOwnerDraw(menu, ownerDrawn);
        for (QAction *item : menu->actions()) {
            // An action with blank text counts as a separator as well.
            const bool separator = item->isSeparator() || item->text().trimmed().isEmpty();
            if (!separator)
                continue;
            // Drawn by the program a separator takes its style (or no room); drawn by the platform
            // it is shown or hidden as the separator option says.
            item->setVisible(ownerDrawn || menus.CheckBox_Setup_Menu_Trennlinien);
        }
    }
}

// ---- buttons ----------------------------------------------------------------------------------

void TSetupPage::putRecordIntoControls()
{
    // While the record goes into the controls, each control's change reaches onChanged, but
    // Setup_Click does nothing, so values not yet set cannot overwrite the record.
    m_applying = true;
    setupVCLSet(SetupData, form());
    m_applying = false;
    // What the controls did not apply by their own change (an unchanged value) follows here.
    emit windowTitleOptionChanged();
    emit navigationLookOptionChanged();
    applyToolTipOption();
    applyMenuItemColors();
    if (auto *detail = form()->findChild<TDetailPanel *>()) {
        detail->applyDrawingStyle();
        applyDetailOptions(true);
    }
}

void TSetupPage::reportFileFailure(const QString &what)
{
    // The path is aPath, "setup/" and aFileName joined as they stand, in native separators; with
    // aPath "/data/kavu/" and aFileName "a.ini" it reads "/data/kavu/setup/a.ini".
    const QString message =
        ProgramText(QStringLiteral("sKavu_Setup_FileFailed"))
            .arg(what, QDir::toNativeSeparators(SetupData.MainForm.aPath + QStringLiteral("setup/") +
                                                SetupData.MainForm.aFileName));
    TForm_MessageBox::instance()->SetCombinedProperty({ProgramText(QStringLiteral("sKavu_Setup_Caption")),
                                                       message, GetLangString(QStringLiteral("Message_OK"))});
    ShowMessageBox_Thread();
}

bool TSetupPage::Panel_setup_loadClick()
{
    // The controls are filled whether or not the read succeeded; the failure is reported after
    // that.
    const bool ok = setupRead(SetupData.MainForm.aFileName);
    // A partly read file still brings what it could read.
    putRecordIntoControls();
    if (!ok)
        reportFileFailure(ProgramText(QStringLiteral("sKavu_Setup_LoadFailed")));
    return ok;
}

bool TSetupPage::Panel_setup_standardClick()
{
    // If clearing fails, the file is not read and the controls keep their values.
    if (!setupClear(SetupData.MainForm.aFileName)) {
        reportFileFailure(ProgramText(QStringLiteral("sKavu_Setup_DefaultsFailed")));
        return false;
    }
    const bool ok = setupRead(SetupData.MainForm.aFileName);
    putRecordIntoControls();
    if (!ok)
        reportFileFailure(ProgramText(QStringLiteral("sKavu_Setup_LoadFailed")));
    return ok;
}

bool TSetupPage::Panel_setup_saveClick()
{
    // Calls setupVCLGet directly rather than Setup_Click, so the controls are copied even if the
    // start-up or m_applying guard is set.
    setupVCLGet(SetupData, form());
    const bool ok = setupWrite(SetupData.MainForm.aFileName);
    if (!ok)
        reportFileFailure(ProgramText(QStringLiteral("sKavu_Setup_SaveFailed")));
    return ok;
}

// ---- navigation inside the page -------------------------------------------------------------------

void TSetupPage::scrollToSection(int index)
{
    // value() gives null for an index outside the list, so an invalid index does nothing.
    QWidget *section = m_sections.value(index);
    if (!section)
        return;
    // Sizes the content first, so the section's y reflects the current layout.
    m_scroll->widget()->adjustSize();
    QScrollBar *bar = m_scroll->verticalScrollBar();
    bar->setValue(0);
    // The scroll bar clamps the value: a section at y 10 gives 6, and the first section at y 0
    // gives -4, clamped to 0.
    bar->setValue(section->y() - 4);
}

bool TSetupPage::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::ToolTip: {
        // Tool tips stay up as long as the tool-tip time says.
        auto *widget = qobject_cast<QWidget *>(watched);
        // With tips switched off, or on a widget without a tip, the event goes on to the default
        // handling.
        if (!widget || widget->toolTip().isEmpty() || !SetupData.General.CheckBox_Setup_MauszeigerTipps)
            break;
        auto *help = static_cast<QHelpEvent *>(event);
        // Shows the tip with the spin box value as its display time in milliseconds, and consumes
        // the event so that the default tip does not replace it.
        QToolTip::showText(help->globalPos(), widget->toolTip(), widget, QRect(),
                           SetupData.General.SpinEdit_Setup_Mauszeigertipps);
        return true;
    }
    case QEvent::Wheel: {
        auto *widget = qobject_cast<QWidget *>(watched);
        // Only widgets in the main form take part; other windows keep normal wheel handling.
        if (!widget || widget->window() != form())
            break;
        QScrollArea *box = nullptr;
        // The nearest listed scroll box among the widget and its ancestors is used, so the wheel
        // over a spin box or list inside it scrolls the box instead.
        for (QWidget *w = widget; w; w = w->parentWidget()) {
            if (isWheelScrollBox(w)) {
                box = static_cast<QScrollArea *>(w);
                break;
            }
        }
        // A box with nothing to scroll leaves the wheel to the widget under the pointer.
        if (!box || box->verticalScrollBar()->maximum() <= 0)
            break;
        // Counted in whole notches of 120: a delta of 240 gives 2 steps and moves the setup box up
        // by 2 × 24 = 48 pixels. A delta under 120 gives 0 steps and is consumed without
        // scrolling.
        const int steps = static_cast<QWheelEvent *>(event)->angleDelta().y() / 120;
        if (steps == 0)
            return true;
        QScrollBar *bar = box->verticalScrollBar();
        bar->setValue(bar->value() - steps * bar->singleStep());
        return true;
    }
    case QEvent::MouseButtonPress:
        // A press on either eye image, with any button, shows the matching password in plain text.
        if (nameIs(watched, "Image_Setup_PDFUserPassword") ||
            nameIs(watched, "Image_Setup_PDFOwnerPassword")) {
            const QString edit = watched->objectName().endsWith(QLatin1String("UserPassword"))
                                     ? QStringLiteral("WUF_WatermarkEdit_Setup_PDFUserPassword")
                                     : QStringLiteral("WUF_WatermarkEdit_Setup_PDFOwnerPassword");
            if (auto *field = findChild<QLineEdit *>(edit))
                field->setEchoMode(QLineEdit::Normal);
            return true;
        }
        break;
    case QEvent::MouseButtonRelease: {
        if (static_cast<QMouseEvent *>(event)->button() != Qt::LeftButton)
            break;
        if (nameIs(watched, "Image_Setup_PDFUserPassword") ||
            nameIs(watched, "Image_Setup_PDFOwnerPassword")) {
            // On release, every line edit whose name ends in "Password" is passed to
            // updatePasswordMask, which sets its echo mode again.
            for (auto *field : findChildren<QLineEdit *>()) {
                if (field->objectName().endsWith(QLatin1String("Password")))
                    updatePasswordMask(field);
            }
            return true;
        }
        if (nameIs(watched, "Panel_Testfield")) {
            showTestMenu(QCursor::pos());
            return true;
        }
        if (nameIs(watched, "Panel_Setup_Menus_Font")) {
            MenuFontClick();
            return true;
        }
        // Each menu font suggestion panel is matched by its name from menuFontSuggestionPanel.
        for (int i = 0; i < MenuFontSuggestionCount; ++i) {
            if (watched->objectName() == menuFontSuggestionPanel(i)) {
                MenuFontSuggestionClick(i);
                return true;
            }
        }
        const QString name = watched->objectName();
        // A generic font panel needs both the fontpanel role and one of these name parts, compared
        // without regard to case.
        if (watched->isWidgetType() &&
            watched->property("kavuRole").toString() == QLatin1String("fontpanel") &&
            (name.contains(QLatin1String("Panel_Setup_Font"), Qt::CaseInsensitive) ||
             name.contains(QLatin1String("Panel_Setup_addauthor"), Qt::CaseInsensitive) ||
             name.contains(QLatin1String("Panel_Setup_Detail"), Qt::CaseInsensitive))) {
            FontPanelClick(static_cast<QWidget *>(watched));
            return true;
        }
        break;
    }
    default:
        break;
    }
    // Events not consumed above go on to the base page's filter.
    return TKavuPage::eventFilter(watched, event);
}

// ---- fonts ------------------------------------------------------------------------------------

void TSetupPage::refreshFontCaption(QWidget *panel)
{
    auto *label = qobject_cast<QLabel *>(panel);
    if (!label)
        return;
    const TKavuFont font = kavuPanelFont(panel);
    const QString name = panel->objectName();
    // Detail column panels and the menu font panel show the font alone; the grid panels also show
    // the sample text.
    if (name.startsWith(detailColumnGroup().panelPrefix) || name == QLatin1String("Panel_Setup_Menus_Font"))
        label->setText(fontPreviewCaption(font));
    else
        label->setText(fontPreviewCaption(font, sampleTextSource() ? sampleTextSource()() : QString()));
}

void TSetupPage::FontPanelClick(QWidget *panel)
{
    QFont chosen;
    // A cancelled dialog leaves panel, caption and record as they are.
    if (!fontChooser()(this, panel->font(), &chosen))
        return; // cancelled: panel, caption and record stay as they are
    TKavuFont font = kavuPanelFont(panel);
    // QFont holds no colour; the colour and charset are saved before assignQFont and set again
    // after it, so the dialog changes only what a QFont carries.
    const int colour = font.Color;
    const int charset = font.Charset;
    font.assignQFont(chosen);
    font.Color = colour;
    font.Charset = charset;
    setKavuPanelFont(panel, font);
    refreshFontCaption(panel);
    Setup_Click();
    // Redraws the detail panel whichever group the panel belongs to.
    applyDetailOptions(false);
}

void TSetupPage::ApplyToAllClick(QWidget *button)
{
    const QString name = button->objectName();
    // The first group that knows the button is used; when none does, nothing changes.
    for (const TSetupColumnGroup *group : {&authorColumnGroup(), &bookColumnGroup(), &detailColumnGroup()}) {
        const int source = group->rowOfButton(name);
        if (source < 0)
            continue;
        const bool detail = group == &detailColumnGroup();
        auto *sourcePanel = findChild<QWidget *>(group->panel(source));
        auto *sourceAlignment = findChild<QComboBox *>(group->alignment(source));
        // Without the source panel, the click ends here and no group is tried further.
        if (!sourcePanel)
            return;
        const TKavuFont font = kavuPanelFont(sourcePanel);
        // The alignment defaults to index 0 (left) when the source row has no alignment box; the
        // detail group copies caption check and colour instead of alignment.
        const int alignment = sourceAlignment ? sourceAlignment->currentIndex() : 0;
        const QCheckBox *sourceCheck =
            detail ? findChild<QCheckBox *>(detailCaptionCheckBox(source)) : nullptr;
        const TKavuColorBox *sourceColour =
            detail ? findChild<TKavuColorBox *>(detailCaptionColorBox(source)) : nullptr;
        const bool captionOn = sourceCheck && sourceCheck->isChecked();
        const int captionColour = sourceColour ? sourceColour->colorValue() : 0;

        // One change for the whole group, not one per control.
        m_applying = true;
        // Every row receives the source row's values, the source row included.
        for (int row = 0; row < group->rows.size(); ++row) {
            if (auto *panel = findChild<QWidget *>(group->panel(row)))
                setKavuPanelFont(panel, font);
            if (detail) {
                if (auto *check = findChild<QCheckBox *>(detailCaptionCheckBox(row)))
                    check->setChecked(captionOn);
                // The caption colour is copied only when the source row has a colour box.
                if (auto *colourBox = findChild<TKavuColorBox *>(detailCaptionColorBox(row));
                    colourBox && sourceColour)
                    colourBox->setColorValue(captionColour);
            } else if (auto *list = findChild<QComboBox *>(group->alignment(row))) {
                list->setCurrentIndex(alignment);
            }
        }
        m_applying = false;
        // Captions are refreshed after m_applying is cleared, and a single Setup_Click then copies
        // the whole group into SetupData.
        for (int row = 0; row < group->rows.size(); ++row) {
            if (auto *panel = findChild<QWidget *>(group->panel(row)))
                refreshFontCaption(panel);
        }
        Setup_Click();
        if (detail)
            applyDetailOptions(false);
        return;
    }
}

void TSetupPage::MenuFontClick()
{
    auto *panel = findChild<QWidget *>(QStringLiteral("Panel_Setup_Menus_Font"));
    if (!panel)
        return;
    QFont chosen;
    // The dialog starts from the font in the record, not from the panel.
    if (fontChooser()(this, SetupData.Menus.Panel_Setup_Menus_Font.toQFont(), &chosen)) {
        TKavuFont font = kavuPanelFont(panel);
        const int colour = font.Color;
        const int charset = font.Charset;
        font.assignQFont(chosen);
        font.Color = colour;
        font.Charset = charset;
        setKavuPanelFont(panel, font);
    }
    // Runs even when the dialog was cancelled, so the font colour box always follows the panel's
    // colour.
    if (auto *fontColour = findChild<TKavuColorBox *>(QStringLiteral("ColorBox_Setup_MenuItemFontColor")))
        fontColour->setColorValue(kavuPanelFont(panel).Color);
    refreshFontCaption(panel);
    Setup_Click();
}

void TSetupPage::MenuFontSuggestionClick(int index)
{
    auto *panel = findChild<QWidget *>(QStringLiteral("Panel_Setup_Menus_Font"));
    if (!panel)
        return;
    // The index goes to menuFontSuggestion as given; MenuFontSuggestionClick does not check its
    // range.
    setKavuPanelFont(panel, menuFontSuggestion(index));
    refreshFontCaption(panel);
    Setup_Click();
}

void TSetupPage::MenuSchemeClick(int scheme)
{
    // Any scheme outside 0 to MenuSchemeCount - 1 does nothing.
    if (scheme < 0 || scheme >= MenuSchemeCount)
        return;
    // The question is skipped when the no-questions option is set; a refusal is reported and
    // nothing is changed.
    if (!SetupData.General.CheckBox_Setup_NoQuestions_inSetup &&
        askYesNo(this, ProgramText(QStringLiteral("sKavu_Setup_Caption")),
                 GetLangString(QStringLiteral("c_Dlg_SetupVorschlagPage"))) != QMessageBox::Yes) {
        TForm_MessageBox::instance()->SetCombinedProperty(
            {ProgramText(QStringLiteral("sKavu_Setup_Caption")),
             GetLangString(QStringLiteral("MSGB_VorschlagPage_False")),
             GetLangString(QStringLiteral("Message_OK"))});
        ShowMessageBox_Thread();
        return;
    }
    auto *colours = findChild<QCheckBox *>(QStringLiteral("CheckBox_Setup_MenuItemColors"));
    // Checked first, so its change applies the owner-drawn menus before the colours arrive.
    if (colours)
        colours->setChecked(true);
    const QList<int> values = menuSchemeColors(scheme);
    // A scheme with no colours switches the item colours off again and uses the first font
    // suggestion.
    if (values.isEmpty()) {
        if (colours)
            colours->setChecked(false);
        MenuFontSuggestionClick(0);
    } else {
        const QStringList boxes = menuColorBoxNames();
        m_applying = true;
        // Colours go to the boxes by position, so values must have at least as many entries as
        // menuColorBoxNames has names; m_applying holds back the copy until Setup_Click below.
        for (int i = 0; i < boxes.size(); ++i) {
            if (auto *box = findChild<TKavuColorBox *>(boxes.at(i)))
                box->setColorValue(values.at(i));
        }
        m_applying = false;
    }
    // The confirmation is shown unless the no-messages option is set.
    if (!SetupData.General.CheckBox_Setup_NoMessages_inSetup) {
        TForm_MessageBox::instance()->SetCombinedProperty(
            {ProgramText(QStringLiteral("sKavu_Setup_Caption")),
             GetLangString(QStringLiteral("MSGB_VorschlagPage_True")),
             GetLangString(QStringLiteral("Message_OK"))});
        ShowMessageBox_Thread();
    }
    Setup_Click();
}
