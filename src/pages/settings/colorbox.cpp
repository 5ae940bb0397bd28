/*
 * Fills a combo box with a dialog entry, a window-text entry and a fixed table of named colours,
 * each colour entry holding its value under KavuColorRole. Picking the dialog entry, which holds
 * no such value, calls the chooser; accepting selects or appends the chosen colour, and cancelling
 * returns to the last colour entry. The chooser is one function-local static, so every box shares
 * it and setChooser replaces it for all of them.
 */
#include "pages/settings/colorbox.h"

#include "base/kavucolor.h"
#include "ui/settingsbinding.h"
#include "settings/programtexts.h"

#include <QColorDialog>
#include <QPainter>
#include <QPixmap>

namespace {

// The default chooser runs the standard colour dialog and treats the invalid colour it returns on
// cancel as a refusal.
TKavuColorBox::Chooser &chooser()
{
    static TKavuColorBox::Chooser current = [](QWidget *parent, const QColor &initial, QColor *chosen) {
        const QColor colour = QColorDialog::getColor(initial, parent);
        if (!colour.isValid())
            return false;
        *chosen = colour;
        return true;
    };
    return current;
}

// The pixmap has the same 16 by 12 size as the box's icons. The rectangle is shrunk by one pixel
// so the grey outline lies inside the pixmap, which keeps white visible on a white list.
QIcon swatch(const QColor &colour)
{
    QPixmap picture(16, 12);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.fillRect(picture.rect().adjusted(0, 0, -1, -1), colour);
    painter.setPen(QColor(0x80, 0x80, 0x80));
    painter.drawRect(picture.rect().adjusted(0, 0, -1, -1));
    return QIcon(picture);
}

// One entry of the colour table, stored as a program-text key plus a value written as 0xRRGGBB.
struct NamedColor
{
    const char *key; // program text with the colour's name
    unsigned rgb;
};

// The usual sixteen colours first, then the light tones the program's defaults use.
constexpr NamedColor kColors[] = {
    {"sKavu_Setup_Color_Black", 0x000000},
    {"sKavu_Setup_Color_Maroon", 0x800000},
    {"sKavu_Setup_Color_Green", 0x008000},
    {"sKavu_Setup_Color_Olive", 0x808000},
    {"sKavu_Setup_Color_Navy", 0x000080},
    {"sKavu_Setup_Color_Purple", 0x800080},
    {"sKavu_Setup_Color_Teal", 0x008080},
    {"sKavu_Setup_Color_Gray", 0x808080},
    {"sKavu_Setup_Color_Silver", 0xC0C0C0},
    {"sKavu_Setup_Color_Red", 0xFF0000},
    {"sKavu_Setup_Color_Lime", 0x00FF00},
    {"sKavu_Setup_Color_Yellow", 0xFFFF00},
    {"sKavu_Setup_Color_Blue", 0x0000FF},
    {"sKavu_Setup_Color_Fuchsia", 0xFF00FF},
    {"sKavu_Setup_Color_Aqua", 0x00FFFF},
    {"sKavu_Setup_Color_White", 0xFFFFFF},
    {"sKavu_Setup_Color_Beige", 0xE9EFF1},
    {"sKavu_Setup_Color_LightBlue", 0xDFEBFF},
    {"sKavu_Setup_Color_Cream", 0xFFFBF0},
    {"sKavu_Setup_Color_DarkBlue", 0x0A3A76},
};

// Swaps the outer bytes, turning 0xRRGGBB into the stored byte order; 0x800000 becomes 0x000080
// and 0x0A3A76 becomes 0x763A0A.
int fromRgb(unsigned rgb)
{
    return int(((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF));
}

} // namespace

TKavuColorBox::TKavuColorBox(QWidget *parent) : QComboBox(parent)
{
    setIconSize(QSize(16, 12));
    // As wide as a colour name needs, not as the longest entry: the page must fit 840 pixels.
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(8);
    setMaxVisibleItems(24);
    // The dialog entry comes first, so that colours added later (also by the settings copy) simply
    // append.
    addItem(ProgramText(QStringLiteral("sKavu_Setup_ColorCustom")));
    addColor(ProgramText(QStringLiteral("sKavu_Setup_ColorWindowText")), kavuColorWindowText);
    for (const NamedColor &entry : kColors)
        addColor(ProgramText(QString::fromLatin1(entry.key)), fromRgb(entry.rgb));
    // The activated signal fires only on user choice, so the setCurrentIndex calls in
    // setColorValue and entryActivated never reopen the dialog.
    connect(this, &QComboBox::activated, this, &TKavuColorBox::entryActivated);
    // Remembers only colour entries, so a cancel in entryActivated can return to the last real
    // colour and never to the dialog entry.
    connect(this, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0 && itemData(index, KavuColorRole).isValid())
            m_lastIndex = index;
    });
}

void TKavuColorBox::setChooser(Chooser chooser)
{
    ::chooser() = std::move(chooser);
}

void TKavuColorBox::addColor(const QString &name, int value)
{
    addItem(swatch(kavuColor(value)), name);
    // addItem appends, so the new entry is the last one.
    setItemData(count() - 1, value, KavuColorRole);
}

int TKavuColorBox::colorValue(int fallback) const
{
    const QVariant value = currentData(KavuColorRole);
    // No role data means either no selection or the dialog entry is selected, and both give the
    // fallback.
    return value.isValid() ? value.toInt() : fallback;
}

void TKavuColorBox::setColorValue(int value)
{
    // findData returns the first match, so a value that appears twice always selects its earlier
    // entry.
    int index = findData(value, KavuColorRole);
    if (index < 0) {
        // An unknown value gets an entry named after its hex colour name without the leading sign.
        // The second lookup then finds that new entry.
        addColor(QStringLiteral("#%1").arg(kavuColor(value).name().mid(1).toUpper()), value);
        index = findData(value, KavuColorRole);
    }
    setCurrentIndex(index);
}

void TKavuColorBox::entryActivated(int index)
{
    if (itemData(index, KavuColorRole).isValid())
        return;
    const int previous = m_lastIndex;
    QColor chosen;
    // Without a remembered colour the dialog starts at white.
    const QColor initial = previous >= 0 ? kavuColor(itemData(previous, KavuColorRole).toInt()) : QColor(Qt::white);
    if (chooser()(this, initial, &chosen))
        setColorValue(kavuColorValue(chosen));
    else
        setCurrentIndex(previous);
}
