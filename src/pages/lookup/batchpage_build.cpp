/*
 * Builds the batch page's controls: a caption above three columns, which are the entry list with
 * its commands, an HTML viewer in the middle, and a scrollable detail column that holds the result
 * fields, take-over boxes and options. buildUi calls buildListColumn and buildDetailColumn, and
 * buildDetailColumn calls buildOptionsPanel. Each of them keeps the controls other methods need in
 * members such as m_input, m_list, m_progress, m_detailEdits and m_delay, and returns a widget
 * parented into this page. Controls get object names but no text here. The option buttons are
 * found again by those names through kBoolSettings, so a name change must be matched in that
 * table. Signals are wired straight to the page's slots.
 */
#include "pages/lookup/batchpage.h"
#include "pages/lookup/batchpageparts.h"

#include "base/appstate.h"
#include "features/batch/batchlist.h"
#include "db/covers.h"
#include "lookup/isbn.h"
#include "lookup/lookupflags.h"
#include "lookup/searchquery.h"
#include "settings/langtable.h"
#include "ui/dialogseam.h"
#include "ui/messagebox.h"
#include "ui/twuf_autosizecheckbox.h"
#include "ui/twuf_autosizeradiobutton.h"
#include "ui/twuf_progressbar.h"
#include "ui/twuf_watermarkedit.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSoundEffect>
#include <QSpinBox>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

// The batch page's controls and their layout.

using namespace BatchPageParts;

void BatchPage::buildUi()
{
    // The page's own rules in kPageRules come after the shared page style. The "kavuRole"
    // properties set below are what those rules select on, for example QLabel[kavuRole="status"].
    setStyleSheet(KavuPageStyleSheet(kPageRules));
    auto *page = new QVBoxLayout(this);
    // The outer layout has no margins so the caption reaches the edges; the body below brings its
    // own 8 px margins.
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    auto *heading = new QLabel(this);
    heading->setObjectName(QStringLiteral("Panel_Caption_addBatch"));
    heading->setProperty("kavuRole", QStringLiteral("pagecaption"));
    page->addWidget(heading);

    auto *body = new QWidget(this);
    body->setObjectName(QStringLiteral("Panel_dummy_addBatch_body"));
    auto *row = new QHBoxLayout(body);
    row->setContentsMargins(8, 8, 8, 8);
    row->setSpacing(8);
    // Stretch factor 1 gives the body all spare height, while the caption keeps its size hint.
    page->addWidget(body, 1);

    m_listColumn = buildListColumn();
    row->addWidget(m_listColumn);

    auto *middle = new QFrame(body);
    middle->setObjectName(QStringLiteral("Panel_dummy_addBatch_02"));
    middle->setProperty("kavuRole", QStringLiteral("group"));
    auto *middleLayout = new QVBoxLayout(middle);
    middleLayout->setContentsMargins(6, 6, 6, 6);
    m_viewer = new QTextBrowser(middle);
    m_viewer->setObjectName(QStringLiteral("HtmlViewer_addBatch"));
    // Links in the explanation open in the system browser instead of replacing the viewer's
    // content.
    m_viewer->setOpenExternalLinks(true);
    m_viewer->setFrameShape(QFrame::NoFrame);
    // The explanation sits in a narrow column: headings of moderate size, so that their words
    // fit a line even in the smallest window.
    m_viewer->document()->setDefaultStyleSheet(QStringLiteral("h1 { font-size: large; } h2 { font-size: medium; }"));
    middleLayout->addWidget(m_viewer);
    // Only the middle column gets a stretch factor, so spare width goes to the viewer. The side
    // columns are added without one, and each keeps its minimum width of 200 or 280.
    row->addWidget(middle, 1);

    m_detailColumn = buildDetailColumn();
    row->addWidget(m_detailColumn);
}

QWidget *BatchPage::buildListColumn()
{
    auto *column = new QFrame(this);
    column->setObjectName(QStringLiteral("Panel_dummy_addBatch_01"));
    column->setProperty("kavuRole", QStringLiteral("group"));
    column->setMinimumWidth(200);
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(6);

    m_input = new TWUF_WatermarkEdit(column);
    m_input->setObjectName(QStringLiteral("WUF_WatermarkEdit_BatchISBN"));
    m_input->setClearButtonEnabled(true);
    layout->addWidget(m_input);
    // Every text change, typed or scanned, goes to inputChanged.
    connect(m_input, &QLineEdit::textChanged, this, &BatchPage::inputChanged);
    m_input->installEventFilter(this); // Delete in the empty field removes the chosen list entry
    // Scanners and people end an ISBN with Enter: no need to wait for the delay then.
    connect(m_input, &QLineEdit::returnPressed, this, [this] {
        // BatchRunning is the atomic flag shared with the worker thread. While a run is active, or
        // when the field holds only blanks, Enter does nothing.
        if (!BatchRunning.load() && !m_input->text().trimmed().isEmpty())
            acceptInput();
    });

    auto *commands = new QHBoxLayout;
    commands->setSpacing(2);
    m_counter = new QLabel(column);
    m_counter->setObjectName(QStringLiteral("Panel_BatchISBN_list"));
    m_counter->setProperty("kavuRole", QStringLiteral("caption"));
    // Stretch factor 1 on the counter pushes the three tool buttons to the right end of the row.
    commands->addWidget(m_counter, 1);
    // The lambda creates an auto-raised tool button with a standard style icon, appends it to the
    // commands row to the right of the counter, and returns it so it can be kept and connected.
    auto tool = [column, commands](const char *name, QStyle::StandardPixmap icon) {
        auto *button = new QToolButton(column);
        button->setObjectName(QString::fromLatin1(name));
        button->setIcon(column->style()->standardIcon(icon));
        button->setCursor(Qt::PointingHandCursor);
        button->setAutoRaise(true);
        commands->addWidget(button);
        return button;
    };
    m_load = tool("Image_addbatch_listload", QStyle::SP_DialogOpenButton);
    m_save = tool("Image_addbatch_listsave", QStyle::SP_DialogSaveButton);
    m_clear = tool("Image_addbatch_listclear", QStyle::SP_TrashIcon);
    // The commands row has no parent until it is added here; the column's layout then owns it.
    layout->addLayout(commands);
    connect(m_load, &QToolButton::clicked, this, &BatchPage::loadClick);
    connect(m_save, &QToolButton::clicked, this, &BatchPage::saveClick);
    connect(m_clear, &QToolButton::clicked, this, [this] {
        // After the list is cleared, focus goes back to the input so scanning can continue at
        // once.
        clearList();
        focusInput();
    });

    m_list = new QListWidget(column);
    m_list->setObjectName(QStringLiteral("ListBox_BatchISBN"));
    // Single selection means at most one entry is chosen, and that is the one that Delete in the
    // empty input removes.
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    // Key events on the list also pass through the page's eventFilter.
    m_list->installEventFilter(this);
    layout->addWidget(m_list, 1);
    // itemClicked carries the item, but listClick takes no argument, so the lambda drops it.
    connect(m_list, &QListWidget::itemClicked, this, [this] { listClick(); });
    connect(m_list, &QListWidget::itemDoubleClicked, this, &BatchPage::listDoubleClick);

    m_import = new QPushButton(column);
    m_import->setObjectName(QStringLiteral("Panel_BatchISBN_AddBooksToDB"));
    m_import->setProperty("kavuRole", QStringLiteral("primary"));
    m_import->setCursor(Qt::PointingHandCursor);
    m_stop = new QPushButton(column);
    m_stop->setObjectName(QStringLiteral("Panel_BatchISBN_AddBooksToDB_Stopp"));
    m_stop->setProperty("kavuRole", QStringLiteral("stop"));
    m_stop->setCursor(Qt::PointingHandCursor);
    // Import and stop share one place in the column: setRunningState shows exactly one of the two.
    m_stop->hide();
    layout->addWidget(m_import);
    layout->addWidget(m_stop);
    connect(m_import, &QPushButton::clicked, this, &BatchPage::Panel_BatchISBN_AddBooksToDBClick);
    connect(m_stop, &QPushButton::clicked, this, &BatchPage::Panel_BatchISBN_AddBooksToDB_StoppClick);

    m_progress = new TWUF_ProgressBar(column);
    m_progress->setObjectName(QStringLiteral("WUF_ProgressBar_BatchISBN_AddBooksToDB"));
    m_progress->setFixedHeight(16);
    m_progress->setMin(0);
    // With a range of 0 to 1 at position 0 the bar is empty until a run sets the maximum to the
    // number of entries.
    m_progress->setMax(1);
    m_progress->SetPosition(0);
    layout->addWidget(m_progress);
    m_status = new QLabel(column);
    m_status->setObjectName(QStringLiteral("Label_addbatch_status"));
    m_status->setProperty("kavuRole", QStringLiteral("status"));
    m_status->setWordWrap(true);
    layout->addWidget(m_status);

    // The field is read-only; after the fetch phase, fetchFinished writes into it the query
    // address of the first list entry.
    m_queryUrl = new QLineEdit(column);
    m_queryUrl->setObjectName(QStringLiteral("Edit_AddBatch_QueryURL"));
    m_queryUrl->setReadOnly(true);
    layout->addWidget(m_queryUrl);
    return column;
}

QWidget *BatchPage::buildDetailColumn()
{
    auto *column = new QFrame(this);
    column->setObjectName(QStringLiteral("Panel_dummy_addBatch_03"));
    // The minimum width of 280 keeps the detail fields readable when the window is narrow.
    column->setMinimumWidth(280);
    auto *outer = new QVBoxLayout(column);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(6);

    m_showDetails = new TWUF_AutoSizeCheckBox(column);
    m_showDetails->setObjectName(QStringLiteral("CheckBox_addBatch_ShowDetails"));
    // The switch stays where it is; what it shows or hides is the scroll area below it.
    auto *scroll = new QScrollArea(column);
    scroll->setObjectName(QStringLiteral("ScrollBox_addbatch_details"));
    // A resizable inner widget follows the viewport's width. Together with the horizontal bar
    // turned off, the content fits the width and only ever scrolls vertically.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *inner = new QWidget(scroll);
    auto *innerLayout = new QVBoxLayout(inner);
    innerLayout->setContentsMargins(0, 0, 0, 0);
    innerLayout->setSpacing(6);
    scroll->setWidget(inner);

    auto *details = new QFrame(inner);
    details->setObjectName(QStringLiteral("Panel_dummy_addBatch_details"));
    details->setProperty("kavuRole", QStringLiteral("group"));
    auto *grid = new QGridLayout(details);
    grid->setContentsMargins(8, 6, 8, 6);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(3);
    auto *result = new QLabel(details);
    result->setObjectName(QStringLiteral("Panel_BatchISBN_Result"));
    result->setProperty("kavuRole", QStringLiteral("caption"));
    grid->addWidget(result, 0, 0, 1, 2);
    // Grid row 0 is the result caption spanning both columns, so the fields start at row 1.
    int r = 1;
    // The 12 rows match the 12 entries of kDetailSuffixes and kTakeOverSuffixes, which pair by
    // index. For example, i = 4 makes "WUF_WatermarkEdit_addbatch_ListPrice" with the box
    // "WUF_AutoSizeCheckBox_addbatch_price" beside it.
    for (int i = 0; i < 12; ++i) {
        auto *edit = new TWUF_WatermarkEdit(details);
        edit->setObjectName(
            QStringLiteral("WUF_WatermarkEdit_addbatch_%1").arg(QString::fromLatin1(kDetailSuffixes[i])));
        edit->setReadOnly(true);
        // m_detailEdits keeps the kDetailSuffixes order, so index 0 is the title field and index
        // 11 is the thumbnail field.
        m_detailEdits.append(edit);
        grid->addWidget(edit, r, 1);
        // Index 0, the title, gets no take-over box and its kTakeOverSuffixes entry is empty. Its
        // column-0 cell stays empty.
        if (i > 0) {
            auto *take = new TWUF_AutoSizeCheckBox(details);
            take->setObjectName(QStringLiteral("WUF_AutoSizeCheckBox_addbatch_%1")
                                    .arg(QString::fromLatin1(kTakeOverSuffixes[i])));
            // With an empty caption the box is just its square in column 0 beside the field.
            take->setCaption(QString());
            grid->addWidget(take, r, 0);
        }
        ++r;
    }
    m_memo = new QPlainTextEdit(details);
    m_memo->setObjectName(QStringLiteral("Memo_addbatch_description"));
    m_memo->setReadOnly(true);
    m_memo->setTabChangesFocus(true);
    m_memo->setFixedHeight(70);
    auto *takeDescription = new TWUF_AutoSizeCheckBox(details);
    takeDescription->setObjectName(QStringLiteral("WUF_AutoSizeCheckBox_addbatch_description"));
    takeDescription->setCaption(QString());
    // AlignTop keeps the box level with the first line of the 70 px memo instead of its middle.
    // The memo sits in grid row 13 and the cover in row 14.
    grid->addWidget(takeDescription, r, 0, Qt::AlignTop);
    grid->addWidget(m_memo, r++, 1);
    m_image = new QLabel(details);
    m_image->setObjectName(QStringLiteral("Image_addBatch"));
    m_image->setAlignment(Qt::AlignCenter);
    m_image->setMinimumHeight(90);
    grid->addWidget(m_image, r++, 0, 1, 2);
    // Only the field column stretches, so the column of take-over boxes stays as narrow as a box.
    grid->setColumnStretch(1, 1);
    innerLayout->addWidget(details);
    innerLayout->addWidget(buildOptionsPanel(inner));
    // The trailing stretch keeps both groups at the top when the scroll area is taller than its
    // content.
    innerLayout->addStretch(1);

    outer->addWidget(m_showDetails);
    outer->addWidget(scroll, 1);
    // The scroll area follows the box only through toggled. Connecting does not sync them, so
    // visibility changes only when the box's state later changes.
    connect(m_showDetails, &QCheckBox::toggled, scroll, &QWidget::setVisible);
    return column;
}

QWidget *BatchPage::buildOptionsPanel(QWidget *parent)
{
    auto *panel = new QFrame(parent);
    panel->setObjectName(QStringLiteral("Panel_dummy_addBatch_options"));
    panel->setProperty("kavuRole", QStringLiteral("group"));
    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(8, 6, 8, 6);
    layout->setSpacing(3);
    auto *heading = new QLabel(panel);
    heading->setObjectName(QStringLiteral("Panel_BatchISBN_options"));
    heading->setProperty("kavuRole", QStringLiteral("caption"));
    layout->addWidget(heading);

    // The lambda appends a check box with the given object name to the panel. Its return value is
    // mostly dropped, because the boxes are found again by name in the loop over kBoolSettings.
    auto check = [panel, layout](const char *name) {
        auto *box = new TWUF_AutoSizeCheckBox(panel);
        box->setObjectName(QString::fromLatin1(name));
        layout->addWidget(box);
        return box;
    };
    check("CheckBox_addBatch_CheckInvalid");
    check("CheckBox_addBatch_AddAll");
    check("CheckBox_addBatch_ClearOnInvalid");
    check("CheckBox_addBatch_ClearAlways");
    check("CheckBox_addBatch_CheckDoubles");
    check("CheckBox_addBatch_Focus");
    // The lambda builds a row with a word-wrapped label and a spin box with the given range. The
    // label is set as the spin box's buddy, so the label's shortcut moves focus to the spin box.
    // It returns the spin box.
    auto spinRow = [panel, layout](const char *labelName, const char *spinName, int minimum, int maximum) {
        auto *row = new QHBoxLayout;
        auto *label = new QLabel(panel);
        label->setObjectName(QString::fromLatin1(labelName));
        label->setWordWrap(true);
        auto *spin = new QSpinBox(panel);
        spin->setObjectName(QString::fromLatin1(spinName));
        spin->setRange(minimum, maximum);
        label->setBuddy(spin);
        row->addWidget(label, 1);
        row->addWidget(spin);
        layout->addLayout(row);
        return spin;
    };
    // m_delay keeps the ClearOnInvalid label and spin names. It runs from 500 to 20000 in steps of
    // 100.
    m_delay = spinRow("Label_addBatch_ClearOnInvalid", "SpinEdit_addBatch_ClearOnInvalid", 500, 20000);
    m_delay->setSingleStep(100);
    check("CheckBox_addBatch_RepeatRESTRequest");
    m_repeat = spinRow("Label_addBatch_RepeatRESTRequest", "SpinEdit_addBatch_RepeatRESTRequest", 1, 20);
    check("CheckBox_addBatch_PlaySound");
    auto *sounds = new QGridLayout;
    sounds->setContentsMargins(16, 0, 0, 0);
    // The radios are placed by (i - 1) / 2 and (i - 1) % 2, which puts SND1 and SND2 in row 0 and
    // SND3 and SND4 in row 1. SND5 spans row 2 and its file field spans row 3.
    for (int i = 1; i <= 4; ++i) {
        // All five radios have the panel as parent, so as auto-exclusive Qt radio buttons they
        // form one group.
        auto *radio = new TWUF_AutoSizeRadioButton(panel);
        radio->setObjectName(QStringLiteral("RadioButton_addBatch_SND%1").arg(i));
        sounds->addWidget(radio, (i - 1) / 2, (i - 1) % 2);
    }
    auto *own = new TWUF_AutoSizeRadioButton(panel);
    own->setObjectName(QStringLiteral("RadioButton_addBatch_SND5"));
    sounds->addWidget(own, 2, 0, 1, 2);
    m_soundFile = new TWUF_WatermarkEdit(panel);
    m_soundFile->setObjectName(QStringLiteral("WUF_WatermarkEdit_addBatch_SND5"));
    m_soundFile->setReadOnly(true);
    m_soundFile->setCursor(Qt::PointingHandCursor);
    // The sound file field is read-only. It shows a hand cursor, and its events reach the page's
    // eventFilter.
    m_soundFile->installEventFilter(this);
    sounds->addWidget(m_soundFile, 3, 0, 1, 2);
    layout->addLayout(sounds);

    // Every option takes effect at once and lands in the settings record.
    for (const BoolSetting &s : kBoolSettings) {
        // findChild searches the page's children recursively. It therefore also reaches the
        // take-over boxes and the show-details box built before this panel. A name with no widget
        // is skipped without notice.
        if (auto *button = findChild<QAbstractButton *>(QString::fromLatin1(s.name)))
            connect(button, &QAbstractButton::clicked, this, &BatchPage::optionChanged);
    }
    // Clicking a sound radio plays it; it is also saved through optionChanged, since the SND names
    // appear in kBoolSettings.
    for (int i = 1; i <= 5; ++i) {
        if (auto *radio = findChild<QAbstractButton *>(QStringLiteral("RadioButton_addBatch_SND%1").arg(i)))
            connect(radio, &QAbstractButton::clicked, this, &BatchPage::playSound);
    }
    // valueChanged fires on every step and keystroke, so each intermediate value is saved.
    connect(m_delay, &QSpinBox::valueChanged, this, &BatchPage::optionChanged);
    connect(m_repeat, &QSpinBox::valueChanged, this, &BatchPage::optionChanged);
    return panel;
}
