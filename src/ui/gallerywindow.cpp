/*
 * Builds a window that shows the program's own controls, each group in a titled group box placed
 * on one grid layout. The HTML labels fill column 0 over rows 0 and 1. Column 1 holds the image
 * tiles and, below them, the edits, check boxes and radio buttons. Row 2 has the progress bars and
 * two string grids, and row 3 holds one picture of the sample menu per separator style across both
 * columns. Everything is built once in the constructor. The menu row rewrites the shared menu
 * settings for a while and restores them before the constructor returns.
 */
#include "ui/gallerywindow.h"

#include "base/appstate.h"
#include "ui/menustyle.h"

#include "ui/twuf_autosizecheckbox.h"
#include "ui/twuf_autosizeradiobutton.h"
#include "ui/twuf_htmllabel.h"
#include "ui/twuf_imagelabel.h"
#include "ui/twuf_progressbar.h"
#include "ui/twuf_stringgrid.h"
#include "ui/twuf_watermarkedit.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace {

// A simple book glyph in the given colours, so the tiles need no picture files.
QPixmap bookPicture(const QColor &cover, const QColor &pages)
{
    // The pixel map is 96 by 96 with a device pixel ratio of 2, so the painter below works in 48
    // by 48 logical units and the glyph stays sharp on high-density screens.
    const qreal ratio = 2.0;
    QPixmap pixmap(QSize(48, 48) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    // The pages block is drawn first, 4 units right of the cover and 3 below it, so the cover
    // drawn next overlaps it and only its right and bottom edges show.
    p.setBrush(pages);
    p.drawRoundedRect(QRectF(12, 8, 28, 34), 3, 3);
    p.setBrush(cover);
    p.drawRoundedRect(QRectF(8, 5, 28, 36), 4, 4);
    // Two short lines in the page colour are drawn across the cover at heights 14 and 20.
    p.setPen(QPen(pages, 2));
    p.drawLine(QPointF(14, 14), QPointF(30, 14));
    p.drawLine(QPointF(14, 20), QPointF(27, 20));
    return pixmap;
}

// Wraps a finished layout in a titled group box, which takes over the layout and its widgets.
QGroupBox *section(const QString &title, QLayout *layout)
{
    auto *box = new QGroupBox(title);
    box->setLayout(layout);
    return box;
}

// The three pictures differ only in colour: default and leave use blue covers and hover an orange
// one, so the tile's current picture is visible at a glance.
TWUF_ImageLabel *tile(const QString &name, const QString &caption)
{
    auto *label = new TWUF_ImageLabel;
    label->setObjectName(name);
    label->setPictureDefault(bookPicture(QColor(0x3b, 0x6e, 0xa8), QColor(0xf4, 0xf1, 0xe8)));
    label->setPictureHover(bookPicture(QColor(0xd9, 0x7b, 0x29), QColor(0xff, 0xf6, 0xe0)));
    label->setPictureLeave(bookPicture(QColor(0x5a, 0x8f, 0xc9), QColor(0xf4, 0xf1, 0xe8)));
    label->setLabelCaption(caption);
    // The fixed size keeps every tile alike in the row, whatever the length of its caption,
    // including the long ticker caption.
    label->setFixedSize(96, 89);
    return label;
}

// Every bar gets the same minimum width and fixed height so the rows of the progress section line
// up; the mode is set before the position.
TWUF_ProgressBar *bar(int position, TProgressLayout::TTextDisplayMode mode)
{
    auto *progress = new TWUF_ProgressBar;
    progress->setTextDisplayMode(mode);
    progress->SetPosition(position);
    progress->setMinimumWidth(220);
    progress->setFixedHeight(20);
    return progress;
}

} // namespace

GalleryWindow::GalleryWindow(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("GalleryWindow"));
    setWindowTitle(QStringLiteral("WUF Kavu³ – Controls"));
    auto *grid = new QGridLayout(this);

    // HTML labels
    auto *htmlLayout = new QVBoxLayout;
    // This label is named but given no text, so the label's empty state is shown first.
    auto *unassigned = new TWUF_HTMLLabel;
    unassigned->setObjectName(QStringLiteral("WUF_HTMLLabel_Unassigned"));
    unassigned->setFixedHeight(34);
    htmlLayout->addWidget(unassigned);
    const QStringList samples = {
        QStringLiteral("Hallo <b>TEST</b>"),
        QStringLiteral("<c>$0000ff</c>Eintrag schon vorhanden."),
        QStringLiteral("Und <c>$0000ff</c>noch ein kleiner<c>0</c> Text"),
        QStringLiteral("<b>Fett über<br>zwei Zeilen</b> <i>kursiv</i> <u>unterstrichen</u> <d>durch</d>"),
        QStringLiteral("Datensatz: <b>12</b> [<c>$0000ff</c>345<c>$000000</c>]"),
    };
    // Each sample gets a 12-point font before its markup; its minimum height is taken from
    // sizeHint after the text is set, plus 4 pixels.
    for (const QString &markup : samples) {
        auto *label = new TWUF_HTMLLabel;
        QFont font = label->font();
        font.setPointSize(12);
        label->setFont(font);
        label->setHTMLText(markup);
        label->setMinimumHeight(label->sizeHint().height() + 4);
        htmlLayout->addWidget(label);
    }
    // Three more labels show left alignment, right alignment and the disabled state, each at a
    // fixed 30-pixel height.
    auto *leftLabel = new TWUF_HTMLLabel;
    leftLabel->setHTMLText(QStringLiteral("links <b>oben</b>"));
    leftLabel->setTextAlignment(TWUF_HTMLLabel::taLeft);
    leftLabel->setFixedHeight(30);
    htmlLayout->addWidget(leftLabel);
    auto *rightLabel = new TWUF_HTMLLabel;
    rightLabel->setHTMLText(QStringLiteral("rechts <i>kursiv</i>"));
    rightLabel->setTextAlignment(TWUF_HTMLLabel::taRight);
    rightLabel->setFixedHeight(30);
    htmlLayout->addWidget(rightLabel);
    auto *disabledLabel = new TWUF_HTMLLabel;
    disabledLabel->setHTMLText(QStringLiteral("deaktiviert <b>fett</b>"));
    disabledLabel->setEnabled(false);
    disabledLabel->setFixedHeight(30);
    htmlLayout->addWidget(disabledLabel);
    // The HTML section spans rows 0 and 1 of column 0, beside both the tile row and the input
    // section.
    grid->addWidget(section(QStringLiteral("TWUF_HTMLLabel"), htmlLayout), 0, 0, 2, 1);

    // Image labels: default, hovered, locked, disabled, ticker
    auto *tiles = new QHBoxLayout;
    tiles->addWidget(tile(QStringLiteral("WUF_ImageLabel_Default"), QStringLiteral("Bücher")));
    auto *hovered = tile(QStringLiteral("WUF_ImageLabel_Hover"), QStringLiteral("Hover"));
    // Hover is forced so the tile shows its hover picture without a mouse over it; the locked tile
    // then also calls ToggleLockHoverOn after ToggleToHover.
    hovered->ToggleToHover();
    tiles->addWidget(hovered);
    auto *locked = tile(QStringLiteral("WUF_ImageLabel_Locked"), QStringLiteral("Gesperrt"));
    locked->ToggleToHover();
    locked->ToggleLockHoverOn();
    tiles->addWidget(locked);
    auto *disabledTile = tile(QStringLiteral("WUF_ImageLabel_Disabled"), QStringLiteral("Aus"));
    disabledTile->setEnabled(false);
    tiles->addWidget(disabledTile);
    auto *ticker =
        tile(QStringLiteral("WUF_ImageLabel_Ticker"), QStringLiteral("Ein sehr langer Laufschrifttext"));
    // MarqueeStep is called five times before the window is shown, so the long caption appears
    // after five steps instead of at its start.
    for (int i = 0; i < 5; ++i)
        ticker->MarqueeStep();
    tiles->addWidget(ticker);
    tiles->addStretch();
    grid->addWidget(section(QStringLiteral("TWUF_ImageLabel"), tiles), 0, 1);

    // Edits, check boxes, radio buttons
    auto *inputs = new QGridLayout;
    // Four edits: watermark only, watermark centred, text over a watermark, and disabled.
    auto *empty = new TWUF_WatermarkEdit;
    empty->setWatermark(QStringLiteral("Autor: Nachname"));
    inputs->addWidget(empty, 0, 0);
    auto *centred = new TWUF_WatermarkEdit;
    centred->setWatermark(QStringLiteral("zentriert"));
    centred->setWatermarkAlignment(TWUF_WatermarkEdit::waCenter);
    inputs->addWidget(centred, 0, 1);
    auto *filled = new TWUF_WatermarkEdit;
    filled->setWatermark(QStringLiteral("Titel"));
    filled->setText(QStringLiteral("Der Zauberberg"));
    inputs->addWidget(filled, 1, 0);
    auto *disabledEdit = new TWUF_WatermarkEdit;
    disabledEdit->setWatermark(QStringLiteral("deaktiviert"));
    disabledEdit->setEnabled(false);
    inputs->addWidget(disabledEdit, 1, 1);
    // The check boxes and the radio buttons each sit in a row spanning both input columns, with a
    // stretch at the end so the controls keep their own widths.
    auto *checks = new QHBoxLayout;
    auto *check1 = new TWUF_AutoSizeCheckBox(QStringLiteral("Vorname"));
    check1->setChecked(true);
    checks->addWidget(check1);
    checks->addWidget(new TWUF_AutoSizeCheckBox(QStringLiteral("Ganzer Text mit langer Beschriftung")));
    auto *check3 = new TWUF_AutoSizeCheckBox(QStringLiteral("aus"));
    check3->setEnabled(false);
    checks->addWidget(check3);
    checks->addStretch();
    inputs->addLayout(checks, 2, 0, 1, 2);
    auto *radios = new QHBoxLayout;
    auto *radio1 = new TWUF_AutoSizeRadioButton(QStringLiteral("Autor aus der Liste nutzen"));
    radio1->setChecked(true);
    radios->addWidget(radio1);
    radios->addWidget(new TWUF_AutoSizeRadioButton(QStringLiteral("Neuen Autor erstellen")));
    radios->addStretch();
    inputs->addLayout(radios, 3, 0, 1, 2);
    grid->addWidget(section(QStringLiteral("TWUF_WatermarkEdit / AutoSize"), inputs), 1, 1);

    // Progress bars in every display mode
    auto *bars = new QGridLayout;
    bars->addWidget(new QLabel(QStringLiteral("Prozent 33")), 0, 0);
    // Row labels go in column 0 and bars in column 1; each row shows one display mode or edge
    // case.
    auto *percent = bar(33, TProgressLayout::dmPercentage);
    percent->setMax(100);
    bars->addWidget(percent, 0, 1);
    bars->addWidget(new QLabel(QStringLiteral("Position")), 1, 0);
    // The position mode shows the position between the prefix and the postfix set next.
    auto *position = bar(70, TProgressLayout::dmPosition);
    position->setTextPreFix(QStringLiteral("Buch "));
    position->setTextPostFix(QStringLiteral(" von 100"));
    bars->addWidget(position, 1, 1);
    bars->addWidget(new QLabel(QStringLiteral("Text")), 2, 0);
    auto *caption = bar(100, TProgressLayout::dmCaption);
    caption->setText(QStringLiteral("Fertig"));
    // The postfix is cleared explicitly for the caption bar.
    caption->setTextPostFix(QString());
    bars->addWidget(caption, 2, 1);
    bars->addWidget(new QLabel(QStringLiteral("ohne Text")), 3, 0);
    bars->addWidget(bar(50, TProgressLayout::dmNone), 3, 1);
    bars->addWidget(new QLabel(QStringLiteral("0 %")), 4, 0);
    bars->addWidget(bar(0, TProgressLayout::dmPercentage), 4, 1);
    bars->addWidget(new QLabel(QStringLiteral("ohne Rahmen")), 5, 0);
    auto *frameless = bar(60, TProgressLayout::dmPercentage);
    frameless->setProgressRahmenWidth(0);
    bars->addWidget(frameless, 5, 1);
    bars->addWidget(new QLabel(QStringLiteral("Max 0")), 6, 0);
    // Max is set to 0 and the position to 5 after it, to show the bar with a zero maximum and a
    // nonzero position.
    auto *zero = bar(0, TProgressLayout::dmPercentage);
    zero->setMax(0);
    zero->SetPosition(5);
    bars->addWidget(zero, 6, 1);
    grid->addWidget(section(QStringLiteral("TWUF_ProgressBar"), bars), 2, 0);

    // Grids: light default rows and a dark variant with full-row selection
    auto *grids = new QVBoxLayout;
    // Four columns and five rows: row 0 takes the titles from heads and rows 1 to 4 take the four
    // entries of rows through setRows(r + 1, ...).
    auto *light = new TWUF_StringGrid;
    light->setObjectName(QStringLiteral("WUF_StringGrid_Light"));
    light->setColCount(4);
    light->setRowCount(5);
    light->setFixedCols(0);
    const QStringList heads = {QStringLiteral("Titel"), QStringLiteral("Autor"), QStringLiteral("Jahr"),
                               QStringLiteral("ISBN")};
    const QList<QStringList> rows = {
        {QStringLiteral("Der Zauberberg"), QStringLiteral("Thomas Mann"), QStringLiteral("1924"),
         QStringLiteral("9783596294336")},
        {QStringLiteral("Effi Briest"), QStringLiteral("Theodor Fontane"), QStringLiteral("1896"),
         QStringLiteral("9783150061886")},
        {QStringLiteral("Siddhartha"), QStringLiteral("Hermann Hesse"), QStringLiteral("1922"),
         QStringLiteral("9783518366820")},
        {QStringLiteral("Die Blechtrommel mit sehr langem Untertitel"), QStringLiteral("Günter Grass"),
         QStringLiteral("1959"), QStringLiteral("9783423118217")},
    };
    light->setRows(0, heads);
    for (int r = 0; r < rows.size(); ++r)
        light->setRows(r + 1, rows.at(r));
    // Columns 0, 1 and 3 get set widths; column 2 keeps its default width.
    light->setColWidths(0, 150);
    light->setColWidths(1, 120);
    light->setColWidths(3, 110);
    // Row 2, the second entry, becomes the current row so the selection look is visible.
    light->setRow(2);
    light->setMinimumHeight(150);
    grids->addWidget(light);

    // Built like the light grid, except that its DoubleLineColors are set before filling: two dark
    // row colours, left alignment, full-line selection and an orange focus colour. Row 3 is its
    // current row.
    auto *dark = new TWUF_StringGrid;
    dark->setObjectName(QStringLiteral("WUF_StringGrid_Dark"));
    dark->setColCount(4);
    dark->setRowCount(5);
    dark->setFixedCols(0);
    dark->DoubleLineColors()->setDoubleColor1(QColor(0x00, 0x00, 0x80));
    dark->DoubleLineColors()->setDoubleColor2(QColor(0x30, 0x30, 0x40));
    dark->DoubleLineColors()->setFontAlignX(TDoubleColor::faXLeft);
    dark->DoubleLineColors()->setHoldSelectedFieldFullLine(true);
    dark->DoubleLineColors()->setHoldFocusRectColor(QColor(0xd9, 0x7b, 0x29));
    dark->setRows(0, heads);
    for (int r = 0; r < rows.size(); ++r)
        dark->setRows(r + 1, rows.at(r));
    dark->setColWidths(0, 150);
    dark->setColWidths(1, 120);
    dark->setColWidths(3, 110);
    dark->setRow(3);
    dark->setMinimumHeight(150);
    grids->addWidget(dark);
    grid->addWidget(section(QStringLiteral("TWUF_StringGrid"), grids), 2, 1);

    // The sample menu in each separator style. The menu style reads the settings when it paints,
    // so each style is set, grabbed and the settings put back.
    auto *menus = new QHBoxLayout;
    // m refers to the global settings themselves, not a copy; saved keeps the whole block for the
    // restore after the loop.
    auto &m = SetupData.Menus;
    const TSetupData_Menus saved = m;
    // Pointers to the six separator-style flags, in order, so the loop can switch exactly one on
    // by index.
    bool *styles[] = {
        &m.RadioButton_Setup_Menu_TrennlinienStil_01, &m.RadioButton_Setup_Menu_TrennlinienStil_02,
        &m.RadioButton_Setup_Menu_TrennlinienStil_03, &m.RadioButton_Setup_Menu_TrennlinienStil_04,
        &m.RadioButton_Setup_Menu_TrennlinienStil_05, &m.RadioButton_Setup_Menu_TrennlinienStil_06};
    // The gallery runs without a settings file: show the menus in the stock colours.
    m.CheckBox_Setup_MenuItemColors = true;
    // The colours are written in the settings' own integer form; the menu style converts them with
    // kavuColor when it paints.
    m.ColorBox_Setup_MenuItemBackColorHead = 15793151;
    m.ColorBox_Setup_MenuItemFontColorHead = 0;
    m.ColorBox_Setup_MenuItemBackColor = 15793151;
    m.ColorBox_Setup_MenuItemFontColor = 7748106;
    m.ColorBox_Setup_MenuItemBackColorChecked = 7748106;
    m.ColorBox_Setup_MenuItemFontColorChecked = 15793151;
    m.ColorBox_Setup_MenuItemBackColorSelected = 15793151;
    m.ColorBox_Setup_MenuItemFontColorSelected = 255;
    m.ColorBox_Setup_MenuItemFontLines = 255;
    m.ColorBox_Setup_MenuItemBackLines = 15793151;
    // The text placement options and a line thickness of 1 are set the same for every picture, so
    // the pictures differ only in the separator style.
    m.RadioButton_Setup_Menu_TextVertical_01 = true;
    m.RadioButton_Setup_Menu_TextHorizontal_01 = true;
    m.SpinEdit_Setup_Menu_ItemLines_Dicke = 1;
    // Each pass clears all six flags, sets flag i and turns separator lines on, then builds,
    // measures and renders a fresh menu. Each picture therefore shows exactly one style; for i = 2
    // only TrennlinienStil_03 is on.
    for (int i = 0; i < 6; ++i) {
        for (bool *style : styles)
            *style = false;
        *styles[i] = true;
        m.CheckBox_Setup_Menu_Trennlinien = true;
        QMenu *menu = BuildSampleMenu(this);
        // ensurePolished and adjustSize make the menu measure its items with the style and
        // settings just set, before its size is read for the pixmap.
        menu->ensurePolished();
        menu->adjustSize();
        auto *shot = new QLabel;
        // A popup that was never shown grabs black; render it onto the window colour instead.
        QPixmap picture(menu->size());
        picture.fill(palette().color(QPalette::Window));
        menu->render(&picture);
        shot->setPixmap(picture);
        shot->setToolTip(QStringLiteral("Trennlinien-Stil %1").arg(i + 1));
        // The menu is deleted right after rendering; the label keeps its own pixmap.
        delete menu;
        auto *column = new QVBoxLayout;
        column->addWidget(new QLabel(QStringLiteral("Stil %1").arg(i + 1)));
        column->addWidget(shot);
        column->addStretch();
        menus->addLayout(column);
    }
    // Restores every menu setting, including the colours written before the loop, so the rest of
    // the program sees its own values again.
    m = saved;
    menus->addStretch();
    grid->addWidget(section(QStringLiteral("Menüs"), menus), 3, 0, 1, 2);

    // Column 1 takes all spare width; column 0 keeps its natural width.
    grid->setColumnStretch(1, 1);
}
