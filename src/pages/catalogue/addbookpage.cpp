/*
 * Runs the add-book page: a field form for one book, an online lookup with a delayed auto-search,
 * a grid of found candidates, and a grid of duplicates found on saving. Saving goes from
 * currentInput through a data check, a title check and FindDuplicateBooks to InsertBook and the
 * bookSaved signal; when duplicates are found, the form is swapped for the duplicate grid and the
 * buttons for update and cancel. The author, publisher, shelf and compartment boxes are filled
 * from their tables and marked dirty when those change, to be rebuilt when the page is shown. A
 * wide or narrow layout is chosen from the width left beside the lookup column.
 */
#include "pages/catalogue/addbookpage.h"

#include "pages/catalogue/addbookparts.h"
#include "pages/catalogue/missingfield.h"

#include "base/appstate.h"
#include "ui/kavupage.h"
#include "db/covers.h"
#include "features/catalogue/authorservice.h"
#include "features/catalogue/coverfile.h"
#include "db/database.h"
#include "db/kavutable.h"
#include "lookup/booksearch.h"
#include "lookup/httpget.h"
#include "lookup/isbn.h"
#include "lookup/lookupflags.h"
#include "settings/langtable.h"
#include "ui/dialogseam.h"
#include "ui/formutils.h"
#include "ui/messagebox.h"
#include "ui/textutils.h"
#include "ui/twuf_autosizecheckbox.h"
#include "ui/twuf_autosizeradiobutton.h"
#include "ui/twuf_progressbar.h"
#include "ui/twuf_stringgrid.h"
#include "ui/twuf_watermarkedit.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCollator>
#include <QComboBox>
#include <QCompleter>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

#include <cmath>

using namespace AddBookParts;

AddBookPage::AddBookPage(TKavuPageHost *form) : TKavuPage(QStringLiteral("TabSheet_addbook"), form)
{
    // The page owns this image and deletes it in the destructor.
    m_coverImage = new QImage;
    buildUi();
    // Settings are loaded before connectSettings runs, so setting the controls here does not write
    // the values back again.
    applySettingsToControls();
    connectSettings();
    resetResultGrid();
    resetDuplicateGrid();
    // Puts the page in its normal state: save button shown, field form on top.
    Panel_updatecancelClick();
    clearCover();

    m_lookupTimer = new QTimer(this);
    m_lookupTimer->setObjectName(QStringLiteral("Timer_wwwlookup"));
    // A single-shot timer fires once per start; a start while it runs begins the interval again.
    m_lookupTimer->setInterval(kLookupTimerMs);
    m_lookupTimer->setSingleShot(true);
    connect(m_lookupTimer, &QTimer::timeout, this, &AddBookPage::autoLookupTimeout);

    // Bound now for an open database; databaseOpened binds the tables again later, and bindTables
    // skips those already connected.
    bindTables();
    if (form) {
        connect(form, &TKavuPageHost::databaseOpened, this, &AddBookPage::bindTables);
        connect(form, &TKavuPageHost::lookupGridCaptionsRequested, this, &AddBookPage::resetResultGrid);
        connect(form, &TKavuPageHost::onlineSearchOptionsRequested, this,
                &AddBookPage::applyLookupVisibility);
        connect(form, &TKavuPageHost::addPagesResetRequested, this, [this] {
            Panel_addbook_clearfieldsClick();
            Panel_updatecancelClick();
        });
    }
}

// Connects the four reference tables to the lists of their boxes. A change marks the lists dirty
// and, on a visible page, queues a rebuild for the next event-loop pass; several changes in one
// pass queue several calls, but the first clears m_listsDirty and the others do nothing. A reset
// only marks the lists, so the rebuild waits for the next show.
void AddBookPage::bindTables()
{
    // Reference lists follow their tables; rebuilt lazily so that big imports do not rebuild them per row.
    for (int index : {KT_Authors, KT_Publishers, KT_Shelves, KT_Compartments}) {
        KavuTable *t = table(index);
        // A missing table is skipped, and a table already in m_boundTables is not connected twice.
        if (!t || m_boundTables.contains(t))
            continue;
        m_boundTables.append(t);
        connect(t, &KavuTable::dataModified, this, [this] {
            m_listsDirty = true;
            if (isVisible())
                QTimer::singleShot(0, this, [this] {
                    if (m_listsDirty)
                        reloadLists();
                });
        });
        connect(t, &KavuTable::reset, this, [this] { m_listsDirty = true; });
    }
    // Set in any case, so the first show after binding rebuilds the lists.
    m_listsDirty = true;
}

AddBookPage::~AddBookPage()
{
    // A running search must not report into a page that is gone, and should end soon so that
    // closing the program does not wait for it.
    if (m_search) {
        // Disconnected before the stop flag is set, so nothing the search still sends arrives at
        // this page.
        disconnect(m_search, nullptr, this, nullptr);
        LookupStop.store(true);
    }
    delete m_coverImage;
}

void AddBookPage::applySettingsToControls()
{
    // Each entry pairs an object name with a member of SetupData.AddBook; a control not found on
    // the page is skipped.
    for (const BoolSetting &s : kBoolSettings) {
        if (auto *button = findChild<QAbstractButton *>(QString::fromLatin1(s.name)))
            button->setChecked(SetupData.AddBook.*(s.member));
    }
    if (auto *limit = findChild<QSpinBox *>(QStringLiteral("SpinEdit_Setup_ISBNApiWWW")))
        limit->setValue(SetupData.AddBook.SpinEdit_Setup_ISBNApiWWW);
    // The field rows follow their visibility boxes, which were just set from the settings.
    applyLookupVisibility();
}

void AddBookPage::connectSettings()
{
    // Every change goes into the settings record at once, so a search started next reads it.
    for (const BoolSetting &s : kBoolSettings) {
        auto *button = findChild<QAbstractButton *>(QString::fromLatin1(s.name));
        if (!button)
            continue;
        auto member = s.member;
        connect(button, &QAbstractButton::toggled, this,
                [member](bool on) { SetupData.AddBook.*member = on; });
    }
    if (auto *limit = findChild<QSpinBox *>(QStringLiteral("SpinEdit_Setup_ISBNApiWWW")))
        connect(limit, &QSpinBox::valueChanged, this,
                [](int value) { SetupData.AddBook.SpinEdit_Setup_ISBNApiWWW = value; });
}

void AddBookPage::applyLookupVisibility()
{
    // Rows and boxes are paired by index; the shorter list sets how many pairs are handled.
    for (int i = 0; i < m_lookupRows.size() && i < m_visibleBoxes.size(); ++i)
        m_lookupRows.at(i)->setVisible(m_visibleBoxes.at(i)->isChecked());
}

void AddBookPage::formCreate()
{
    resetResultGrid();
    applyProportions();
}

void AddBookPage::pageShow()
{
    // The same check as in showEvent, for the host's show call.
    if (m_listsDirty)
        reloadLists();
}

void AddBookPage::showEvent(QShowEvent *event)
{
    TKavuPage::showEvent(event);
    if (m_listsDirty)
        reloadLists();
    // Deferred to the next pass, so the proportions are taken from the sizes after the page has
    // been laid out.
    QTimer::singleShot(0, this, &AddBookPage::applyProportions);
}

void AddBookPage::resizeEvent(QResizeEvent *event)
{
    TKavuPage::resizeEvent(event);
    // Also deferred, so several resizes in one pass each apply the proportions only after the
    // layout has the new width.
    QTimer::singleShot(0, this, &AddBookPage::applyProportions);
}

// The same proportions as the main window's layout pass, so the page looks right before and
// between its runs.
void AddBookPage::applyProportions()
{
    // The form's own layout knows its minimum height; a height summed over the side-by-side fields
    // (as the window's start-up pass sets for scroll boxes) would only add an empty scroll range.
    if (auto *scroll = m_fieldsForm->findChild<QScrollArea *>(QStringLiteral("ScrollBox_addbook"));
        scroll && scroll->widget())
        scroll->widget()->setMinimumHeight(0);
    // With the large cover shown, only the scroll reset above applies, and the columns keep their
    // widths.
    if (m_coverLarge)
        return;
    // A quarter of the page, at least 230: a width of 800 gives 230, a width of 1200 gives 300.
    const int lookupWidth = qMax(230, roundHalfEven(0.25 * width()));
    m_lookupColumn->setFixedWidth(lookupWidth);
    // What the options panel's contents get beside the lookup column, a vertical scroll bar of the
    // page included, so that the decision does not depend on the current (maybe too wide) layout.
    const QMargins body = m_topArea->parentWidget()->layout()->contentsMargins();
    const QMargins panel = m_optionsPanel->layout()->contentsMargins();
    int chrome = body.left() + body.right() + m_topArea->layout()->spacing() + panel.left() + panel.right() +
                 style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    if (auto *frame = qobject_cast<QFrame *>(m_optionsPanel))
        chrome += 2 * frame->frameWidth();
    // What is left for the options after the lookup column and the margins decides whether the
    // layout is wide or narrow.
    reflowForWidth(width() - lookupWidth - chrome);
    const int h = m_rightColumn->height();
    // Before the first layout the height is 0, and the fixed heights are left alone; at 600 the
    // filter gets 150 and the options 240, each at least its minimum size hint.
    if (h > 0) {
        m_searchFilter->setFixedHeight(
            qMax(m_searchFilter->minimumSizeHint().height(), roundHalfEven(0.25 * h)));
        m_optionsPanel->setFixedHeight(
            qMax(m_optionsPanel->minimumSizeHint().height(), roundHalfEven(0.4 * h)));
    }
    // Each button takes 45 percent of its row, so a row 200 wide gives two buttons 90 wide.
    const int buttonWidth = roundHalfEven(0.45 * m_lookupButtons->width());
    m_start->setFixedWidth(buttonWidth);
    m_stop->setFixedWidth(buttonWidth);
}

void AddBookPage::reflowForWidth(int available)
{
    // Assumes the link filters are the second item of the filter flow and the switches the first
    // item of the options flow.
    QWidget *linkFilters = m_searchFilterFlow->itemAt(1)->widget();
    QWidget *switches = m_optionsFlow->itemAt(0)->widget();
    const int filterWidth = m_searchFilterLeft->layout()->sizeHint().width() + m_searchFilterFlow->spacing() +
                            linkFilters->layout()->sizeHint().width();
    // The switches and the count keep a visible gap between them on one line.
    const int optionsWidth = switches->sizeHint().width() + 24 + m_resultLimit->sizeHint().width();
    // Narrow as soon as either row would not fit at its natural width, e.g. a filter row of 520 in
    // an available width of 500.
    const bool narrow = qMax(filterWidth, optionsWidth) > available;
    // Kept for applyProportionalLayout, which sizes the Google half from it.
    m_optionsAvailable = available;
    // No change of mode: only the form height is checked again, and the memo is not moved.
    if (narrow == m_narrowOptions) {
        fitFieldsForm();
        return;
    }
    m_narrowOptions = narrow;
    m_searchFilterFlow->setDirection(narrow ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    m_optionsFlow->setDirection(narrow ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    m_optionsFlow->setAlignment(m_resultLimit, narrow ? Qt::AlignLeft : Qt::AlignRight);
    if (narrow) {
        // The wide layout holds the Google half at half the row; stacked, it takes the whole row.
        m_searchFilterLeft->setMinimumWidth(0);
        m_searchFilterLeft->setMaximumWidth(QWIDGETSIZE_MAX);
    }
    // The description beside the fields needs the width a narrow window lacks: below them it
    // keeps the fields whole, and the form takes its full height so that only the page scrolls.
    auto *form = static_cast<QGridLayout *>(m_memo->parentWidget()->layout());
    form->removeWidget(m_memo);
    // Narrow: the memo goes below the fields in row 7, spanning five columns. Wide: it stands
    // beside them from row 0, spanning seven rows and three columns.
    if (narrow)
        form->addWidget(m_memo, 7, 0, 1, 5);
    else
        form->addWidget(m_memo, 0, 5, 7, 3);
    // Column 5 holds the memo only in the wide layout, so only then does it take stretch.
    form->setColumnStretch(5, narrow ? 0 : 2);
    m_memo->setMinimumHeight(narrow ? 100 : 60);
    fitFieldsForm();
}

void AddBookPage::fitFieldsForm()
{
    // In a narrow window the form takes its full height, so that only the page scrolls; the
    // height follows the form's contents (its layout asks again when they change).
    auto *scroll = m_fieldsForm->findChild<QScrollArea *>(QStringLiteral("ScrollBox_addbook"));
    // Narrow: the form's full minimum height plus the scroll frame on both sides; wide: 0, so the
    // scroll area can shrink and scroll.
    const int wanted =
        m_narrowOptions ? m_memo->parentWidget()->minimumSizeHint().height() + 2 * scroll->frameWidth() : 0;
    // Set only on a change, so a repeated call does not start another layout pass.
    if (scroll->minimumHeight() != wanted)
        scroll->setMinimumHeight(wanted);
}

void AddBookPage::reloadLists()
{
    // Cleared first, so rebuild calls queued by bindTables while this runs find nothing to do.
    m_listsDirty = false;
    const struct
    {
        QComboBox *box;
        int table;
        const char *field;
        const char *second;
    } lists[] = {
        {m_author, KT_Authors, "author_lastname", "author_firstname"},
        {m_publisher, KT_Publishers, "publisher_name", nullptr},
        {m_regal, KT_Shelves, "regal_name", nullptr},
        {m_regalfach, KT_Compartments, "regalfach_name", nullptr},
    };
    for (const auto &list : lists) {
        KavuTable *t = table(list.table);
        // Typed text and chosen id are kept here, because replacing the model clears both.
        const QString text = list.box->currentText();
        const qint64 picked = pickedId(list.box);
        // The model is owned by the box; it is filled only when the table is open, otherwise the
        // box gets an empty list.
        auto *model = new QStandardItemModel(list.box);
        if (t && t->isOpen()) {
            const int column = t->fieldIndex(QString::fromLatin1(list.field));
            const int second = list.second ? t->fieldIndex(QString::fromLatin1(list.second)) : -1;
            QList<QStandardItem *> items;
            items.reserve(t->allCount());
            for (int i = 0; i < t->allCount(); ++i) {
                const KavuRow &row = t->rowAt(i);
                const QString name = row.value(column).toString();
                // Rows without a name get no entry, so their ids cannot be chosen in the box.
                if (name.isEmpty())
                    continue;
                auto *item = new QStandardItem(name);
                // The row id is stored under Qt::UserRole, where pickedId and selectReference look
                // for it.
                item->setData(t->idAt(i), Qt::UserRole);
                if (second >= 0 && !row.value(second).toString().isEmpty())
                    item->setToolTip(AuthorListText(name, row.value(second).toString()));
                items.append(item);
            }
            // Numbers in names count as numbers: "Fach 2" comes before "Fach 10". The bare C locale
            // knows no such order; the program's own language, German, stands in for it.
            QCollator collator(QLocale().language() == QLocale::C ? QLocale(QLocale::German) : QLocale());
            collator.setNumericMode(true);
            // A stable sort keeps rows whose names compare equal in table order.
            std::stable_sort(items.begin(), items.end(),
                             [&collator](const QStandardItem *a, const QStandardItem *b) {
                                 return collator.compare(a->text(), b->text()) < 0;
                             });
            for (QStandardItem *item : std::as_const(items))
                model->appendRow(item);
        }
        // The box deletes the model it owned before.
        list.box->setModel(model);
        selectReference(list.box, picked);
        // When no id was chosen, or its row has gone, the text the user typed is put back, e.g. a
        // new author not yet in the table.
        if (picked < 0 || list.box->currentIndex() < 0)
            list.box->setEditText(text);
    }
}

void AddBookPage::selectReference(QComboBox *box, qint64 id)
{
    // A negative id, or an id not in the list, gives index -1 and an empty edit field.
    const int index = id >= 0 ? box->findData(id, Qt::UserRole) : -1;
    box->setCurrentIndex(index);
    if (index < 0)
        box->setEditText(QString());
}

// Gathers the form into one record: the box texts, the ids of the chosen entries, and the cover
// bytes loaded for the current book.
TAddBookInput AddBookPage::currentInput() const
{
    TAddBookInput input;
    input.Title = m_title->text();
    input.Author = m_author->currentText();
    input.Publisher = m_publisher->currentText();
    input.PublishDate = m_date->text();
    input.Price = m_price->text();
    input.ISBN10 = m_isbn10->text();
    input.ISBN13 = m_isbn13->text();
    input.Description = m_memo->toPlainText();
    input.Regal = m_regal->currentText();
    input.RegalFach = m_regalfach->currentText();
    input.Cover = m_coverBytes;
    input.AuthorId = pickedId(m_author);
    input.PublisherId = pickedId(m_publisher);
    input.RegalId = pickedId(m_regal);
    input.RegalFachId = pickedId(m_regalfach);
    return input;
}

void AddBookPage::message(const QString &caption, const QString &text, bool lessQuestionsHides)
{
    // Only messages called with lessQuestionsHides set are hidden by the LessQuestions setting;
    // errors pass false and are always shown.
    if (lessQuestionsHides && SetupData.General.CheckBox_Setup_LessQuestions)
        return;
    ShowMessageBox_Thread({caption, text, GetLangString(QStringLiteral("Message_OK"))});
}

void AddBookPage::Panel_addbook_saveClick()
{
    // Any earlier duplicate list is cleared before a new check.
    resetDuplicateGrid();
    const TAddBookInput input = currentInput();
    if (!AddBookHasData(input)) {
        // The empty-form message is left out only when both LessQuestions and NoQuestions are on.
        if (!(SetupData.General.CheckBox_Setup_LessQuestions && SetupData.General.CheckBox_Setup_NoQuestions))
            ShowMessageBox_Thread({captionAddBook(), GetLangString(QStringLiteral("Message_NoDataToAdd")),
                                   GetLangString(QStringLiteral("Message_OK"))});
        focusPreferredLookupField();
        return;
    }
    // Without a title nothing is stored and no message is shown; the fields stay, and the title
    // field shows that it is the one missing.
    if (input.Title.trimmed().isEmpty()) {
        markMissingField(m_title);
        return;
    }

    QString error;
    // Duplicates are searched by title and both ISBNs; a database error comes back in error, not
    // as an empty list.
    const QList<TBookDuplicate> duplicates =
        FindDuplicateBooks(input.Title, input.ISBN10, input.ISBN13, &error);
    if (!error.isEmpty()) {
        // The error text is HTML-escaped before it goes into the message, so characters such as <
        // show as written.
        message(captionAddBook(),
                GetLangString(QStringLiteral("sKavu_AddBook_DatabaseError")).arg(error.toHtmlEscaped()),
                false);
        return;
    }
    if (!duplicates.isEmpty()) {
        // The book is not stored; the grid shows the matches and the update buttons take the place
        // of the save button.
        showDuplicates(duplicates);
        message(captionAddBook(), GetLangString(QStringLiteral("Message_EintragExistiert_Multi")));
        focusPreferredLookupField();
        return;
    }

    const TInsertBookResult result = InsertBook(input);
    if (!result.Inserted) {
        message(captionAddBook(),
                GetLangString(QStringLiteral("sKavu_AddBook_NotSaved")).arg(result.Error.toHtmlEscaped()),
                false);
        return;
    }
    // The reference lists are rebuilt at once when they were marked dirty.
    if (m_listsDirty)
        reloadLists();
    // Brings this page to the front again after the save.
    if (form())
        form()->showPage(objectName());
    message(captionAddBook(),
            GetLangString(QStringLiteral("sKavu_AddBook_Saved")).arg(input.Title.trimmed().toHtmlEscaped()));
    // The saved message and the signal use input, which was read before the fields are cleared.
    if (SetupData.AddBook.CheckBox_addbook_clearfields)
        Panel_addbook_clearfieldsClick();
    emit bookSaved(result.BookId);
    focusPreferredLookupField();
}

void AddBookPage::showDuplicates(const QList<TBookDuplicate> &duplicates)
{
    KavuTable *authors = table(KT_Authors);
    KavuTable *publishers = table(KT_Publishers);
    // Row 0 is the header, so n duplicates need n + 1 rows, filled from row 1.
    m_duplicates->setRowCount(1 + duplicates.size());
    int row = 1;
    for (const TBookDuplicate &duplicate : duplicates) {
        QStringList cells = duplicate.Cells;
        // Names read better than the link ids.
        if (authors && cells.size() > BC_book_author && !cells.at(BC_book_author).isEmpty())
            cells[BC_book_author] = authors->textById(cells.at(BC_book_author).toLongLong(),
                                                      authors->fieldIndex(QStringLiteral("author_lastname")));
        if (publishers && cells.size() > BC_book_publisher && !cells.at(BC_book_publisher).isEmpty())
            cells[BC_book_publisher] =
                publishers->textById(cells.at(BC_book_publisher).toLongLong(),
                                     publishers->fieldIndex(QStringLiteral("publisher_name")));
        m_duplicates->setRows(row++, cells);
    }
    m_save->hide();
    m_update->show();
    m_updateCancel->show();
    // duplicateStateActive reads this switch, so the state and the grid on top stay in step.
    m_fieldStack->setCurrentWidget(m_duplicates);
}

bool AddBookPage::duplicateStateActive() const
{
    return m_fieldStack->currentWidget() == m_duplicates;
}

void AddBookPage::Panel_updatecancelClick()
{
    // Undoes showDuplicates: save shown, update and cancel hidden, field form on top.
    m_save->show();
    m_update->hide();
    m_updateCancel->hide();
    m_fieldStack->setCurrentWidget(m_fieldsForm);
}

void AddBookPage::resetDuplicateGrid()
{
    m_duplicates->setColCount(8);
    m_duplicates->setFixedCols(0);
    m_duplicates->setFixedRows(1);
    // A header row and one empty data row; the fixed header row stays in view.
    m_duplicates->setRowCount(2);
    const QStringList keys = {"table_book_id",       "table_book_title",     "table_book_publishyear",
                              "table_book_price",    "table_book_author",    "table_book_publisher",
                              "table_book_borrowto", "table_book_borrowdate"};
    // One width for each of the 8 columns named in keys.
    const int widths[] = {60, 260, 110, 70, 160, 160, 120, 110};
    for (int c = 0; c < 8; ++c) {
        m_duplicates->setCells(c, 0, GetLangString(keys.at(c)));
        m_duplicates->setCells(c, 1, QString());
        m_duplicates->setColWidths(c, widths[c]);
    }
}

void AddBookPage::resetResultGrid()
{
    // Header texts come from the language table by key, in TResultColumn order, so the 13 widths
    // below follow the same order.
    const QStringList keys = ResultGridHeaderKeys();
    m_results->setColCount(ResultGridColumnCount);
    m_results->setFixedCols(0);
    m_results->setFixedRows(1);
    m_results->setRowCount(2);
    const int widths[ResultGridColumnCount] = {240, 150, 140, 90, 70, 100, 120, 300, 160, 140, 140, 160, 160};
    for (int c = 0; c < ResultGridColumnCount; ++c) {
        m_results->setCells(c, 0, GetLangString(keys.at(c)));
        m_results->setCells(c, 1, QString());
        m_results->setColWidths(c, widths[c]);
    }
}

// Clears only the fields a lookup fills in; the description, shelf, compartment and cover are left
// as they are.
void AddBookPage::clearBookFields()
{
    m_title->clear();
    selectReference(m_author, -1);
    selectReference(m_publisher, -1);
    m_date->clear();
    m_price->clear();
    m_isbn10->clear();
    m_isbn13->clear();
    for (QLabel *label : std::as_const(m_linkLabels))
        label->clear();
}

void AddBookPage::Panel_addbook_clearfieldsClick()
{
    // Clears the search terms as well as the book fields, then resets counter, progress, cover and
    // result grid.
    for (TWUF_WatermarkEdit *edit : std::as_const(m_lookupEdits))
        edit->clear();
    focusPreferredLookupField();
    clearBookFields();
    m_memo->clear();
    selectReference(m_regal, -1);
    selectReference(m_regalfach, -1);
    // The counter text has its "%d" replaced with 0.
    m_counter->setText(GetLangString(QStringLiteral("Panel_AddBook_ISBN_Count"))
                           .replace(QLatin1String("%d"), QLatin1String("0")));
    m_progress->SetPosition(0);
    clearCover();
    m_imageDownload->hide();
    resetResultGrid();
}

void AddBookPage::focusPreferredLookupField()
{
    // Focus is not moved while another page of the host is current.
    if (form() && form()->pageControl() && form()->pageControl()->currentWidget() != this)
        return;
    // The first edit whose focus box is checked and which is visible and enabled gets the focus;
    // the boxes and edits are paired by index.
    for (int i = 0; i < m_focusBoxes.size(); ++i) {
        TWUF_WatermarkEdit *edit = m_lookupEdits.at(i);
        if (m_focusBoxes.at(i)->isChecked() && edit->isVisibleTo(this) && edit->isEnabled()) {
            edit->setFocus();
            return;
        }
    }
}

QList<TCaptionRow> AddBookPage::captionRows() const
{
    // Each row gives the default German text for a component and one of three properties: caption,
    // watermark or hint.
    auto c = [](const char *component, const char *text) { return captionRow(component, "Caption", text); };
    auto w = [](const char *component, const char *text) { return captionRow(component, "Watermark", text); };
    auto h = [](const char *component, const char *text) { return captionRow(component, "Hint", text); };
    return {
        c("Panel_Caption_addbook", "- Buch hinzufügen -"),
        c("CheckBox_addbook_clearfields", "Felder nach dem Speichern leeren"),
        c("CheckBox_SearchFilter_webreader", "Nur Webreader-Links anzeigen"),
        c("CheckBox_SearchFilter_pdf", "Nur PDF anzeigen"),
        c("CheckBox_SearchFilter_epub", "Nur ePUB anzeigen"),
        c("CheckBox_SearchFilter_preview", "Nur Vorschau-Links anzeigen"),
        c("Panel_addbook_clearfields", "Felder leeren"),
        c("RadioButton_SearchFilter_google", "Google aktivieren"),
        c("CheckBox_SearchFilter_google_isbn", "Google - ISBN"),
        c("CheckBox_SearchFilter_google_title", "Google - Titel"),
        c("CheckBox_SearchFilter_google_author", "Google - Autoren"),
        c("CheckBox_SearchFilter_google_publisher", "Google - Verlage"),
        c("CheckBox_SearchFilter_google_kategory", "Google - Kategorien"),
        c("CheckBox_SearchFilter_google_language", "Google - Sprachen"),
        c("Panel_addbook_caption_wwwlookup", "ISBN oder Stichwort"),
        w("WUF_WatermarkEdit_addbook_wwwlookup", "Suchbegriff (allgemein)"),
        w("WUF_WatermarkEdit_addbook_wwwlookup_isbn", "ISBN"),
        w("WUF_WatermarkEdit_addbook_wwwlookup_title", "Titel"),
        w("WUF_WatermarkEdit_addbook_wwwlookup_author", "Autor"),
        w("WUF_WatermarkEdit_addbook_wwwlookup_publisher", "Verlag"),
        w("WUF_WatermarkEdit_addbook_wwwlookup_kategory", "Kategorie"),
        w("WUF_WatermarkEdit_addbook_wwwlookup_language", "Sprache"),
        c("CheckBox_Setup_ISBNAutoGet", "Suche bei der Eingabe starten"),
        c("Label_SpinEdit_Setup_ISBNApiWWW", "Anzahl der gefundenen Einträge"),
        c("CheckBox_Setup_NeverLoadImage", "Bilder nicht automatisch laden"),
        c("Panel_addbook_wwwlookup_start", "Suchen"),
        c("Panel_addbook_wwwlookup_stop", "Abbruch"),
        c("Panel_addbook_update", "Aktualisieren"),
        c("Panel_addbook_updatecancel", "Abbrechen"),
        c("Panel_addbook_save", "Speichern"),
        c("Panel_addbook_caption_title", "Titel"),
        w("WUF_WatermarkEdit_addbook_title", "Buchtitel"),
        c("Panel_addbook_caption_author", "Autor"),
        c("Panel_addbook_addauthor_db", "+"),
        c("Panel_addbook_caption_publisher", "Verlag"),
        c("Panel_addbook_addpublisher_db", "+"),
        c("Panel_addbook_caption_publishdate", "Erscheinungsdatum"),
        w("WUF_WatermarkEdit_addbook_publishdate", "TT.MM.JJJJ oder Jahr"),
        c("Panel_addbook_caption_price", "Preis"),
        w("WUF_WatermarkEdit_addbook_price", "Preis"),
        c("Panel_addbook_caption_isbn10", "ISBN-10"),
        w("WUF_WatermarkEdit_addbook_isbn10", "ISBN-10"),
        c("Panel_addbook_caption_isbn13", "ISBN-13"),
        w("WUF_WatermarkEdit_addbook_isbn13", "ISBN-13"),
        c("Panel_addbook_caption_regal", "Regal"),
        c("Panel_addbook_addregal_db", "+"),
        c("Panel_addbook_caption_regalfach", "Regalfach"),
        c("Panel_addbook_addregalfach_db", "+"),
        c("Panel_addbook_caption_downloadLink_epub", "ePUB"),
        c("Panel_addbook_caption_downloadLink_pdf", "PDF"),
        c("Panel_addbook_caption_webReaderLink", "WebReader"),
        c("Panel_addbook_caption_PreviewLink", "Vorschau"),
        c("Panel_addbook_image_addedit", "Bild hinzufügen .."),
        c("Panel_addbook_image_remove", "Bild löschen"),
        c("Panel_addbook_image_download", "Bild herunterladen"),
        c("Image_addbook", "Kein Titelbild"),

        h("Panel_Caption_addbook", ""),
        h("CheckBox_addbook_clearfields", "Nach dem Speichern werden alle Felder geleert."),
        h("CheckBox_SearchFilter_webreader", "Nur Treffer mit einem Webreader-Link anzeigen."),
        h("CheckBox_SearchFilter_pdf", "Nur Treffer mit einem PDF-Link anzeigen."),
        h("CheckBox_SearchFilter_epub", "Nur Treffer mit einem ePUB-Link anzeigen."),
        h("CheckBox_SearchFilter_preview", "Nur Treffer mit einem Vorschau-Link anzeigen."),
        h("Panel_addbook_clearfields", "Alle Felder dieser Seite leeren."),
        h("RadioButton_SearchFilter_google", "Die Google-Buchsuche verwenden."),
        h("CheckBox_SearchFilter_google_isbn", "Das Suchfeld ISBN anzeigen."),
        h("CheckBox_SearchFilter_google_title", "Das Suchfeld Titel anzeigen."),
        h("CheckBox_SearchFilter_google_author", "Das Suchfeld Autor anzeigen."),
        h("CheckBox_SearchFilter_google_publisher", "Das Suchfeld Verlag anzeigen."),
        h("CheckBox_SearchFilter_google_kategory", "Das Suchfeld Kategorie anzeigen."),
        h("CheckBox_SearchFilter_google_language", "Das Suchfeld Sprache anzeigen."),
        h("Panel_addbook_caption_wwwlookup", ""),
        h("WUF_WatermarkEdit_addbook_wwwlookup",
          "Allgemeiner Suchbegriff, z. B. eine ISBN oder ein Stichwort."),
        h("WUF_WatermarkEdit_addbook_wwwlookup_isbn", "Nach einer ISBN suchen."),
        h("WUF_WatermarkEdit_addbook_wwwlookup_title", "Nach Wörtern im Titel suchen."),
        h("WUF_WatermarkEdit_addbook_wwwlookup_author", "Nach einem Autor suchen."),
        h("WUF_WatermarkEdit_addbook_wwwlookup_publisher", "Nach einem Verlag suchen."),
        h("WUF_WatermarkEdit_addbook_wwwlookup_kategory", "Nach einer Kategorie suchen."),
        h("WUF_WatermarkEdit_addbook_wwwlookup_language", "Nach einer Sprache suchen, z. B. de oder en."),
        h("CheckBox_Setup_ISBNAutoGet", "Die Suche startet von selbst, sobald die Eingabe kurz ruht."),
        h("Label_SpinEdit_Setup_ISBNApiWWW", "So viele Einträge werden höchstens angezeigt."),
        h("CheckBox_Setup_NeverLoadImage", "Bilder werden erst auf Knopfdruck heruntergeladen."),
        h("Panel_addbook_wwwlookup_start", "Internetsuche starten"),
        h("Panel_addbook_wwwlookup_stop", "Internetsuche abbrechen"),
        h("Panel_addbook_update", "Einen Eintrag aus der Liste aktualisieren."),
        h("Panel_addbook_updatecancel", "Zurück zur Eingabe, ohne zu speichern."),
        h("Panel_addbook_save", "Das Buch in die Datenbank aufnehmen."),
        h("Panel_addbook_caption_title", ""),
        h("WUF_WatermarkEdit_addbook_title", "Der Titel des Buches."),
        h("Panel_addbook_caption_author", ""),
        h("Panel_addbook_addauthor_db", "Ein Autor kann hinzugefügt werden."),
        h("Panel_addbook_caption_publisher", ""),
        h("Panel_addbook_addpublisher_db", "Ein Verlag kann hinzufügt werden."),
        h("Panel_addbook_caption_publishdate", ""),
        h("WUF_WatermarkEdit_addbook_publishdate",
          "Ein Datum wird als JJJJMMTT gespeichert, ein Jahr wie eingegeben."),
        h("Panel_addbook_caption_price", ""),
        h("WUF_WatermarkEdit_addbook_price", "Der Preis des Buches."),
        h("Panel_addbook_caption_isbn10", ""),
        h("WUF_WatermarkEdit_addbook_isbn10", "Die ISBN-10; die ISBN-13 wird daraus ergänzt."),
        h("Panel_addbook_caption_isbn13", ""),
        h("WUF_WatermarkEdit_addbook_isbn13", "Die ISBN-13."),
        h("Panel_addbook_caption_regal", ""),
        h("Panel_addbook_addregal_db", "Ein Regal kann hinzugefügt werden."),
        h("Panel_addbook_caption_regalfach", ""),
        h("Panel_addbook_addregalfach_db", "Ein Regalfach kann hinzugefügt werden."),
        h("Panel_addbook_caption_downloadLink_epub", ""),
        h("Label_addbook_downloadLink_epub", ""),
        h("Panel_addbook_caption_downloadLink_pdf", ""),
        h("Label_addbook_downloadLink_pdf", ""),
        h("Panel_addbook_caption_webReaderLink", ""),
        h("Label_addbook_webReaderLink", ""),
        h("Panel_addbook_caption_PreviewLink", ""),
        h("Label_addbook_PreviewLink", ""),
        h("Panel_addbook_image_addedit", "Ein Bild zum aktuellen Sucheintrag hinzufügen."),
        h("Panel_addbook_image_remove",
          "Dieses Bild löschen. Dadurch wird es nicht zur Datenbank hinzugefügt."),
        h("Panel_addbook_image_download", "Das Bild wird aus dem Internet heruntergeladen."),
        h("DBLookupComboBox_addbook_regal", "Ein Regal auswählen oder eingeben."),
        h("DBLookupComboBox_addbook_regalfach", "Ein Regalfach auswählen oder eingeben."),
        h("Image_webreaderLink", "WebReader-Link im Standarbrowser öffnen."),
        h("Image_downloadLink_pdf", "PDF-Link im Standarbrowser öffnen."),
        h("Image_downloadLink_epub", "ePUP-Link im Standarbrowser öffnen."),
        h("Image_addbook_caption_PreviewLink", "Vorschau-Link im Standarbrowser öffnen."),
        h("Memo_addbook", "Die Beschreibung des Buches."),
    };
}

// Builds the page for its host; the caller gets the new page.
TKavuPage *createAddBookPage(TKavuPageHost *form)
{
    return new AddBookPage(form);
}

void AddBookPage::applyProportionalLayout()
{
    // The general proportions are set first, so m_narrowOptions and m_optionsAvailable are
    // current.
    applyProportions();
    // The Google half takes half the row. The row's width is what the window leaves it, not its
    // current width, which a half fixed at a larger size would keep too wide; neither half gets
    // less than its options need.
    if (!m_narrowOptions) {
        QWidget *linkFilters = m_searchFilterFlow->itemAt(1)->widget();
        // Example: available 800, spacing 6, link filters 250 give a most of 544; half of 800 is
        // 400, and with a least of 300 the width is 400. When most falls below least, least wins.
        const int most =
            m_optionsAvailable - m_searchFilterFlow->spacing() - linkFilters->layout()->sizeHint().width();
        const int least = m_searchFilterLeft->layout()->sizeHint().width();
        KavuLayout::setControlWidth(m_searchFilterLeft,
                                    qMax(least, qMin(roundHalfEven(0.5 * m_optionsAvailable), most)));
    }
}
