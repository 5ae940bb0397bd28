#pragma once

#include "ui/kavupage.h"
#include "features/catalogue/bookwriter.h"

#include <QByteArray>
#include <QList>
#include <QPointer>

class BookSearch;
class DownloadToMemory;
class QBoxLayout;
class QComboBox;
class QImage;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QStackedWidget;
class QTimer;
class QToolButton;
class TWUF_AutoSizeCheckBox;
class TWUF_AutoSizeRadioButton;
class TWUF_ProgressBar;
class TWUF_StringGrid;
class TWUF_WatermarkEdit;

// The add-book page: the book's fields with their reference lists, the cover, the duplicate list,
// and the online lookup whose results fill the fields.
class AddBookPage : public TKavuPage
{
    Q_OBJECT
public:
    explicit AddBookPage(TKavuPageHost *form);
    ~AddBookPage() override;

    void formCreate() override;
    void pageShow() override;
    void applyProportionalLayout() override;
    QList<TCaptionRow> captionRows() const override;

    // Save: duplicate check, then InsertBook; also the result grid's double-click.
    void Panel_addbook_saveClick();
    void Panel_addbook_clearfieldsClick();
    // Back from the duplicate list to the plain add state.
    void Panel_updatecancelClick();
    void Panel_addbook_image_removeClick();
    // Toggles between the normal and the enlarged cover.
    void Image_addbookClick();
    // Downloads the cover of the current result row.
    void Panel_addbook_image_downloadClick();
    void Panel_addbook_image_addeditClick();

    void Panel_addbook_addauthor_dbClick();
    void Panel_addbook_addpublisher_dbClick();
    void Panel_addbook_addregal_dbClick();
    void Panel_addbook_addregalfach_dbClick();

    // Online lookup.
    void Panel_addbook_wwwlookup_startClick();
    void Panel_addbook_wwwlookup_stopClick();
    void resultRowClick(int row);
    void resultRowDoubleClick(int row);
    bool lookupRunning() const;

    // Starts fetching a picture into the cover without blocking the page (size-limited, decoded
    // before it is taken); false when the address is no web address. The download button shows
    // the progress; a failure leaves the cover unchanged and the button ready for another try.
    bool DownloadPicture(const QString &address);
    bool coverDownloadRunning() const;
    // Takes a picture file as the cover; false with a message when it is none.
    bool loadCoverFile(const QString &path);
    QByteArray coverBytes() const { return m_coverBytes; }
    // Probes the address of a link label and opens it in the browser when it answers.
    void linkClick(QLabel *label);

    // The fields as InsertBook takes them.
    TAddBookInput currentInput() const;
    bool duplicateStateActive() const;
    bool coverEnlarged() const { return m_coverLarge; }
    // Rebuilds the four reference lists from their tables.
    void reloadLists();
    // The search field whose check box is set gets the focus, when it can take it.
    void focusPreferredLookupField();

signals:
    void bookSaved(qint64 id);
    void lookupFinished();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void bindTables();
    void buildUi();
    QWidget *buildLookupColumn();
    QWidget *buildOptionsPanel();
    QWidget *buildFieldsArea();
    QWidget *buildCoverPanel();
    void connectSettings();
    void applySettingsToControls();
    void applyLookupVisibility();
    void applyProportions();
    // In a narrow window: stacks the search options when the column beside the lookup fields is
    // too narrow for them, and puts the description below the book's fields.
    void reflowForWidth(int available);
    void fitFieldsForm();
    void resetResultGrid();
    void resetDuplicateGrid();
    void showDuplicates(const QList<TBookDuplicate> &duplicates);
    // The cover of the given result row, whichever row is current.
    void downloadCoverOfRow(int row, bool userAsked = false);
    void coverDownloadEnded(const QString &failure);
    void setCover(const QByteArray &bytes, const QImage &image);
    void clearCover();
    void updateCoverView();
    void clearBookFields();
    void selectReference(QComboBox *box, qint64 id);
    void addReferenceByName(int tableIndex, const QString &field, const QString &caption,
                            const QString &inputTitle, const QString &prompt, const QString &notAdded,
                            const QString &exists, bool honourLessQuestions);
    void onSearchRow(int row, const QStringList &cells);
    void onSearchFinished();
    void lookupFieldKey(QKeyEvent *event, bool *handled);
    void autoLookupTimeout();
    void message(const QString &caption, const QString &text, bool lessQuestionsHides = true);

    // Lookup area.
    QList<TWUF_WatermarkEdit *> m_lookupEdits; // General, ISBN, Title, Author, Publisher, Kategory, Language
    QList<TWUF_AutoSizeCheckBox *> m_focusBoxes;   // beside each field
    QList<QWidget *> m_lookupRows;                 // the six rows below the buttons
    QList<TWUF_AutoSizeCheckBox *> m_visibleBoxes; // show/hide the six rows
    QPushButton *m_start = nullptr;
    QPushButton *m_stop = nullptr;
    QWidget *m_lookupButtons = nullptr;
    TWUF_ProgressBar *m_progress = nullptr;
    QLabel *m_counter = nullptr;
    TWUF_StringGrid *m_results = nullptr;
    QTimer *m_lookupTimer = nullptr;
    QPointer<BookSearch> m_search;

    // Layout panels that follow the page size.
    QWidget *m_topArea = nullptr;
    QWidget *m_lookupColumn = nullptr;
    QWidget *m_rightColumn = nullptr;
    QWidget *m_optionsPanel = nullptr;
    QWidget *m_searchFilter = nullptr;
    QWidget *m_searchFilterLeft = nullptr;
    QBoxLayout *m_searchFilterFlow = nullptr;
    QBoxLayout *m_optionsFlow = nullptr;
    QWidget *m_resultLimit = nullptr;
    bool m_narrowOptions = false;
    int m_optionsAvailable = 0; // width the options panel's contents get beside the lookup column
    QStackedWidget *m_fieldStack = nullptr;
    QWidget *m_fieldsForm = nullptr;
    QWidget *m_coverPanel = nullptr;
    QWidget *m_bottomBar = nullptr;

    // Book fields.
    TWUF_WatermarkEdit *m_title = nullptr;
    QComboBox *m_author = nullptr;
    QComboBox *m_publisher = nullptr;
    TWUF_WatermarkEdit *m_date = nullptr;
    TWUF_WatermarkEdit *m_price = nullptr;
    TWUF_WatermarkEdit *m_isbn10 = nullptr;
    TWUF_WatermarkEdit *m_isbn13 = nullptr;
    QComboBox *m_regal = nullptr;
    QComboBox *m_regalfach = nullptr;
    QPlainTextEdit *m_memo = nullptr;
    QList<QLabel *> m_linkLabels; // epub, pdf, web reader, preview

    // Cover.
    QLabel *m_image = nullptr;
    QPushButton *m_imageAddEdit = nullptr;
    QPushButton *m_imageRemove = nullptr;
    QPushButton *m_imageDownload = nullptr;
    DownloadToMemory *m_coverDownload = nullptr;
    QString m_imageDownloadCaption;
    bool m_coverDownloadAsked = false;
    QByteArray m_coverBytes;
    QImage *m_coverImage = nullptr;
    bool m_coverLarge = false;

    // Save and duplicate state.
    QPushButton *m_save = nullptr;
    QPushButton *m_update = nullptr;
    QPushButton *m_updateCancel = nullptr;
    QPushButton *m_clear = nullptr;
    TWUF_StringGrid *m_duplicates = nullptr;

    bool m_listsDirty = true;
    QList<QObject *> m_boundTables;
};

TKavuPage *createAddBookPage(TKavuPageHost *form);
