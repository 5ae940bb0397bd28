#pragma once

#include "features/catalogue/detaillines.h"

#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QStyledItemDelegate>

#include <array>
#include <functional>

class KavuTable;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QPushButton;

// The cover picture of the detail panel: drawn to fit (proportional) or to fill (large cover).
class TDetailCoverView : public QWidget
{
    Q_OBJECT
public:
    explicit TDetailCoverView(QWidget *parent = nullptr);
    void setImage(const QImage &image);
    const QImage &image() const { return m_image; }
    void setStretch(bool on);
    bool stretch() const { return m_stretch; }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QImage m_image;
    bool m_stretch = false;
};

// Shown instead of the cover when the book has none.
class TDetailCoverPlaceholder : public QWidget
{
    Q_OBJECT
public:
    explicit TDetailCoverPlaceholder(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

// One of the six rating pictures: previews on hover, stores on click.
class TRatingImage : public QLabel
{
    Q_OBJECT
public:
    TRatingImage(int value, QWidget *parent = nullptr);
    int value() const { return m_value; }

signals:
    void entered(int value);
    void left();
    void clicked(int value);

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    int m_value;
};

// Paints the detail lines with their own fonts, label colours and alignments.
class TDetailLineDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    // Height of line i; 0 for a hidden line.
    static int lineHeight(int line);
};

// The detail panel beside the book grid: the fifteen lines of the current book, its cover with the
// cover buttons, the description and the rating stars.
class TDetailPanel : public QFrame
{
    Q_OBJECT
public:
    explicit TDetailPanel(QWidget *parent = nullptr);

    // Picks the picture file for the cover buttons; empty means cancelled. Tests replace it.
    using PictureFileChooser = std::function<QString(QWidget *parent)>;
    static void setPictureFileChooser(PictureFileChooser chooser);

    void BuildDetailLines();
    void LayoutDetailPanel();
    void ShowDetailParts();
    void ShowRating(int rating);
    // Own painting with line heights, or the plain list, as CheckBox_Setup_Details_Font says.
    void applyDrawingStyle();
    bool ownerDrawn() const { return m_ownerDrawn; }

    void Nav_ShowDetailClick(QObject *sender);
    void DBImage_KavuData_DetailClick();
    // Follows the frame's resize timer so that the large cover survives the proportional layout.
    void hookResizeTimer();
    bool isLargeCover() const { return m_largeCover; }
    void Panel_Holder_003_Image_EditAddRemove_Click(QObject *sender);
    void Image_Rating_Click(int rating);

    void copyLine();
    void copyAll();
    void copyMemo();

    QListWidget *list() const { return m_list; }
    QMenu *listMenu() const { return m_listMenu; }
    QMenu *memoMenu() const { return m_memoMenu; }
    const TDetailBuild &lastBuild() const { return m_build; }
    TRatingImage *ratingImage(int value) const { return m_ratingImages.at(size_t(value)); }
    // True when rating picture k shows the coloured picture.
    bool ratingLit(int value) const;
    // Height the list gives line i right now.
    int measuredLineHeight(int line) const;

signals:
    // Large cover on: the page hides the grid area; off: shows it again.
    void largeCoverChanged(bool large);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildRatingPictures();
    void showCover(const TDetailBuild &build);
    void previewRating(int rating);
    void setLargeCover(bool large);
    void relaxAfterLayout();
    bool loadPicture(const QString &file, QByteArray *bytes);
    KavuTable *books() const;

    QListWidget *m_list = nullptr;
    TDetailLineDelegate *m_ownerDelegate = nullptr;
    QStyledItemDelegate *m_plainDelegate = nullptr;
    TDetailCoverView *m_cover = nullptr;
    TDetailCoverPlaceholder *m_placeholder = nullptr;
    QFrame *m_buttonBar = nullptr;
    QPushButton *m_add = nullptr;
    QPushButton *m_edit = nullptr;
    QPushButton *m_remove = nullptr;
    QPlainTextEdit *m_memo = nullptr;
    QFrame *m_ratingPanel = nullptr;
    std::array<TRatingImage *, 6> m_ratingImages{};
    QPixmap m_starGrey, m_starColour, m_noneGrey, m_noneColour;
    QMenu *m_listMenu = nullptr;
    QMenu *m_memoMenu = nullptr;
    TDetailBuild m_build;
    bool m_ownerDrawn = false;
    bool m_largeCover = false;
    QObject *m_hookedTimer = nullptr;
};
