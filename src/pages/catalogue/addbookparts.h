/*
 * Helpers shared by the add-book page: a caption lookup, two size constants, name tables that tie
 * the page's check boxes to settings, small widget factories, two label subclasses and the page's
 * own style-sheet rules. The factories set an object name on each widget, which is how the widget
 * can be found with findChild. The `kavuRole` property they set is what role selectors such as
 * those in kPageRules match on. kBoolSettings pairs each check box's object name with a pointer to
 * a bool member of TSetupData_AddBook, so code can go from a box's name to its stored flag without
 * one line per box.
 */
#pragma once

#include "ui/pagestyle.h"

// Helpers shared by the files of the add-book page (construction, saving, look-up and cover).

#include "db/database.h"
#include "db/kavutable.h"
#include "base/setupdata.h"
#include "settings/langtable.h"
#include "ui/twuf_stringgrid.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QLineEdit>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

#include <cmath>
#include <functional>

namespace AddBookParts {

// Read from the language table on every call, not cached here.
inline QString captionAddBook()
{
    return GetLangString(QStringLiteral("sKavu_AddBook_Caption"));
}

inline constexpr int kCoverWidth = 225;
inline constexpr int kLookupTimerMs = 2250;

// The six named suffixes come in the same order as kVisibilitySuffixes, each with a leading
// underscore, after one extra first entry, so index i there matches index i + 1 here. Appended to
// WUFAutoSizeCheckBox_addbook_wwwlookup, these seven give the first seven names of kBoolSettings.
inline const char *const kLookupSuffixes[] = {"",           "_isbn",     "_title",   "_author",
                                              "_publisher", "_kategory", "_language"};
// Appended to CheckBox_SearchFilter_google_, these give the last six names of kBoolSettings, in
// the same order.
inline const char *const kVisibilitySuffixes[] = {"isbn",      "title",    "author",
                                                  "publisher", "kategory", "language"};

// One row of kBoolSettings: a widget's object name and the flag it stands for, read or written as
// record.*member on any TSetupData_AddBook.
struct BoolSetting
{
    const char *name;
    bool TSetupData_AddBook::*member;
};

// The page's check boxes and where their state lives in the settings record.
inline const BoolSetting kBoolSettings[] = {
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

// The index goes through size_t straight into atable_construct, so the caller must pass a position
// that exists there. The result is whatever Table pointer the registry holds for that entry.
inline KavuTable *table(int index)
{
    return MyABS_Tables.atable_construct[size_t(index)].Table;
}

// std::nearbyint rounds in the current floating-point mode, which by default is to nearest with
// ties to even: 2.5 gives 2, 3.5 gives 4, -0.5 gives 0.
inline int roundHalfEven(double value)
{
    return int(std::nearbyint(value));
}

// A label that keeps the whole address as its text but shows what fits, with an ellipsis.
class ElidedLabel : public QLabel
{
public:
    using QLabel::QLabel;
    // A small fixed width (40 minimum, 120 preferred) with QLabel's own height, so a long text
    // never pushes the layout wider. paintEvent then shortens the text to whatever width the label
    // actually gets.
    QSize minimumSizeHint() const override { return QSize(40, QLabel::minimumSizeHint().height()); }
    QSize sizeHint() const override { return QSize(120, QLabel::sizeHint().height()); }

protected:
    // Replaces QLabel's painting. The text is drawn in the contents rect inset by margin() on
    // every side. ElideMiddle keeps both ends of the text and puts the ellipsis between them. The
    // pen colour follows the enabled state.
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
    // A plain member: assigning it does not repaint the label, so callers need update()
    // afterwards.
    QImage picture;
    // May be empty; a click then does nothing beyond QLabel's handling.
    std::function<void()> onClick;

protected:
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        // The release must land inside the label, so pressing on the cover and dragging off it
        // cancels the click.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && onClick)
            onClick();
        // The base handler runs whether or not onClick fired.
        QLabel::mouseReleaseEvent(event);
    }
    void paintEvent(QPaintEvent *event) override
    {
        // With no picture the label paints as a normal QLabel, so any text set on it shows.
        if (picture.isNull()) {
            QLabel::paintEvent(event);
            return;
        }
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        const QRect area = contentsRect().adjusted(4, 4, -4, -4);
        // Example: a 300x400 picture in a 217x300 area is too tall, so it scales to 217x289. A
        // 100x150 picture stays 100x150 unless the "enlarged" property is true.
        QSize size = picture.size();
        // A small cover is not blown up in the normal view; the enlarged view fills the area.
        if (size.width() > area.width() || size.height() > area.height() || property("enlarged").toBool())
            size.scale(area.size(), Qt::KeepAspectRatio);
        // Centres the picture in the area. With the area at (4,4), 217x300, and a 100x150 picture,
        // the picture goes to x = 4 + 117/2 = 62 and y = 4 + 150/2 = 79.
        const QRect target(area.x() + (area.width() - size.width()) / 2,
                           area.y() + (area.height() - size.height()) / 2, size.width(), size.height());
        painter.drawImage(target, picture);
    }
};

// Quiet alternating rows and left-aligned text: the grids hold long titles and descriptions.
inline void styleGrid(TWUF_StringGrid *grid)
{
    TDoubleColor *colors = grid->DoubleLineColors();
    colors->setDoubleColor1(QColor(0xFF, 0xFF, 0xFF));
    colors->setDoubleColor2(QColor(0xEE, 0xF3, 0xFA));
    colors->setFontAlignX(TDoubleColor::faXLeft);
    colors->setHoldFocusRectColor(QColor(0xC9, 0xDD, 0xF5));
    colors->setHoldFocusRectFontColor(QColor(0x10, 0x20, 0x30));
    // The held focus colour covers the whole row, matching the row selection set below.
    colors->setHoldSelectedFieldFullLine(true);
    grid->setDefaultRowHeight(22);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
}

// Returns an empty label; the text is set by other code. The "caption" role lets a
// QLabel[kavuRole="caption"] selector style it.
inline QLabel *captionPanel(const QString &name, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setProperty("kavuRole", QStringLiteral("caption"));
    return label;
}

// autoDefault is off, so the button does not become a dialog's default button when it gets focus.
// The role property is set only when one is given, so without one the button matches no kavuRole
// selector such as "stop" or "small" in kPageRules.
inline QPushButton *panelButton(const QString &name, QWidget *parent, const QString &role = QString())
{
    auto *button = new QPushButton(parent);
    button->setObjectName(name);
    button->setCursor(Qt::PointingHandCursor);
    button->setAutoDefault(false);
    if (!role.isEmpty())
        button->setProperty("kavuRole", role);
    return button;
}

// An editable box whose typed text never becomes a new item (NoInsert), so the list holds only
// entries the code put in. 25 entries show before the list scrolls.
inline QComboBox *lookupList(const QString &name, const QString &placeholder, QWidget *parent)
{
    auto *box = new QComboBox(parent);
    box->setObjectName(name);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setMaxVisibleItems(25);
    // Narrow enough for the smallest window; the dropped-down list has its own width.
    box->setMinimumContentsLength(7);
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // The dropped-down list is at least 225 px wide, on the desktop's info-tip colour (a style
    // sheet: the combo box hands its own palette to the list on every showing).
    box->view()->setMinimumWidth(225);
    box->view()->setStyleSheet(QStringLiteral("QAbstractItemView { background: %1; color: %2; }")
                                   .arg(box->palette().color(QPalette::ToolTipBase).name(),
                                        box->palette().color(QPalette::ToolTipText).name()));
    box->lineEdit()->setPlaceholderText(placeholder);
    // Completion matches from the start of an entry and ignores case: typing "smi" offers "Smith"
    // but not "Goldsmith".
    box->completer()->setCaseSensitivity(Qt::CaseInsensitive);
    box->completer()->setFilterMode(Qt::MatchStartsWith);
    box->completer()->setCompletionMode(QCompleter::PopupCompletion);
    return box;
}

// The list entry the user picked, when the box still shows its text.
inline qint64 pickedId(const QComboBox *box)
{
    // Returns -1 in three cases: no entry is current, the shown text differs from the current
    // entry's text (the user typed over it), or the entry's data is not a number. Otherwise it
    // returns that data.
    const int index = box->currentIndex();
    // The comparison is exact and case-sensitive. With "Smith" (data 42) picked and the text still
    // "Smith", the result is 42. If the text is edited to "smith", the result is -1.
    if (index < 0 || box->itemText(index) != box->currentText())
        return -1;
    bool ok = false;
    // QVariant::toLongLong also converts a numeric string, so data stored as "42" gives 42.
    const qint64 id = box->itemData(index).toLongLong(&ok);
    return ok ? id : -1;
}

// The rules of this page's own controls, after the pages' shared style sheet (ui/pagestyle.h).
inline const char *const kPageRules = R"(
QLabel[kavuRole="field"] { color: #3a4a5c; padding-right: 4px; }
QPushButton[kavuRole="stop"]:hover { background: #f6d5d5; }
QPushButton[kavuRole="small"] { padding: 2px 0px; min-width: 26px; max-width: 26px; font-weight: bold; }
QLabel#Image_addbook { color: #8a96a3; }
QToolButton { border: none; }
QToolButton:hover { background: #e3ecf7; border-radius: 3px; }
)";

} // namespace AddBookParts
