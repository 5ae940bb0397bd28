#pragma once

#include "features/catalogue/bookwriter.h"
#include "ui/kavupage.h"

#include <QByteArray>
#include <QList>
#include <functional>

class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QToolButton;
class TWUF_WatermarkEdit;
class TEditBookCover;

// The edit page: a copy of one book in plain text fields. Saving writes the fields back into that
// book (found by the id the page shows), creating the authors, publishers, descriptions, shelves
// and compartments it names, and replaces the cover by the page's picture; all in one transaction.
class EditBookPage : public TKavuPage
{
    Q_OBJECT
public:
    explicit EditBookPage(TKavuPageHost *form);

    QList<TCaptionRow> captionRows() const override;
    void pageShow() override;
    void applyProportionalLayout() override;

    // The picture-file question; tests and other callers may replace it. Returns the chosen path,
    // empty when the user cancelled.
    void setPictureChooser(std::function<QString(QWidget *parent)> chooser);

    // The page's picture bytes (empty when the page has none) and whether the picture is shown.
    QByteArray coverBytes() const { return m_coverBytes; }
    bool coverShown() const;
    bool coverLarge() const;
    // Loads a picture file into the page; false (with a message) when it is no usable picture.
    bool loadCoverFile(const QString &path);

    TWUF_WatermarkEdit *field(const QString &objectName) const;
    QPlainTextEdit *memo() const { return m_memo; }

public slots:
    // Fills the page from the current book of the book list.
    void LoadBookForEdit();
    // Writes the page into the book it shows; false when nothing was written.
    bool Panel_editbook_saveClick();
    void SpeedButton_editbook_image_addClick();
    void SpeedButton_editbook_image_editClick();
    void SpeedButton_editbook_image_removeClick();
    void Image_editbookClick();

signals:
    void bookSaved(qint64 bookId);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void clearPage();
    void showCover(const QByteArray &bytes);
    void showNoCover();
    void choosePicture();
    // The author link to write. Asks the selection dialog when several authors fit; a new author
    // is only described here and created inside the save's transaction.
    TBookAuthorLink resolveAuthor(const QString &lastName, const QString &firstName);
    void reportSaveError(const QString &error);

    QLabel *m_id = nullptr;
    QList<TWUF_WatermarkEdit *> m_fields;
    TWUF_WatermarkEdit *m_title = nullptr;
    TWUF_WatermarkEdit *m_lastName = nullptr;
    TWUF_WatermarkEdit *m_firstName = nullptr;
    TWUF_WatermarkEdit *m_publisher = nullptr;
    TWUF_WatermarkEdit *m_publishDate = nullptr;
    TWUF_WatermarkEdit *m_price = nullptr;
    TWUF_WatermarkEdit *m_isbn10 = nullptr;
    TWUF_WatermarkEdit *m_isbn13 = nullptr;
    TWUF_WatermarkEdit *m_regal = nullptr;
    TWUF_WatermarkEdit *m_regalFach = nullptr;
    QPlainTextEdit *m_memo = nullptr;
    QFrame *m_coverPlace = nullptr;
    QFrame *m_coverLarge = nullptr;
    TEditBookCover *m_image = nullptr;
    QLabel *m_noImage = nullptr;
    QToolButton *m_add = nullptr;
    QToolButton *m_edit = nullptr;
    QToolButton *m_remove = nullptr;
    QPushButton *m_save = nullptr;
    QByteArray m_coverBytes;
    std::function<QString(QWidget *)> m_chooser;
};

TKavuPage *createEditBookPage(TKavuPageHost *form);
