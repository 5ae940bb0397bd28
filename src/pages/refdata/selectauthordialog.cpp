/*
 * Lets the user link an author, either by picking one from a list of authors that match the search
 * names or by typing a new author's fields. Two radio buttons switch a stacked widget between the
 * grid and the edit panel. Each show that the program makes, rather than the system, switches back
 * to list mode, rebuilds the grid header and reloads the matching rows. OK fills m_result and
 * m_createNew for the caller, while Cancel, reject or an empty choice end with the cancel result.
 * One instance is handed out through SharedDialog.
 */
#include "pages/refdata/selectauthordialog.h"

#include "features/catalogue/authorservice.h"
#include "db/database.h"
#include "ui/captionapply.h"
#include "ui/dialogcaptionbar.h"
#include "settings/langtable.h"
#include "ui/formutils.h"
#include "ui/twuf_autosizeradiobutton.h"
#include "ui/twuf_stringgrid.h"
#include "ui/twuf_watermarkedit.h"

#include <QButtonGroup>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPointer>
#include <QPushButton>
#include <QShowEvent>
#include <QSqlQuery>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// This one pointer is shared by instance() and createSelectAuthorDialog(), and both hand it to
// SharedDialog.
QPointer<TForm_SelectAuthor> s_instance;

// Columns of the list that carry author fields; the eighth (remarks) stays empty.
constexpr int kListedFields = 7;

// The order matters: edit 0 is the last name that OK requires, and the edits' order becomes the
// order of m_result after its leading empty entry.
const char *const kEditNames[] = {
    "WUF_WatermarkEdit_selectauthor_lastname",  "WUF_WatermarkEdit_selectauthor_firstname",
    "WUF_WatermarkEdit_selectauthor_birthdate", "WUF_WatermarkEdit_selectauthor_birthplace",
    "WUF_WatermarkEdit_selectauthor_deathdate", "WUF_WatermarkEdit_selectauthor_url",
};

} // namespace

TForm_SelectAuthor::TForm_SelectAuthor(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("Form_SelectAuthor"));
    setModal(true);
    resize(900, 420);

    const TDialogFrame frame = BuildDialogFrame(this, QStringLiteral("Panel_Dummy_selectAuthor_Main"), QStringLiteral("Panel_selectAuthor_Caption"));
    QFrame *main = frame.main;
    QVBoxLayout *layout = frame.layout;
    m_caption = frame.caption;

    auto *body = new QWidget(main);
    auto *bodyLayout = new QVBoxLayout(body);
    bodyLayout->setContentsMargins(14, 10, 14, 6);
    bodyLayout->setSpacing(8);
    auto *radios = new QHBoxLayout;
    radios->setSpacing(24);
    m_selectRadio = new TWUF_AutoSizeRadioButton(body);
    m_selectRadio->setObjectName(QStringLiteral("WUF_AutoSizeRadioButton_AuthorSelect"));
    m_createRadio = new TWUF_AutoSizeRadioButton(body);
    m_createRadio->setObjectName(QStringLiteral("WUF_AutoSizeRadioButton_AuthorCreate"));
    auto *group = new QButtonGroup(this);
    group->addButton(m_selectRadio);
    group->addButton(m_createRadio);
    radios->addWidget(m_selectRadio);
    radios->addWidget(m_createRadio);
    radios->addStretch(1);
    bodyLayout->addLayout(radios);
    connect(m_selectRadio, &QAbstractButton::clicked, this,
            &TForm_SelectAuthor::WUF_AutoSizeRadioButton_Author_Click);
    connect(m_createRadio, &QAbstractButton::clicked, this,
            &TForm_SelectAuthor::WUF_AutoSizeRadioButton_Author_Click);

    m_modes = new QStackedWidget(body);
    m_grid = new TWUF_StringGrid(m_modes);
    m_grid->setObjectName(QStringLiteral("WUF_StringGrid_SelectAuthor"));
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setFixedCols(0);
    m_grid->setFixedRows(1);
    m_grid->horizontalHeader()->setStretchLastSection(true);
    m_modes->addWidget(m_grid);
    // The second argument is used as the row. Rows below fixedRows, that is the header row 0, are
    // ignored, so a double click on a title does not choose.
    connect(m_grid, &TWUF_StringGrid::cellDoubleClicked, this, [this](int, int row) {
        if (row >= m_grid->fixedRows())
            Panel_selectAuthor_OKClick();
    });

    m_editPanel = new QWidget(m_modes);
    auto *edits = new QGridLayout(m_editPanel);
    edits->setContentsMargins(0, 8, 0, 0);
    edits->setHorizontalSpacing(12);
    edits->setVerticalSpacing(10);
    // Names side by side, the two dates side by side, then birth place and web address.
    static constexpr int place[6][2] = {{0, 0}, {0, 1}, {1, 0}, {2, 0}, {1, 1}, {2, 1}};
    for (int i = 0; i < 6; ++i) {
        auto *edit = new TWUF_WatermarkEdit(m_editPanel);
        edit->setObjectName(QLatin1String(kEditNames[i]));
        edit->setMaxLength(255);
        edit->setMinimumHeight(30);
        m_edits << edit;
        edits->addWidget(edit, place[i][0], place[i][1]);
    }
    // The stretch on the empty row 3 keeps the edits packed at the top of the panel.
    edits->setRowStretch(3, 1);
    m_modes->addWidget(m_editPanel);
    bodyLayout->addWidget(m_modes, 1);
    layout->addWidget(body, 1);

    auto *buttons = new QFrame(main);
    buttons->setObjectName(QStringLiteral("Panel_Dummy_selectAuthor_Buttons"));
    const TDialogButtons row = AddDialogButtonRow(buttons, QStringLiteral("Panel_selectAuthor_OK"),
                                                  QStringLiteral("Panel_selectAuthor_Cancel"));
    auto *ok = row.ok;
    auto *cancel = row.cancel;
    layout->addWidget(buttons);
    connect(ok, &QPushButton::clicked, this, &TForm_SelectAuthor::Panel_selectAuthor_OKClick);
    connect(cancel, &QPushButton::clicked, this, &TForm_SelectAuthor::Panel_selectAuthor_CancelClick);

    // Captions, hints and watermarks are applied only after every widget has its object name.
    applyCaptionRows(this, captionRows());
    ClearDummyPanels(this);
}

TForm_SelectAuthor *TForm_SelectAuthor::instance()
{
    return SharedDialog(s_instance, MainForm());
}

QList<TCaptionRow> TForm_SelectAuthor::captionRows()
{
    return {
        captionRow("Panel_selectAuthor_Caption", "Caption", "Autor bearbeiten"),
        captionRow("WUF_AutoSizeRadioButton_AuthorSelect", "Caption", "Autor aus der Liste nutzen"),
        captionRow("WUF_AutoSizeRadioButton_AuthorSelect", "Hint",
                   "Einen der gefundenen Autoren mit dem Buch verbinden"),
        captionRow("WUF_AutoSizeRadioButton_AuthorCreate", "Caption", "Neuen Autor erstellen"),
        captionRow("WUF_AutoSizeRadioButton_AuthorCreate", "Hint",
                   "Einen neuen Autor anlegen und mit dem Buch verbinden"),
        captionRow("WUF_StringGrid_SelectAuthor", "Hint", "Autoren, deren Name zur Eingabe passt"),
        captionRow("WUF_WatermarkEdit_selectauthor_lastname", "Watermark", "Autor: Nachname"),
        captionRow("WUF_WatermarkEdit_selectauthor_firstname", "Watermark", "Autor: Vorname"),
        captionRow("WUF_WatermarkEdit_selectauthor_birthdate", "Watermark", "Autor: Geburtstag"),
        captionRow("WUF_WatermarkEdit_selectauthor_birthplace", "Watermark", "Autor: Geburtsort"),
        captionRow("WUF_WatermarkEdit_selectauthor_deathdate", "Watermark", "Autor: Todesdatum"),
        captionRow("WUF_WatermarkEdit_selectauthor_url", "Watermark", "Autor: Internetseite"),
        captionRow("Panel_selectAuthor_OK", "Caption", "Auswählen"),
        captionRow("Panel_selectAuthor_OK", "Hint", "Den gewählten oder den neuen Autor übernehmen"),
        captionRow("Panel_selectAuthor_Cancel", "Caption", "Abbrechen"),
        captionRow("Panel_selectAuthor_Cancel", "Hint", "Die Verbindung zum Autor bleibt, wie sie ist"),
    };
}

void TForm_SelectAuthor::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous shows, which come from the window system, keep the dialog as it was. Only the
    // program's own show resets it.
    if (event->spontaneous())
        return;
    MoveIntoWorkArea(this);
    DressDialogControls(this);
    // setChecked emits no clicked signal, so the panel switch is made by hand, and only when list
    // mode was not already on.
    const bool wasSelect = m_selectRadio->isChecked();
    m_selectRadio->setChecked(true);
    if (!wasSelect)
        WUF_AutoSizeRadioButton_Author_Click();
    Prepare_StringGrid();
    ReadAuthors_in_StringGrid();
    m_grid->setFocus();
}

void TForm_SelectAuthor::Prepare_StringGrid()
{
    const TTable_Construct &authors = MyABS_Tables.atable_construct[KT_Authors];
    // The grid shrinks to the header and one row, and that row's cells are cleared for the old
    // column count. A search with no hits then shows an empty row instead of the previous results.
    m_grid->setRowCount(m_grid->fixedRows() + 1);
    for (int col = 0; col < m_grid->GetColCount(); ++col)
        m_grid->setCells(col, 1, QString());
    // Column 0 gets 45 pixels. Other widths are clamped to 100 to 120, so a registry width of 200
    // gives 120 and 80 gives 100.
    m_grid->setColCount(int(authors.FieldNames.size()));
    for (int col = 0; col < authors.FieldNames_Caption.size(); ++col) {
        m_grid->setCells(col, 0, GetLangString(authors.FieldNames_Caption.at(col)));
        // Narrower than on the authors page, so all eight columns fit without scrolling; the last
        // one stretches over what is left.
        if (col < authors.FieldNames_Caption_Width.size())
            m_grid->setColWidths(col,
                                 col == 0 ? 45 : qBound(100, authors.FieldNames_Caption_Width.at(col), 120));
    }
}

void TForm_SelectAuthor::ReadAuthors_in_StringGrid()
{
    // Without a database, the grid keeps only the cleared row.
    if (!DatabaseIsOpen())
        return;
    // Results fill rows from 1, below the header, and each author adds one row. At most
    // kListedFields columns are requested, so the remarks column stays empty.
    int row = 1;
    for (const QVariantList &author : FindAuthorRowsLike(m_searchLast, m_searchFirst, kListedFields)) {
        m_grid->setRowCount(row + 1);
        for (int col = 0; col < author.size(); ++col)
            m_grid->setCells(col, row, author.at(col).toString());
        ++row;
    }
    // Row 1 is selected even when it is the cleared empty row.
    m_grid->setRow(1);
}

void TForm_SelectAuthor::WUF_AutoSizeRadioButton_Author_Click()
{
    const bool listMode = m_selectRadio->isChecked();
    m_modes->setCurrentWidget(listMode ? static_cast<QWidget *>(m_grid) : m_editPanel);
    if (!listMode && !m_edits.isEmpty())
        m_edits.first()->setFocus();
}

void TForm_SelectAuthor::Panel_selectAuthor_OKClick()
{
    m_createNew = false;
    if (m_selectRadio->isChecked()) {
        const int row = m_grid->Row();
        // A row of 0 or less, meaning the header or no choice, ends the dialog as cancelled.
        if (row <= 0) {
            done(kModalResultCancel);
            return;
        }
        m_result.clear();
        // Only the seven listed columns are copied, not the remarks column.
        for (int col = 0; col < kListedFields; ++col)
            m_result << m_grid->Cells(col, row);
        done(kModalResultOK);
        return;
    }
    const QString lastName = m_edits.at(0)->text().trimmed();
    // Without a last name nothing is created, and the dialog ends as cancelled.
    if (lastName.isEmpty()) {
        done(kModalResultCancel);
        return;
    }
    m_createNew = true;
    // The empty leading entry stands where the list's first column stands, so both results have
    // seven entries: one empty string plus six trimmed edits.
    m_result = QStringList{QString()};
    for (TWUF_WatermarkEdit *edit : m_edits)
        m_result << edit->text().trimmed();
    done(kModalResultOK);
}

void TForm_SelectAuthor::Panel_selectAuthor_CancelClick()
{
    done(kModalResultCancel);
}

// Escape and window closing go through reject, so they give the same cancel result as the Cancel
// button.
void TForm_SelectAuthor::reject()
{
    done(kModalResultCancel);
}

// Returns the shared instance under the given parent rather than building a new dialog each time.
QDialog *createSelectAuthorDialog(QWidget *parent)
{
    return SharedDialog(s_instance, parent);
}
