/*
 * Shows the selected book in a side panel: a list of detail lines, a row of rating pictures, a
 * cover view or a placeholder, add, edit and remove buttons for the cover, and a read-only memo.
 * BuildDetailLines gets line texts, description, cover and rating from BuildDetailLineData and
 * pushes them into these widgets. It keeps the result in m_build, which later restores the rating
 * after a hover preview, feeds the copy actions and redraws the cover. Rating clicks and cover
 * buttons write to the books table and then rebuild. Which parts are visible follows
 * SetupData.Detail, and clicking the cover toggles a large-cover mode.
 */
#include "pages/catalogue/detailpanel.h"

#include "features/catalogue/coverfile.h"
#include "base/appstate.h"
#include "base/kavucolor.h"
#include "ui/settingsbinding.h"
#include "db/covers.h"
#include "db/database.h"
#include "db/kavutable.h"
#include "ui/icons.h"
#include "settings/langtable.h"
#include "ui/messagebox.h"
#include "ui/twuf_imagelabel.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QIcon>
#include <QImageReader>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Fill behind each detail line when line colouring is off; the constructor also sets it as the
// list palette's base colour.
constexpr int kListBackground = 15793151; // F0FBFF
// Panel width in normal mode; leaving large-cover mode restores it, and relaxAfterLayout enforces
// it again.
constexpr int kNormalWidth = 358;
// Height of both the cover view and the placeholder outside large-cover mode.
constexpr int kNormalCoverHeight = 225;
// Side of a rating picture in logical pixels; each rating label is 4 px larger, 26 x 26.
constexpr int kRatingPicture = 22;

// The chooser lives in a function-local static so setPictureFileChooser can replace it for every
// panel. By default it opens a file dialog filtered to common image types, with an all-files
// choice.
TDetailPanel::PictureFileChooser &pictureChooser()
{
    static TDetailPanel::PictureFileChooser chooser = [](QWidget *parent) {
        return QFileDialog::getOpenFileName(
            parent, GetLangString(QStringLiteral("sKavu_Detail_OpenPicture")), QString(),
            GetLangString(QStringLiteral("sKavu_Filter_Pictures")) +
                QStringLiteral(" (*.jpg *.jpeg *.png *.bmp *.gif *.webp);;") +
                GetLangString(QStringLiteral("sKavu_Filter_AllFiles")) + QStringLiteral(" (*)"));
    };
    return chooser;
}

// Draws the no-rating mark: a ring inset 3 px, so 16 x 16 at (3, 3), crossed by a stroke from
// lower left to upper right inset another 3 px. With a device pixel ratio of 2 the pixmap has 44 x
// 44 device pixels but still counts as 22 x 22 logical pixels.
QPixmap noRatingPicture(const QColor &colour)
{
    // Falls back to ratio 1 when no application object exists.
    const qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
    QPixmap picture(QSize(kRatingPicture, kRatingPicture) * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colour, 2.2));
    const QRectF ring(3, 3, kRatingPicture - 6, kRatingPicture - 6);
    painter.drawEllipse(ring);
    painter.drawLine(QPointF(ring.left() + 3, ring.bottom() - 3), QPointF(ring.right() - 3, ring.top() + 3));
    return picture;
}

// Renders the full or empty star icon at the rating size and the screen's pixel ratio.
QPixmap starPicture(bool full)
{
    const qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
    return QIcon(starIconPath(full)).pixmap(QSize(kRatingPicture, kRatingPicture), ratio);
}

// Null-safe top-level window; the findChild lookups for the navigation switch and Timer_resize
// search from here.
QWidget *mainWindowOf(QWidget *widget)
{
    return widget ? widget->window() : nullptr;
}

} // namespace

TDetailCoverView::TDetailCoverView(QWidget *parent) : QWidget(parent)
{
    setCursor(Qt::PointingHandCursor);
}

void TDetailCoverView::setImage(const QImage &image)
{
    m_image = image;
    update();
}

void TDetailCoverView::setStretch(bool on)
{
    m_stretch = on;
    update();
}

// Without an image nothing is painted. Outside stretch mode the image is fitted inside a 4 px
// inset with its aspect ratio kept, then centred. A 358 x 225 view gives a 350 x 217 target, and a
// 400 x 600 image fits as 144 x 217.
void TDetailCoverView::paintEvent(QPaintEvent *)
{
    if (m_image.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QRect target = rect().adjusted(4, 4, -4, -4);
    if (!m_stretch) {
        const QSize fitted = m_image.size().scaled(target.size(), Qt::KeepAspectRatio);
        target = QRect(QPoint(0, 0), fitted);
        target.moveCenter(rect().center());
    }
    painter.drawImage(target, m_image);
    // Faint frame around the drawn image; the -1 adjustment keeps its right and bottom edges
    // inside the target.
    painter.setPen(QColor(0, 0, 0, 40));
    painter.drawRect(target.adjusted(0, 0, -1, -1));
}

// A press dragged outside before release does not count as a click.
void TDetailCoverView::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

TDetailCoverPlaceholder::TDetailCoverPlaceholder(QWidget *parent) : QWidget(parent) {}

// Draws a dashed rounded book outline with the no-cover text. Height is max(40, height - 16) and
// width is min(width - 16, two thirds of that height). At 358 x 225 this gives 139 x 209, centred.
void TDetailCoverPlaceholder::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int h = qMax(40, height() - 16);
    const int w = qMin(width() - 16, h * 2 / 3);
    QRectF book(0, 0, w, h);
    book.moveCenter(QRectF(rect()).center());
    painter.setPen(QPen(QColor(0xB8, 0xC2, 0xCC), 1.5, Qt::DashLine));
    painter.setBrush(QColor(0xF4, 0xF6, 0xF8));
    painter.drawRoundedRect(book, 6, 6);
    QFont font = painter.font();
    font.setPointSizeF(font.pointSizeF() * 0.95);
    painter.setFont(font);
    painter.setPen(QColor(0x8A, 0x96, 0xA3));
    painter.drawText(book, Qt::AlignCenter | Qt::TextWordWrap,
                     GetLangString(QStringLiteral("sKavu_Detail_NoCover")));
}

// Value ranges over 0 to 5, and the name is zero-padded to two digits. For example, 3 becomes
// Image_Rating_03, and a click reads the 3 back from its last character.
TRatingImage::TRatingImage(int value, QWidget *parent) : QLabel(parent), m_value(value)
{
    setObjectName(QStringLiteral("Image_Rating_%1").arg(value, 2, 10, QLatin1Char('0')));
    setFixedSize(kRatingPicture + 4, kRatingPicture + 4);
    setAlignment(Qt::AlignCenter);
    setCursor(Qt::PointingHandCursor);
}

// Hovering shows a preview of this value in the panel; leaving makes the panel restore the stored
// rating.
void TRatingImage::enterEvent(QEnterEvent *event)
{
    QLabel::enterEvent(event);
    emit entered(m_value);
}

void TRatingImage::leaveEvent(QEvent *event)
{
    QLabel::leaveEvent(event);
    emit left();
}

void TRatingImage::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        // The rating is the last character of the picture's name.
        emit clicked(objectName().right(1).toInt());
    }
}

// Height comes from the line's own font: the bounding height of label, text and the measure
// sample, plus 4 px. Indexes out of range and invisible lines give 0, so their rows collapse.
int TDetailLineDelegate::lineHeight(int line)
{
    if (line < 0 || line >= kDetailLineCount)
        return 0;
    const TKavuData_Detail &entry = DetailLines[size_t(line)];
    if (!entry.bVisible)
        return 0;
    const QFontMetricsF metrics(entry.fTextFont.toQFont());
    return qRound(metrics.boundingRect(entry.sBezeichner + entry.sText + DetailMeasureSample()).height()) + 4;
}

// The width follows the view, and only the height depends on the line.
QSize TDetailLineDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    return QSize(option.rect.width(), lineHeight(index.row()));
}

// Paints a line in owner-drawn mode. It fills the background, adds the selection fill and dotted
// marker, then draws the label and, 2 px after it, the value in their own colours.
void TDetailLineDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                const QModelIndex &index) const
{
    const int line = index.row();
    if (line < 0 || line >= kDetailLineCount)
        return;
    const TKavuData_Detail &entry = DetailLines[size_t(line)];
    if (!entry.bVisible)
        return;
    const TSetupData_Detail &detail = SetupData.Detail;
    const QRect rect = option.rect;
    // The list's client area: without its frame and scroll bar.
    const auto *view = qobject_cast<const QAbstractScrollArea *>(option.widget);
    // Without a scroll-area view, the item's own width stands in for the client width.
    const int clientWidth = view ? view->viewport()->width() : rect.width();

    painter->save();
    QColor fill = kavuColor(kListBackground);
    if (detail.CheckBox_Setup_ColorLines)
        fill = kavuColor(line % 2 == 0 ? detail.ColorBox_Setup_Detail_TextBackGroundB
                                       : detail.ColorBox_Setup_Detail_TextBackGroundA);
    painter->fillRect(rect, fill);

    const QColor labelColour = kavuColor(entry.cBezeichner);
    const QColor valueColour = entry.fTextFont.qColor();
    // The dotted marker is inset by 2.5% of the client width on each side. A 340 px client gives
    // an inset of qRound(8.5) = 9, so the marker runs from 9 to 331.
    if (option.state & QStyle::State_Selected) {
        painter->fillRect(rect, DetailSelectionColor(labelColour, valueColour));
        const int inset = qRound(clientWidth * 0.025);
        painter->setPen(QPen(Qt::red, 1, Qt::DotLine));
        // One pixel above the line's bottom edge, which lies just past rect.bottom().
        painter->drawLine(inset, rect.bottom(), clientWidth - inset, rect.bottom());
    }

    const QFont font = entry.fTextFont.toQFont();
    painter->setFont(font);
    const QFontMetrics metrics(font);
    const int labelWidth = metrics.horizontalAdvance(entry.sBezeichner);
    const int valueWidth = metrics.horizontalAdvance(entry.sText);
    // DetailStartX places the label from the line's alignment and both text widths, so centred or
    // right-aligned lines account for the whole label-plus-value run.
    int x = DetailStartX(entry.tAlignment, rect.left(), clientWidth, labelWidth, valueWidth);
    // The baseline sits 2 px below the row top, which uses part of the 4 px that lineHeight adds.
    const int baseline = rect.top() + 2 + metrics.ascent();
    // Clipping keeps long values from spilling into neighbouring rows.
    painter->setClipRect(rect);
    painter->setPen(labelColour);
    painter->drawText(x, baseline, entry.sBezeichner);
    x += labelWidth + 2;
    painter->setPen(valueColour);
    painter->drawText(x, baseline, entry.sText);
    painter->restore();
}

// Because the chooser is a single static, a replacement affects the add and edit buttons of every
// panel.
void TDetailPanel::setPictureFileChooser(PictureFileChooser chooser)
{
    pictureChooser() = std::move(chooser);
}

// Builds the parts from top to bottom: line list, rating row, cover, placeholder, button bar and
// memo, followed by the list and memo context menus.
TDetailPanel::TDetailPanel(QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("Panel_dummy_books_detail"));
    setFrameShape(QFrame::NoFrame);
    setFixedWidth(kNormalWidth);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 0, 0, 0);
    layout->setSpacing(4);

    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("ListBox_books_detail"));
    m_list->setFrameShape(QFrame::StyledPanel);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setUniformItemSizes(false);
    QPalette palette = m_list->palette();
    palette.setColor(QPalette::Base, kavuColor(kListBackground));
    m_list->setPalette(palette);
    // Right clicks on the list are handled in eventFilter before the list sees them.
    m_list->viewport()->installEventFilter(this);
    // One empty item per detail line, so row i always maps to DetailLines[i]. BuildDetailLines
    // only sets text and hides rows, and never adds or removes items.
    for (int i = 0; i < kDetailLineCount; ++i)
        m_list->addItem(QString());
    // Both delegates are made once and owned by the list; applyDrawingStyle switches between them,
    // and the plain one is active at first.
    m_ownerDelegate = new TDetailLineDelegate(m_list);
    m_plainDelegate = new QStyledItemDelegate(m_list);
    m_list->setItemDelegate(m_plainDelegate);
    layout->addWidget(m_list, 1);

    m_ratingPanel = new QFrame(this);
    m_ratingPanel->setObjectName(QStringLiteral("Panel_SubHolder_Rating"));
    auto *ratingLayout = new QHBoxLayout(m_ratingPanel);
    ratingLayout->setContentsMargins(4, 2, 4, 2);
    ratingLayout->setSpacing(2);
    auto *ratingCaption = new QLabel(m_ratingPanel);
    ratingCaption->setObjectName(QStringLiteral("Label_Caption_Rating"));
    ratingLayout->addWidget(ratingCaption);
    ratingLayout->addSpacing(6);
    // Six pictures, with 0 as the no-rating mark and extra spacing after it. Entering previews
    // that value, leaving restores m_build.rating, and a click stores the value.
    for (int k = 0; k <= 5; ++k) {
        auto *image = new TRatingImage(k, m_ratingPanel);
        m_ratingImages[size_t(k)] = image;
        ratingLayout->addWidget(image);
        if (k == 0)
            ratingLayout->addSpacing(6);
        connect(image, &TRatingImage::entered, this, &TDetailPanel::previewRating);
        connect(image, &TRatingImage::left, this, [this] { ShowRating(m_build.rating); });
        connect(image, &TRatingImage::clicked, this, &TDetailPanel::Image_Rating_Click);
    }
    ratingLayout->addStretch(1);
    // Needs m_ratingPanel to exist, because the stock labels are parented to it. It must also run
    // before the final ShowRating, which uses these pixmaps.
    buildRatingPictures();
    layout->addWidget(m_ratingPanel);

    // The cover view and the placeholder are both in the layout; showCover decides which of them
    // is visible.
    m_cover = new TDetailCoverView(this);
    m_cover->setObjectName(QStringLiteral("DBImage_KavuData_Detail"));
    m_cover->setFixedHeight(kNormalCoverHeight);
    connect(m_cover, &TDetailCoverView::clicked, this, &TDetailPanel::DBImage_KavuData_DetailClick);
    layout->addWidget(m_cover);

    m_placeholder = new TDetailCoverPlaceholder(this);
    m_placeholder->setObjectName(QStringLiteral("Image_KavuData_Detail"));
    m_placeholder->setFixedHeight(kNormalCoverHeight);
    layout->addWidget(m_placeholder);

    m_buttonBar = new QFrame(this);
    m_buttonBar->setObjectName(QStringLiteral("Panel_SubHolder_Image_AddEditRemove"));
    m_buttonBar->setFixedHeight(56);
    auto *buttons = new QHBoxLayout(m_buttonBar);
    buttons->setContentsMargins(0, 8, 0, 8);
    buttons->setSpacing(6);
    // Every button sends its click to one handler with itself as sender, and the handler tells
    // add, edit and remove apart by object name.
    auto makeButton = [this, buttons](const char *name, const QString &icon) {
        auto *button = new QPushButton(m_buttonBar);
        button->setObjectName(QString::fromLatin1(name));
        button->setIcon(QIcon(coverButtonIconPath(icon, false)));
        button->setIconSize(QSize(20, 20));
        button->setCursor(Qt::PointingHandCursor);
        button->setMinimumHeight(34);
        buttons->addWidget(button, 1);
        connect(button, &QPushButton::clicked, this,
                [this, button] { Panel_Holder_003_Image_EditAddRemove_Click(button); });
        return button;
    };
    m_add = makeButton("Panel_Holder_003_Image_Add", QStringLiteral("add"));
    m_edit = makeButton("Panel_Holder_003_Image_Edit", QStringLiteral("edit"));
    m_remove = makeButton("Panel_Holder_003_Image_Remove", QStringLiteral("remove"));
    // Add and edit swap in showCover depending on whether the book has a cover.
    m_edit->hide();
    layout->addWidget(m_buttonBar);

    m_memo = new QPlainTextEdit(this);
    m_memo->setObjectName(QStringLiteral("DBMemo1"));
    m_memo->setReadOnly(true);
    m_memo->setContextMenuPolicy(Qt::CustomContextMenu);
    m_memo->setMinimumHeight(60);
    layout->addWidget(m_memo);

    // The list menu starts with a disabled head item whose text stays empty here, followed by the
    // copy-line and copy-all actions.
    m_listMenu = new QMenu(this);
    m_listMenu->setObjectName(QStringLiteral("PopupMenu_ListBox_books_Detail"));
    QAction *head = m_listMenu->addAction(QString());
    head->setObjectName(QStringLiteral("MenuItem_Head_ListBox_KavuData_Detail"));
    head->setEnabled(false);
    m_listMenu->addSeparator();
    QAction *copyLineItem = m_listMenu->addAction(QStringLiteral("Zeile kopieren"));
    copyLineItem->setObjectName(QStringLiteral("MenuItem_ListBox_KavuData_Detail_CopyLine"));
    connect(copyLineItem, &QAction::triggered, this, &TDetailPanel::copyLine);
    QAction *copyAllItem = m_listMenu->addAction(QStringLiteral("Alles kopieren"));
    copyAllItem->setObjectName(QStringLiteral("MenuItem_ListBox_KavuData_Detail_CopyAll"));
    connect(copyAllItem, &QAction::triggered, this, &TDetailPanel::copyAll);

    m_memoMenu = new QMenu(this);
    m_memoMenu->setObjectName(QStringLiteral("PopupMenu_DBMemo"));
    QAction *memoHead = m_memoMenu->addAction(QString());
    memoHead->setObjectName(QStringLiteral("MenuItem_Head_Details_DBMemo"));
    memoHead->setEnabled(false);
    m_memoMenu->addSeparator();
    QAction *memoCopy = m_memoMenu->addAction(QStringLiteral("Alles kopieren"));
    memoCopy->setObjectName(QStringLiteral("MenuItem_Details_DBMemo_CopyAll"));
    connect(memoCopy, &QAction::triggered, this, &TDetailPanel::copyMemo);
    connect(m_memo, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { m_memoMenu->popup(m_memo->mapToGlobal(pos)); });

    // Starts with no book rating shown, which lights the no-rating mark.
    ShowRating(0);
}

// Builds the four pixmaps that ShowRating swaps between, and also puts each on a hidden label
// named after it so it can be found by name.
void TDetailPanel::buildRatingPictures()
{
    m_starGrey = starPicture(false);
    m_starColour = starPicture(true);
    m_noneGrey = noRatingPicture(QColor(0xB0, 0xB6, 0xBE));
    m_noneColour = noRatingPicture(QColor(0xD6, 0x3B, 0x2F));
    // The picture stock, kept as hidden pictures under their own names.
    const std::pair<const char *, const QPixmap *> stock[] = {{"Image_Rating_sw", &m_starGrey},
                                                              {"Image_Rating_cl", &m_starColour},
                                                              {"Image_Rating_00_sw", &m_noneGrey},
                                                              {"Image_Rating_00_cl", &m_noneColour}};
    for (const auto &[name, picture] : stock) {
        auto *label = new QLabel(m_ratingPanel);
        label->setObjectName(QString::fromLatin1(name));
        label->setPixmap(*picture);
        label->hide();
    }
}

// The registry is initialised before it is read; callers check the returned table for null.
KavuTable *TDetailPanel::books() const
{
    InitTableRegistry();
    return MyABS_Tables.atable_construct[KT_Books].Table;
}

// Refreshes the panel for the current record. Updates are paused while item texts and row hiding
// change, then a relayout is forced because row heights depend on the lines. After that the memo,
// cover, rating and rating-row visibility are set.
void TDetailPanel::BuildDetailLines()
{
    m_list->setUpdatesEnabled(false);
    m_build = BuildDetailLineData(DetailSourcesFromRegistry(), SetupData.Detail);
    for (int i = 0; i < kDetailLineCount; ++i) {
        QListWidgetItem *item = m_list->item(i);
        item->setText(m_build.lines.value(i));
        // Rows are hidden only in owner-drawn mode; the plain delegate shows every row.
        m_list->setRowHidden(i, m_ownerDrawn && !DetailLines[size_t(i)].bVisible);
    }
    // After a rebuild no line is selected, so copyLine copies nothing until a line is picked
    // again.
    m_list->clearSelection();
    m_list->setUpdatesEnabled(true);
    m_list->doItemsLayout();
    m_list->viewport()->update();

    if (m_build.descriptionFound)
        m_memo->setPlainText(m_build.description);
    else
        m_memo->clear();
    showCover(m_build);
    ShowRating(m_build.rating);
    m_ratingPanel->setVisible(SetupData.Detail.CheckBox_Setup_ShowDetailRating);
}

// There are two cases. A linked and found cover shows the cover view, edit and an enabled remove,
// with a tooltip carrying the digest. Otherwise the placeholder shows unless large-cover mode is
// on, along with add. With the image setting off, cover, placeholder and buttons are all hidden.
void TDetailPanel::showCover(const TDetailBuild &build)
{
    const bool showImage = SetupData.Detail.CheckBox_Setup_ShowDetailImage;
    QImage image;
    // A cover that is present but cannot be decoded still takes the cover branch, with an empty
    // image that paints nothing.
    const bool found = build.coverFound && DecodeCover(build.coverBytes, &image);
    // A linked cover always hides the placeholder, even when its bytes were not found.
    if (build.coverLinked)
        m_placeholder->hide();
    if (build.coverLinked && build.coverFound) {
        m_add->hide();
        m_edit->show();
        m_remove->setEnabled(true);
        m_remove->show();
        m_cover->setImage(found ? image : QImage());
        m_cover->setVisible(showImage);
        m_cover->setToolTip(QStringLiteral("%1: %2").arg(QStringLiteral("Hash"), build.coverDigest));
    } else {
        m_placeholder->setVisible(showImage && !m_largeCover);
        m_cover->setImage(QImage());
        m_cover->hide();
        m_add->show();
        m_edit->hide();
        m_remove->setEnabled(false);
        m_remove->hide();
        m_placeholder->setToolTip(QStringLiteral("Hash"));
    }
    if (!showImage) {
        m_cover->hide();
        m_placeholder->hide();
        m_buttonBar->hide();
    } else {
        // In large-cover mode the button bar stays hidden.
        m_buttonBar->setVisible(!m_largeCover);
    }
}

// Greys every picture, then lights stars 1 to min(rating, 5), or the no-rating mark for a rating
// of 0 or less. For example, rating 3 lights stars 1 to 3, and rating 7 lights all five. The lit
// property records the state for ratingLit.
void TDetailPanel::ShowRating(int rating)
{
    m_ratingImages[0]->setPixmap(m_noneGrey);
    m_ratingImages[0]->setProperty("lit", false);
    for (int k = 1; k <= 5; ++k) {
        m_ratingImages[size_t(k)]->setPixmap(m_starGrey);
        m_ratingImages[size_t(k)]->setProperty("lit", false);
    }
    if (rating > 0) {
        for (int k = 1; k <= qMin(rating, 5); ++k) {
            m_ratingImages[size_t(k)]->setPixmap(m_starColour);
            m_ratingImages[size_t(k)]->setProperty("lit", true);
        }
    } else {
        m_ratingImages[0]->setPixmap(m_noneColour);
        m_ratingImages[0]->setProperty("lit", true);
    }
}

// Values outside 0 to 5 count as not lit.
bool TDetailPanel::ratingLit(int value) const
{
    return value >= 0 && value <= 5 && m_ratingImages[size_t(value)]->property("lit").toBool();
}

void TDetailPanel::previewRating(int rating)
{
    ShowRating(rating);
}

// Writes the clicked rating to the current book. Nothing happens without a table, with no current
// record, or if edit fails. If posting fails, the error text is taken first, then the edit is
// cancelled and the error is shown. On success a rebuild shows the stored value.
void TDetailPanel::Image_Rating_Click(int rating)
{
    KavuTable *table = books();
    if (!table || table->recNo() < 0)
        return;
    if (!table->edit())
        return;
    table->setValue(BC_book_rating, rating);
    if (!table->post()) {
        const QString error = table->lastError();
        table->cancel();
        ShowMessageBox_Thread(
            {QStringLiteral("Bewertung"), error, GetLangString(QStringLiteral("Message_OK"))});
        return;
    }
    BuildDetailLines();
}

// The height as laid out by the list, or 0 for a hidden row.
int TDetailPanel::measuredLineHeight(int line) const
{
    if (m_list->isRowHidden(line))
        return 0;
    return m_list->visualItemRect(m_list->item(line)).height();
}

// The font setting picks the owner-drawn or the plain delegate. Row hiding is redone because only
// owner-drawn mode hides invisible lines, and then a relayout follows.
void TDetailPanel::applyDrawingStyle()
{
    m_ownerDrawn = SetupData.Detail.CheckBox_Setup_Details_Font;
    m_list->setItemDelegate(m_ownerDrawn ? static_cast<QAbstractItemDelegate *>(m_ownerDelegate)
                                         : m_plainDelegate);
    for (int i = 0; i < kDetailLineCount; ++i)
        m_list->setRowHidden(i, m_ownerDrawn && !DetailLines[size_t(i)].bVisible);
    m_list->doItemsLayout();
    m_list->viewport()->update();
}

// Large-cover mode is dropped when the image setting is off. The panel shows only when at least
// one part is enabled and the navigation switch is on. Here the cover view takes the image slot
// whatever the book, and the placeholder is hidden.
void TDetailPanel::LayoutDetailPanel()
{
    const TSetupData_Detail &d = SetupData.Detail;
    if (!d.CheckBox_Setup_ShowDetailImage && m_largeCover)
        setLargeCover(false);
    const bool any = d.CheckBox_Setup_ShowDetailText || d.CheckBox_Setup_ShowDetailImage ||
                     d.CheckBox_Setup_ShowDetailRating || d.CheckBox_Setup_ShowDetailMemo;
    // The navigation's show switch is kept in the settings too; a panel hidden there stays hidden.
    if (any && SetupData.MainForm.CheckBox_nav_books_showdetail) {
        show();
        m_list->setVisible(d.CheckBox_Setup_ShowDetailText);
        m_cover->setVisible(d.CheckBox_Setup_ShowDetailImage);
        m_placeholder->setVisible(false);
        m_buttonBar->setVisible(d.CheckBox_Setup_ShowDetailImage);
        m_memo->setVisible(d.CheckBox_Setup_ShowDetailMemo);
        m_ratingPanel->setVisible(d.CheckBox_Setup_ShowDetailRating);
    } else {
        hide();
    }
}

// The placeholder is first shown according to the setting, then showCover corrects it for the book
// in m_build.
void TDetailPanel::ShowDetailParts()
{
    const TSetupData_Detail &d = SetupData.Detail;
    m_list->setVisible(d.CheckBox_Setup_ShowDetailText);
    m_placeholder->setVisible(d.CheckBox_Setup_ShowDetailImage);
    m_buttonBar->setVisible(d.CheckBox_Setup_ShowDetailImage);
    m_memo->setVisible(d.CheckBox_Setup_ShowDetailMemo);
    m_ratingPanel->setVisible(d.CheckBox_Setup_ShowDetailRating);
    // The placeholder and the cover share one place; which of them stays follows the book.
    if (d.CheckBox_Setup_ShowDetailImage)
        showCover(m_build);
    else
        m_cover->hide();
}

// When the sender is the navigation image label, the window's show-detail checkbox is flipped
// first. setupVCLGet then reads the settings back from the window so SetupData matches before
// visibility is set. While the panel is on the label keeps its hover look; when it is off, the
// label leaves that look unless the mouse is still over it.
void TDetailPanel::Nav_ShowDetailClick(QObject *sender)
{
    QWidget *window = mainWindowOf(this);
    auto *showDetail =
        window ? window->findChild<QAbstractButton *>(QStringLiteral("CheckBox_nav_books_showdetail"))
               : nullptr;
    auto *label = qobject_cast<TWUF_ImageLabel *>(sender);
    if (label && label->objectName() == QLatin1String("WUF_ImageLabel_Nav_ShowDetail") && showDetail)
        showDetail->setChecked(!showDetail->isChecked());
    setupVCLGet(SetupData, window);
    const bool on = SetupData.MainForm.CheckBox_nav_books_showdetail;
    setVisible(on);
    auto *navLabel =
        window ? window->findChild<TWUF_ImageLabel *>(QStringLiteral("WUF_ImageLabel_Nav_ShowDetail"))
               : nullptr;
    if (navLabel) {
        if (on)
            navLabel->ToggleToHover();
        else if (!navLabel->underMouse())
            navLabel->ToggleToLeave();
    }
}

// A cover click toggles between normal and large-cover mode.
void TDetailPanel::DBImage_KavuData_DetailClick()
{
    setLargeCover(!m_largeCover);
}

// Large mode hides list, memo, buttons and placeholder, and lifts the panel's width limits and the
// cover's height limits. Normal mode restores the fixed sizes and shows parts per the settings. In
// both cases it then signals the change, hooks the window's resize timer and restarts it.
void TDetailPanel::setLargeCover(bool large)
{
    m_largeCover = large;
    if (large) {
        m_list->hide();
        m_memo->hide();
        m_buttonBar->hide();
        m_placeholder->hide();
        setMinimumWidth(0);
        setMaximumWidth(QWIDGETSIZE_MAX);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        m_cover->setMinimumHeight(0);
        m_cover->setMaximumHeight(QWIDGETSIZE_MAX);
        m_cover->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        m_cover->setStretch(true);
    } else {
        const TSetupData_Detail &d = SetupData.Detail;
        setFixedWidth(kNormalWidth);
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        m_cover->setFixedHeight(kNormalCoverHeight);
        m_cover->setStretch(false);
        m_list->setVisible(d.CheckBox_Setup_ShowDetailText);
        m_memo->setVisible(d.CheckBox_Setup_ShowDetailMemo);
        m_buttonBar->setVisible(d.CheckBox_Setup_ShowDetailImage);
    }
    emit largeCoverChanged(large);
    hookResizeTimer();
    if (QWidget *window = mainWindowOf(this)) {
        if (auto *timer = window->findChild<QTimer *>(QStringLiteral("Timer_resize")))
            timer->start();
    }
}

// Connects to a given timer only once; m_hookedTimer remembers it so repeated calls add no
// duplicate connections, and a different timer object is hooked anew.
void TDetailPanel::hookResizeTimer()
{
    QWidget *window = mainWindowOf(this);
    auto *timer = window ? window->findChild<QTimer *>(QStringLiteral("Timer_resize")) : nullptr;
    if (!timer || m_hookedTimer == timer)
        return;
    m_hookedTimer = timer;
    // Runs after the frame's proportional layout, which is connected first.
    connect(timer, &QTimer::timeout, this, &TDetailPanel::relaxAfterLayout);
}

// In normal mode it raises the width back to 358 if layout capped it lower. In large mode it lifts
// again the limits that the layout may have set.
void TDetailPanel::relaxAfterLayout()
{
    if (!m_largeCover) {
        // A share of a grid area that was not laid out yet would leave the panel unusably narrow.
        if (maximumWidth() < kNormalWidth)
            setFixedWidth(kNormalWidth);
        return;
    }
    setMinimumWidth(0);
    setMaximumWidth(QWIDGETSIZE_MAX);
    m_cover->setMinimumHeight(0);
    m_cover->setMaximumHeight(QWIDGETSIZE_MAX);
}

// bytes is written only on success. On failure the file name and error are HTML-escaped into the
// message.
bool TDetailPanel::loadPicture(const QString &file, QByteArray *bytes)
{
    const TCoverFile cover = LoadCoverFile(file);
    if (cover.ok()) {
        *bytes = cover.Bytes;
        return true;
    }
    ShowMessageBox_Thread({GetLangString(QStringLiteral("sKavu_Detail_PictureCaption")),
                           GetLangString(QStringLiteral("sKavu_EditBook_CoverNotLoaded"))
                               .arg(QFileInfo(file).fileName().toHtmlEscaped(), cover.Error.toHtmlEscaped()),
                           GetLangString(QStringLiteral("Message_OK"))});
    return false;
}

// Dispatches on the sender's name. Remove deletes the cover directly. Add and edit ask for a file,
// and a cancelled dialog returns an empty name and stops. Edit removes the old cover only after
// the new file has loaded. Unknown senders change nothing; every change ends in a rebuild.
void TDetailPanel::Panel_Holder_003_Image_EditAddRemove_Click(QObject *sender)
{
    KavuTable *table = books();
    if (!sender || !table)
        return;
    const QString name = sender->objectName();
    if (name == QLatin1String("Panel_Holder_003_Image_Remove")) {
        RemoveCover(*table);
    } else if (name == QLatin1String("Panel_Holder_003_Image_Add") ||
               name == QLatin1String("Panel_Holder_003_Image_Edit")) {
        const QString file = pictureChooser()(mainWindowOf(this));
        if (file.isEmpty())
            return;
        QByteArray bytes;
        // A file that cannot be read leaves the old cover in place.
        if (!loadPicture(file, &bytes))
            return;
        if (name == QLatin1String("Panel_Holder_003_Image_Edit"))
            RemoveCover(*table);
        StoreCover(*table, bytes);
    } else {
        return;
    }
    BuildDetailLines();
}

// Copies the built line text, not the item's displayed text, and only when the current row is
// actually selected.
void TDetailPanel::copyLine()
{
    const int row = m_list->currentRow();
    if (row < 0 || !m_list->item(row)->isSelected())
        return;
    QApplication::clipboard()->setText(m_build.lines.value(row));
}

// Copies every line, hidden or empty, each ending in a newline; positions past the built list copy
// as empty lines.
void TDetailPanel::copyAll()
{
    QString text;
    for (int i = 0; i < kDetailLineCount; ++i)
        text += m_build.lines.value(i) + QLatin1Char('\n');
    QApplication::clipboard()->setText(text);
}

void TDetailPanel::copyMemo()
{
    QApplication::clipboard()->setText(m_memo->toPlainText());
}

// For the right button on the list viewport, a press selects the item under the cursor, or clears
// both selection and current row over empty space. The release opens the menu at the cursor. Both
// are consumed so the list's own handling doesn't run, and other events pass through.
bool TDetailPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_list->viewport() &&
        (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease)) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::RightButton) {
            if (event->type() == QEvent::MouseButtonPress) {
                QListWidgetItem *item = m_list->itemAt(mouse->position().toPoint());
                if (item) {
                    m_list->setCurrentItem(item);
                    item->setSelected(true);
                } else {
                    m_list->clearSelection();
                    m_list->setCurrentRow(-1);
                }
            } else {
                m_listMenu->popup(mouse->globalPosition().toPoint());
            }
            return true;
        }
    }
    return QFrame::eventFilter(watched, event);
}
