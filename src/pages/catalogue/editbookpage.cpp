/*
 * An edit page for one book: the constructor builds a header with the book number, a scrolling
 * column of captioned line edits and a description memo, a cover column with add, edit and remove
 * buttons, a save footer and a hidden frame for the large cover. LoadBookForEdit, connected to the
 * host's editCurrentBookRequested, clears the page and fills it from the current row of the books
 * table, reading author, publisher, shelf, compartment and description texts from their own
 * tables. m_coverBytes and the cover widget's image hold the cover state, and showCover and
 * showNoCover keep them in step with which widgets and buttons are visible. Saving checks the
 * number and title and resolves the author first, perhaps through a dimmed modal dialog. It then
 * passes a TEditBookInput to UpdateBook and emits bookSaved on success.
 */
#include "pages/catalogue/editbookpage.h"

#include "pages/catalogue/missingfield.h"

#include "base/appstate.h"
#include "ui/kavupage.h"
#include "features/catalogue/bookwriter.h"
#include "features/catalogue/coverfile.h"
#include "db/covers.h"
#include "db/database.h"
#include "db/kavutable.h"
#include "ui/captionapply.h"
#include "ui/icons.h"
#include "ui/dialogcaptionbar.h"
#include "lookup/isbn.h"
#include "pages/refdata/selectauthordialog.h"
#include "settings/langtable.h"
#include "ui/formutils.h"
#include "ui/messagebox.h"
#include "ui/modaloverlay.h"
#include "ui/twuf_watermarkedit.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QToolButton>
#include <QVBoxLayout>

// The cover picture: drawn scaled into its place, keeping its proportions; a click toggles the
// large view.
class TEditBookCover : public QLabel
{
public:
    // The fixed height of 340 matches the placeholder's height and the height restored when the
    // cover leaves the large view, so the column does not jump when switching between picture and
    // placeholder.
    explicit TEditBookCover(QWidget *parent) : QLabel(parent)
    {
        setCursor(Qt::PointingHandCursor);
        setMinimumSize(120, 160);
        setFixedHeight(340);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
    // A null image makes paintEvent draw nothing, which is how showNoCover blanks the widget.
    void setImage(const QImage &image)
    {
        m_image = image;
        update();
    }
    // QImage is implicitly shared, so returning by value does not copy the pixel data.
    QImage image() const { return m_image; }
    // Called on a left-button release inside the widget; left empty, a click does nothing beyond
    // QLabel's own handling.
    std::function<void()> onClick;

protected:
    // Scales the image to fit while keeping its proportions, then centres it. Example: a 300×600
    // image in a 240×340 widget scales by min(0.8, 0.567) to 170×340 and is drawn at x = (240 −
    // 170) / 2 = 35, y = 0.
    void paintEvent(QPaintEvent *) override
    {
        if (m_image.isNull())
            return;
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        QSizeF size = m_image.size();
        size.scale(QSizeF(this->size()), Qt::KeepAspectRatio);
        const QRectF target(QPointF((width() - size.width()) / 2.0, (height() - size.height()) / 2.0), size);
        painter.drawImage(target, m_image);
    }
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        // Checking that the release point is still inside the widget means a press dragged out and
        // released elsewhere does not toggle the large view.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && onClick)
            onClick();
        QLabel::mouseReleaseEvent(event);
    }

private:
    QImage m_image;
};

namespace {

// Returns the Table pointer of the numbered entry; every caller here treats a null result as
// "table not available".
KavuTable *table(int index)
{
    return MyABS_Tables.atable_construct[size_t(index)].Table;
}

// Returns the text of the named field in the row of the linked table whose id is the link value.
// It returns an empty string when the table is missing or the book has no link (null variant), so
// unlinked fields simply stay blank.
QString linkedText(int tableIndex, const QVariant &link, const char *field)
{
    KavuTable *t = table(tableIndex);
    if (!t || link.isNull())
        return {};
    return t->textById(link.toLongLong(), t->fieldIndex(QLatin1String(field)));
}

// A caption on the left of a row of fields.
QLabel *captionLabel(const char *name, QWidget *parent)
{
    // Every row gets a caption with this minimum width, so the fields of all rows start at the
    // same x position.
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setMinimumWidth(150);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

// Runs a modal open dialog for one existing file, filtered to common picture types or all files,
// starting in the user's pictures folder. It returns the first selected path, or an empty string
// when cancelled.
QString defaultPictureChooser(QWidget *parent)
{
    auto *dialog = new QFileDialog(parent);
    dialog->setObjectName(QStringLiteral("OpenPictureDialog"));
    // Delete-on-close stays off so the dialog still exists after exec() and its selected files can
    // be read; it is deleted explicitly below.
    dialog->setAttribute(Qt::WA_DeleteOnClose, false);
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setNameFilters({GetLangString(QStringLiteral("sKavu_Filter_Pictures")) +
                                QStringLiteral(" (*.jpg *.jpeg *.png *.bmp *.gif *.webp)"),
                            GetLangString(QStringLiteral("sKavu_Filter_AllFiles")) + QStringLiteral(" (*)")});
    dialog->setDirectory(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation));
    QString path;
    if (dialog->exec() == QDialog::Accepted && !dialog->selectedFiles().isEmpty())
        path = dialog->selectedFiles().constFirst();
    delete dialog;
    return path;
}

} // namespace

// Widget creation order matters: addEdit appends each line edit to m_fields, which clearPage and
// field() walk. clearPage runs last because it needs m_image, m_coverLarge and the cover buttons
// to exist.
EditBookPage::EditBookPage(TKavuPageHost *form) : TKavuPage(QStringLiteral("TabSheet_bookedit"), form)
{
    // Pictures are chosen through m_chooser so setPictureChooser can swap the file dialog for
    // something else.
    m_chooser = defaultPictureChooser;

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    auto *header = new QFrame(this);
    header->setObjectName(QStringLiteral("Panel_dummy_editbook_header"));
    auto *headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(16, 10, 16, 10);
    auto *caption = new QLabel(header);
    caption->setObjectName(QStringLiteral("Panel_Caption_editbook"));
    QFont captionFont = caption->font();
    captionFont.setPointSizeF(captionFont.pointSizeF() * 1.4);
    captionFont.setBold(true);
    caption->setFont(captionFont);
    headerRow->addWidget(caption, 1);
    m_id = new QLabel(header);
    m_id->setObjectName(QStringLiteral("Panel_editbook_ID"));
    m_id->setAlignment(Qt::AlignCenter);
    m_id->setMinimumWidth(80);
    m_id->setFrameShape(QFrame::StyledPanel);
    // Selectable so the number can be copied; this label's text is also the book id that
    // Panel_editbook_saveClick parses, so an empty label blocks saving.
    m_id->setTextInteractionFlags(Qt::TextSelectableByMouse);
    headerRow->addWidget(m_id);
    outer->addWidget(header);

    auto *body = new QHBoxLayout;
    body->setContentsMargins(16, 0, 16, 0);
    body->setSpacing(16);
    outer->addLayout(body, 1);

    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("ScrollBox_editbook"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto *content = new QWidget(scroll);
    content->setObjectName(QStringLiteral("Panel_dummy_editbook_fields"));
    auto *rows = new QVBoxLayout(content);
    rows->setContentsMargins(0, 4, 4, 4);
    rows->setSpacing(8);
    scroll->setWidget(content);
    body->addWidget(scroll, 3);

    // Makes a watermark edit limited to 255 characters and registers it in m_fields; the caller
    // still has to place it in the row's layout.
    auto addEdit = [this](QWidget *parent, const char *name) {
        auto *edit = new TWUF_WatermarkEdit(parent);
        edit->setObjectName(QLatin1String(name));
        edit->setMinimumHeight(30);
        edit->setMaxLength(255);
        m_fields << edit;
        return edit;
    };
    // Each row is one direct child of the scroll content, so the scroll range sums up right.
    auto addRow = [content, rows](const char *captionName) {
        auto *row = new QWidget(content);
        auto *layout = new QHBoxLayout(row);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(10);
        layout->addWidget(captionLabel(captionName, row));
        rows->addWidget(row);
        return row;
    };
    // A caption plus one edit with stretch 1, so the edit takes all width left of the caption.
    auto addFieldRow = [&](const char *captionName, const char *editName) {
        QWidget *row = addRow(captionName);
        TWUF_WatermarkEdit *edit = addEdit(row, editName);
        static_cast<QHBoxLayout *>(row->layout())->addWidget(edit, 1);
        return edit;
    };

    m_title = addFieldRow("Panel_editbook_caption_bookname", "WUF_WatermarkEdit_editbook_bookname");
    {
        // Both author edits share one row with equal stretch, so each gets half the space after
        // the caption; applyProportionalLayout can later set the last-name width explicitly.
        QWidget *row = addRow("Panel_editbook_caption_author");
        m_lastName = addEdit(row, "WUF_WatermarkEdit_editbook_author_lastname");
        m_firstName = addEdit(row, "WUF_WatermarkEdit_editbook_author_firstname");
        static_cast<QHBoxLayout *>(row->layout())->addWidget(m_lastName, 1);
        static_cast<QHBoxLayout *>(row->layout())->addWidget(m_firstName, 1);
    }
    m_publisher = addFieldRow("Panel_editbook_caption_publisher", "WUF_WatermarkEdit_editbook_publisher");
    m_publishDate =
        addFieldRow("Panel_editbook_caption_publishdate", "WUF_WatermarkEdit_editbook_publishdate");
    m_price = addFieldRow("Panel_editbook_caption_price", "WUF_WatermarkEdit_editbook_price");
    m_isbn10 = addFieldRow("Panel_editbook_caption_isbn10", "WUF_WatermarkEdit_editbook_isbn10");
    m_isbn13 = addFieldRow("Panel_editbook_caption_isbn13", "WUF_WatermarkEdit_editbook_isbn13");
    m_regal = addFieldRow("Panel_editbook_caption_regal", "WUF_WatermarkEdit_editbook_regal");
    m_regalFach = addFieldRow("Panel_editbook_caption_regalfach", "WUF_WatermarkEdit_editbook_regalfach");
    {
        QWidget *row = addRow("Panel_editbook_caption_description");
        auto *layout = static_cast<QHBoxLayout *>(row->layout());
        // The caption sticks to the top so it stays beside the first line of the taller memo
        // instead of its vertical middle.
        layout->itemAt(0)->setAlignment(Qt::AlignTop);
        m_memo = new QPlainTextEdit(row);
        m_memo->setObjectName(QStringLiteral("Memo_editbook"));
        // Tab walks on to the cover and save buttons instead of landing in the description text.
        m_memo->setTabChangesFocus(true);
        m_memo->setMinimumHeight(140);
        layout->addWidget(m_memo, 1);
    }
    // Pushes the rows to the top when the scroll area is taller than its content.
    rows->addStretch(1);

    // The cover column has a fixed width of 240, so the fields column takes the rest of the body's
    // width.
    m_coverPlace = new QFrame(this);
    m_coverPlace->setObjectName(QStringLiteral("Panel_Dummy_410"));
    m_coverPlace->setFixedWidth(240);
    auto *coverColumn = new QVBoxLayout(m_coverPlace);
    coverColumn->setContentsMargins(0, 4, 0, 4);
    coverColumn->setSpacing(6);
    m_image = new TEditBookCover(m_coverPlace);
    m_image->setObjectName(QStringLiteral("Image_editbook"));
    // A click on the cover toggles between this column and the large view.
    m_image->onClick = [this] { Image_editbookClick(); };
    coverColumn->addWidget(m_image);
    m_noImage = new QLabel(m_coverPlace);
    m_noImage->setObjectName(QStringLiteral("Image_editbook_noimage"));
    m_noImage->setAlignment(Qt::AlignCenter);
    m_noImage->setMinimumSize(120, 160);
    m_noImage->setFrameShape(QFrame::StyledPanel);
    m_noImage->setFixedHeight(340);
    {
        QPalette palette = m_noImage->palette();
        // The placeholder text uses the disabled text colour so it reads as inactive.
        palette.setColor(QPalette::WindowText, palette.color(QPalette::Disabled, QPalette::WindowText));
        m_noImage->setPalette(palette);
    }
    coverColumn->addWidget(m_noImage);
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(6);
    buttons->addStretch(1);
    // Adds auto-raised tool buttons between the two stretches below, so the visible buttons stay
    // centred under the cover.
    auto makeButton = [this, buttons](const char *name, const char *icon) {
        auto *button = new QToolButton(m_coverPlace);
        button->setObjectName(QLatin1String(name));
        button->setIcon(QIcon(coverButtonIconPath(QLatin1String(icon), false)));
        button->setIconSize(QSize(28, 28));
        button->setAutoRaise(true);
        button->setCursor(Qt::PointingHandCursor);
        buttons->addWidget(button);
        return button;
    };
    m_add = makeButton("SpeedButton_editbook_image_add", "add");
    m_edit = makeButton("SpeedButton_editbook_image_edit", "edit");
    m_remove = makeButton("SpeedButton_editbook_image_remove", "remove");
    buttons->addStretch(1);
    coverColumn->addLayout(buttons);
    coverColumn->addStretch(1);
    body->addWidget(m_coverPlace);
    connect(m_add, &QToolButton::clicked, this, &EditBookPage::SpeedButton_editbook_image_addClick);
    connect(m_edit, &QToolButton::clicked, this, &EditBookPage::SpeedButton_editbook_image_editClick);
    connect(m_remove, &QToolButton::clicked, this, &EditBookPage::SpeedButton_editbook_image_removeClick);

    auto *footer = new QFrame(this);
    footer->setObjectName(QStringLiteral("Panel_dummy_editbook_footer"));
    auto *footerRow = new QHBoxLayout(footer);
    footerRow->setContentsMargins(16, 10, 16, 14);
    footerRow->addStretch(1);
    m_save = new QPushButton(footer);
    m_save->setObjectName(QStringLiteral("Panel_editbook_save"));
    m_save->setCursor(Qt::PointingHandCursor);
    m_save->setMinimumSize(160, 36);
    footerRow->addWidget(m_save);
    outer->addWidget(footer);
    // The lambda drops the bool that Panel_editbook_saveClick returns; only callers that call it
    // directly use that result.
    connect(m_save, &QPushButton::clicked, this, [this] { Panel_editbook_saveClick(); });
    // Enter in the first-name field saves, as on the author page.
    connect(m_firstName, &QLineEdit::returnPressed, this, [this] { Panel_editbook_saveClick(); });

    // The large-cover frame is a child of the page and sits in no layout, so setGeometry(rect())
    // can spread it over the whole page. Auto-fill paints its background, so the page beneath does
    // not show through.
    m_coverLarge = new QFrame(this);
    m_coverLarge->setObjectName(QStringLiteral("Panel_Dummy_411"));
    m_coverLarge->setAutoFillBackground(true);
    auto *largeLayout = new QVBoxLayout(m_coverLarge);
    largeLayout->setContentsMargins(8, 8, 8, 8);
    m_coverLarge->hide();

    // Applies the default texts from captionRows to the children before the first clear.
    applyCaptionRows(this, captionRows());
    clearPage();
    if (form)
        connect(form, &TKavuPageHost::editCurrentBookRequested, this, &EditBookPage::LoadBookForEdit);
}

// Each entry names a child by the object name set in the constructor, a property kind (Caption,
// Hint or Watermark) and a default text. Renaming a widget therefore means renaming its entries
// here as well.
QList<TCaptionRow> EditBookPage::captionRows() const
{
    return {
        captionRow("Panel_Caption_editbook", "Caption", "- Buch bearbeiten -"),
        captionRow("Panel_Caption_editbook", "Hint", ""),
        captionRow("Panel_editbook_ID", "Hint", "Nummer des Buches in der Datenbank"),
        captionRow("Panel_editbook_caption_bookname", "Caption", "Buchtitel"),
        captionRow("Panel_editbook_caption_bookname", "Hint", ""),
        captionRow("WUF_WatermarkEdit_editbook_bookname", "Watermark", "Titel des Buches"),
        captionRow("WUF_WatermarkEdit_editbook_bookname", "Hint", "Der Titel darf nicht leer sein."),
        captionRow("Panel_editbook_caption_author", "Caption", "Autor"),
        captionRow("Panel_editbook_caption_author", "Hint", ""),
        captionRow("WUF_WatermarkEdit_editbook_author_lastname", "Watermark", "Nachname"),
        captionRow("WUF_WatermarkEdit_editbook_author_lastname", "Hint",
                   "Ein neuer Name legt einen neuen Autor an; passen mehrere Autoren, wird nachgefragt."),
        captionRow("WUF_WatermarkEdit_editbook_author_firstname", "Watermark", "Vorname"),
        captionRow("Panel_editbook_caption_publisher", "Caption", "Verlag"),
        captionRow("Panel_editbook_caption_publisher", "Hint", ""),
        captionRow("WUF_WatermarkEdit_editbook_publisher", "Watermark", "Verlag"),
        captionRow("WUF_WatermarkEdit_editbook_publisher", "Hint",
                   "Ein neuer Verlag wird beim Speichern angelegt."),
        captionRow("Panel_editbook_caption_publishdate", "Caption", "Erscheinungsdatum"),
        captionRow("Panel_editbook_caption_publishdate", "Hint", ""),
        captionRow("WUF_WatermarkEdit_editbook_publishdate", "Watermark", "Datum oder Jahr"),
        captionRow(
            "WUF_WatermarkEdit_editbook_publishdate", "Hint",
            "Ein Datum im kurzen Datumsformat wird als JJJJMMTT gespeichert, alles andere wie eingegeben."),
        captionRow("Panel_editbook_caption_price", "Caption", "Preis"),
        captionRow("Panel_editbook_caption_price", "Hint", ""),
        captionRow("WUF_WatermarkEdit_editbook_price", "Watermark", "Preis"),
        captionRow("WUF_WatermarkEdit_editbook_price", "Hint", "Preis des Buches"),
        captionRow("Panel_editbook_caption_isbn10", "Caption", "ISBN-10"),
        captionRow("Panel_editbook_caption_isbn10", "Hint", ""),
        captionRow("WUF_WatermarkEdit_editbook_isbn10", "Watermark", "ISBN-10"),
        captionRow("WUF_WatermarkEdit_editbook_isbn10", "Hint", "Nur die Ziffern werden gespeichert."),
        captionRow("Panel_editbook_caption_isbn13", "Caption", "ISBN-13"),
        captionRow("Panel_editbook_caption_isbn13", "Hint", ""),
        captionRow("WUF_WatermarkEdit_editbook_isbn13", "Watermark", "ISBN-13"),
        captionRow("WUF_WatermarkEdit_editbook_isbn13", "Hint",
                   "Nur die Ziffern werden gespeichert; leer wird sie aus der ISBN-10 gebildet."),
        captionRow("Panel_editbook_caption_regal", "Caption", "Regal"),
        captionRow("Panel_editbook_caption_regal", "Hint", ""),
        captionRow("WUF_WatermarkEdit_editbook_regal", "Watermark", "Regal"),
        captionRow("WUF_WatermarkEdit_editbook_regal", "Hint",
                   "Ein neues Regal wird beim Speichern angelegt."),
        captionRow("Panel_editbook_caption_regalfach", "Caption", "Regalfach"),
        captionRow("Panel_editbook_caption_regalfach", "Hint", ""),
        captionRow("WUF_WatermarkEdit_editbook_regalfach", "Watermark", "Regalfach"),
        captionRow("WUF_WatermarkEdit_editbook_regalfach", "Hint",
                   "Ein neues Regalfach wird beim Speichern angelegt."),
        captionRow("Panel_editbook_caption_description", "Caption", "Beschreibung"),
        captionRow("Panel_editbook_caption_description", "Hint", ""),
        captionRow("Memo_editbook", "Watermark", "Beschreibung des Buches"),
        captionRow("Memo_editbook", "Hint", "Leere Felder lassen den gespeicherten Wert unverändert."),
        captionRow("Image_editbook", "Hint",
                   "Klicken vergrößert das Titelbild; ein weiterer Klick verkleinert es wieder."),
        captionRow("Image_editbook_noimage", "Caption", "Kein Titelbild"),
        captionRow("SpeedButton_editbook_image_add", "Hint", "Titelbild hinzufügen"),
        captionRow("SpeedButton_editbook_image_edit", "Hint", "Titelbild ändern"),
        captionRow("SpeedButton_editbook_image_remove", "Hint",
                   "Titelbild entfernen (wird erst beim Speichern übernommen)"),
        captionRow("Panel_editbook_save", "Caption", "Speichern"),
        captionRow("Panel_editbook_save", "Hint", "Die Änderungen in das Buch übernehmen"),
    };
}

// The title gets focus first because it is the one field that saving insists on.
void EditBookPage::pageShow()
{
    m_title->setFocus();
}

// A null chooser puts the file dialog back, so after this call m_chooser is never empty.
void EditBookPage::setPictureChooser(std::function<QString(QWidget *)> chooser)
{
    m_chooser = chooser ? std::move(chooser) : std::function<QString(QWidget *)>(defaultPictureChooser);
}

// In the large view the image widget is still shown, only in another frame, so it still counts as
// a shown cover.
bool EditBookPage::coverShown() const
{
    return !m_image->isHidden() && !m_image->image().isNull();
}

// The large-view state is read from the image widget's parent rather than kept in a flag, so it
// cannot drift out of step with where the widget really is.
bool EditBookPage::coverLarge() const
{
    return m_image->parentWidget() == m_coverLarge;
}

// Linear search over the registered line edits by object name; returns null for unknown names and
// for the memo, which is not in m_fields.
TWUF_WatermarkEdit *EditBookPage::field(const QString &objectName) const
{
    for (TWUF_WatermarkEdit *edit : m_fields) {
        if (edit->objectName() == objectName)
            return edit;
    }
    return nullptr;
}

// The large view is left first so the image widget is back in its column before showNoCover hides
// it. Clearing the number label also stops saving until a book is loaded again.
void EditBookPage::clearPage()
{
    m_id->clear();
    for (TWUF_WatermarkEdit *edit : std::as_const(m_fields))
        edit->clear();
    m_memo->clear();
    if (coverLarge())
        Image_editbookClick();
    showNoCover();
}

// If the bytes do not decode, it falls back to the no-cover state, so stale bytes are never kept.
// The raw bytes are stored as given, and saving passes exactly these bytes on. With a cover shown,
// only edit and remove are offered.
void EditBookPage::showCover(const QByteArray &bytes)
{
    QImage image;
    if (!DecodeCover(bytes, &image)) {
        showNoCover();
        return;
    }
    m_coverBytes = bytes;
    m_image->setImage(image);
    m_image->show();
    m_noImage->hide();
    m_add->hide();
    m_edit->show();
    m_remove->show();
}

// The mirror image of showCover: it drops the bytes and image and offers only the add button.
void EditBookPage::showNoCover()
{
    m_coverBytes.clear();
    m_image->setImage(QImage());
    m_image->hide();
    m_noImage->show();
    m_add->show();
    m_edit->hide();
    m_remove->hide();
}

// The page is cleared first, so nothing from the previous book remains when the table is missing,
// empty or has no current row (currentId below 0). Both author names come from the same author
// link. The cover is shown only when there are bytes, otherwise the cleared no-cover state stays.
// The description lives in its own table and is fetched by the book's description link.
void EditBookPage::LoadBookForEdit()
{
    clearPage();
    KavuTable *books = table(KT_Books);
    if (!books || books->isEmpty() || books->currentId() < 0)
        return;
    m_id->setText(QString::number(books->currentId()));
    m_title->setText(books->value(BC_book_name).toString());
    m_publishDate->setText(books->value(BC_book_publishdate).toString());
    m_price->setText(books->value(BC_book_price).toString());
    const QVariant author = books->value(BC_book_author);
    m_lastName->setText(linkedText(KT_Authors, author, "author_lastname"));
    m_firstName->setText(linkedText(KT_Authors, author, "author_firstname"));
    m_publisher->setText(linkedText(KT_Publishers, books->value(BC_book_publisher), "publisher_name"));
    m_isbn10->setText(books->value(BC_book_isbn10).toString());
    m_isbn13->setText(books->value(BC_book_isbn13).toString());
    m_regal->setText(linkedText(KT_Shelves, books->value(BC_book_regal), "regal_name"));
    m_regalFach->setText(linkedText(KT_Compartments, books->value(BC_book_regalfach), "regalfach_name"));
    const QByteArray cover = CoverBytes(*books);
    if (!cover.isEmpty())
        showCover(cover);
    const QVariant description = books->value(BC_book_description);
    KavuTable *descriptions = table(KT_Descriptions);
    if (descriptions && !description.isNull()) {
        const int column = descriptions->fieldIndex(QStringLiteral("description_memo"));
        m_memo->setPlainText(descriptions->fetchValue(description.toLongLong(), column).toString());
    }
}

// On failure the current cover stays as it was and a message names the file and the error. Both
// are HTML-escaped before being put into the message text.
bool EditBookPage::loadCoverFile(const QString &path)
{
    const TCoverFile cover = LoadCoverFile(path);
    if (!cover.ok()) {
        ShowMessageBox_Thread(
            {GetLangString(QStringLiteral("sKavu_EditBook_CoverCaption")),
             GetLangString(QStringLiteral("sKavu_EditBook_CoverNotLoaded"))
                 .arg(QFileInfo(path).fileName().toHtmlEscaped(), cover.Error.toHtmlEscaped()),
             GetLangString(QStringLiteral("Message_OK"))});
        return false;
    }
    showCover(cover.Bytes);
    return true;
}

// An empty path means the choice was cancelled, and the cover is left unchanged.
void EditBookPage::choosePicture()
{
    const QString path = m_chooser ? m_chooser(this) : QString();
    if (!path.isEmpty())
        loadCoverFile(path);
}

// Add and edit both pick a new file; they differ only in which one showCover or showNoCover makes
// visible.
void EditBookPage::SpeedButton_editbook_image_addClick()
{
    choosePicture();
}

void EditBookPage::SpeedButton_editbook_image_editClick()
{
    choosePicture();
}

// Leaves the large view first, then drops the cover from the page only. The stored book changes on
// save, which then passes no cover bytes because none is shown.
void EditBookPage::SpeedButton_editbook_image_removeClick()
{
    if (coverLarge())
        Image_editbookClick();
    showNoCover();
}

// Moves the one image widget between the cover column and the full-page frame. setParent hides a
// widget in Qt, so each branch sets its visibility again afterwards.
void EditBookPage::Image_editbookClick()
{
    auto *largeLayout = static_cast<QVBoxLayout *>(m_coverLarge->layout());
    auto *placeLayout = static_cast<QVBoxLayout *>(m_coverPlace->layout());
    if (coverLarge()) {
        largeLayout->removeWidget(m_image);
        m_image->setParent(m_coverPlace);
        // Going back restores the fixed 340 height that the large view removed, and re-inserts the
        // widget at index 0, above the placeholder.
        m_image->setFixedHeight(340);
        placeLayout->insertWidget(0, m_image);
        // The image widget is shown again only if it still holds a picture.
        m_image->setVisible(!m_image->image().isNull());
        m_coverLarge->hide();
        m_coverLarge->lower();
    } else {
        // With no picture there is nothing to enlarge, so the click is ignored.
        if (m_image->image().isNull())
            return;
        placeLayout->removeWidget(m_image);
        m_image->setParent(m_coverLarge);
        // Resetting both minimum and maximum height removes the fixed height, so the picture can
        // grow with the frame.
        m_image->setMinimumHeight(0);
        m_image->setMaximumHeight(QWIDGETSIZE_MAX);
        largeLayout->addWidget(m_image);
        m_image->show();
        // The frame is sized to the whole page before being shown and raised above the header,
        // body and footer.
        m_coverLarge->setGeometry(rect());
        m_coverLarge->show();
        m_coverLarge->raise();
    }
}

void EditBookPage::resizeEvent(QResizeEvent *event)
{
    TKavuPage::resizeEvent(event);
    // The frame follows every resize even while hidden, so it already covers the page when it is
    // next shown.
    m_coverLarge->setGeometry(rect());
}

// An empty last name returns the default-constructed link. No match creates an author from the two
// typed names, and exactly one match links to it. Several matches open the shared select-author
// dialog, preset with the names and shown dimmed over the host form or, without one, over the
// window; anything but OK returns the default link.
TBookAuthorLink EditBookPage::resolveAuthor(const QString &lastName, const QString &firstName)
{
    TBookAuthorLink choice;
    if (lastName.isEmpty())
        return choice;
    const QList<qint64> matching = FindAuthorsLike(lastName, firstName);
    const qsizetype matches = matching.size();
    if (matches == 0) {
        choice.Do = TBookAuthorLink::Create;
        choice.Fields.LastName = lastName;
        choice.Fields.FirstName = firstName;
        return choice;
    }
    if (matches == 1) {
        choice.Do = TBookAuthorLink::Link;
        choice.Id = matching.constFirst();
        return choice;
    }
    TForm_SelectAuthor *dialog = TForm_SelectAuthor::instance();
    dialog->setSetAuthorLastName(lastName);
    dialog->setSetAuthorFirstName(firstName);
    TModalOverlay overlay = MakeModalOverlay(true, true, 192, 0, true, 20, true, 20);
    overlay.Dialog = dialog;
    overlay.Owner = form() ? static_cast<QWidget *>(form()) : window();
    if (ShowModalDimmed(overlay) != kModalResultOK)
        return choice;
    if (dialog->resultCreateNew()) {
        choice.Do = TBookAuthorLink::Create;
        // Creating from the dialog carries all six author fields the dialog returns, not just the
        // two typed names.
        choice.Fields = {dialog->resultAuthorLastName(),  dialog->resultAuthorFirstName(),
                         dialog->resultAuthorBirthDate(), dialog->resultAuthorBirthPlace(),
                         dialog->resultAuthorDeathDate(), dialog->resultAuthorURL()};
        return choice;
    }
    bool isNumber = false;
    // The dialog's id is trimmed and parsed, so " 42 " links to author 42; text that is not a
    // number leaves the default link.
    const qint64 id = dialog->resultAuthorID().trimmed().toLongLong(&isNumber);
    if (isNumber) {
        choice.Do = TBookAuthorLink::Link;
        choice.Id = id;
    }
    return choice;
}

bool EditBookPage::Panel_editbook_saveClick()
{
    KavuTable *books = table(KT_Books);
    const QString idText = m_id->text().trimmed();
    bool isNumber = false;
    const qint64 bookId = idText.toLongLong(&isNumber);
    // Saving needs the books table, a numeric id in the number label and a row with that id in the
    // table. A cleared page or a book that has disappeared makes it return false without any
    // message.
    if (!books || idText.isEmpty() || !isNumber || books->indexOfId(bookId) < 0)
        return false;
    // The title check comes before resolveAuthor, so a missing title never opens the author
    // dialog.
    if (m_title->text().trimmed().isEmpty()) {
        markMissingField(m_title);
        return false;
    }
    TEditBookInput input;
    // The question comes before any write, so no transaction stays open while the dialog waits.
    input.Author = resolveAuthor(m_lastName->text().trimmed(), m_firstName->text().trimmed());
    // Only the author names are trimmed; the other texts go to UpdateBook exactly as typed.
    input.Title = m_title->text();
    input.Publisher = m_publisher->text();
    input.PublishDate = m_publishDate->text();
    input.Price = m_price->text();
    input.ISBN10 = m_isbn10->text();
    input.ISBN13 = m_isbn13->text();
    input.Description = m_memo->toPlainText();
    input.Regal = m_regal->text();
    input.RegalFach = m_regalFach->text();
    // Cover bytes are passed only while a cover is shown; after remove, m_coverBytes is empty
    // anyway.
    if (coverShown())
        input.Cover = m_coverBytes;
    const TUpdateBookResult result = UpdateBook(bookId, input);
    // On failure, bookSaved is not emitted and the page keeps its entries so they can be saved
    // again.
    if (!result.Written) {
        reportSaveError(result.Error);
        return false;
    }
    // A visible sign that the edit is stored; a routine confirmation, so fewer questions hide it.
    if (!SetupData.General.CheckBox_Setup_LessQuestions)
        ShowMessageBox_Thread({GetLangString(QStringLiteral("sKavu_EditBook_Caption")),
                               GetLangString(QStringLiteral("sKavu_EditBook_Saved"))
                                   .arg(m_title->text().trimmed().toHtmlEscaped()),
                               GetLangString(QStringLiteral("Message_OK"))});
    // Emitted only after a successful write, with the id that was written.
    emit bookSaved(bookId);
    return true;
}

// The error text is escaped and appended after a line break, so it shows as plain text in the
// message.
void EditBookPage::reportSaveError(const QString &error)
{
    QString text = GetLangString(QStringLiteral("sKavu_EditBook_NotSaved"));
    if (!error.isEmpty())
        text += QStringLiteral("<br>") + error.toHtmlEscaped();
    ShowMessageBox_Thread({GetLangString(QStringLiteral("sKavu_EditBook_Caption")), text,
                           GetLangString(QStringLiteral("Message_OK"))});
}

TKavuPage *createEditBookPage(TKavuPageHost *form)
{
    return new EditBookPage(form);
}

void EditBookPage::applyProportionalLayout()
{
    using namespace KavuLayout;
    // Each lookup by object name may return null, and then that step is skipped.
    auto find = [this](const char *name) { return findChild<QWidget *>(QString::fromLatin1(name)); };
    if (QWidget *panel06 = find("Dummy_Panel_06"))
        setControlWidth(panel06, roundHalfEven(width() / 2.0));
    if (QWidget *lastName = find("WUF_WatermarkEdit_editbook_author_lastname")) {
        if (QWidget *panel10 = find("Panel10")) {
            const QMargins margins = lastName->contentsMargins();
            // The last-name edit gets half of Panel10's width minus its own left and right content
            // margins, e.g. 600 wide with margins 4 and 4 gives 300 − 8 = 292.
            setControlWidth(lastName,
                            roundHalfEven(panel10->width() / 2.0) - margins.left() - margins.right());
        }
    }
}
