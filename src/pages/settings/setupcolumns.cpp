// The three appearance sections of the setup page with column rows: author grid, book grid and
// detail panel.
#include "pages/settings/colorbox.h"
#include "features/settings/setuplooks.h"
#include "pages/settings/setuppage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// Builds one set of controls for each entry in group.rows (nothing when it is empty): a font
// preview, an alignment caption with its combo box, and an apply-to-all button. Grid rows begin at
// firstRow. Without detail, each entry takes one grid row. With detail, each entry takes two grid
// rows, and the second row adds a caption check box, its label and a colour box.
void TSetupPage::buildColumnRows(QWidget *parent, QGridLayout *grid, int firstRow,
                                 const TSetupColumnGroup &group, bool detail)
{
    for (int row = 0; row < group.rows.size(); ++row) {
        QLabel *panel = newFontPanel(parent, group.panel(row));
        QLabel *alignmentCaption = newLabel(parent, group.label(row));
        QComboBox *alignment = newAlignmentBox(parent, group.alignment(row));
        alignmentCaption->setBuddy(alignment);
        QWidget *button = newButton(parent, group.button(row));
        // The lambda captures the button itself, so ApplyToAllClick learns which row's button was
        // pressed. With this page as the context object, the connection ends when the page is
        // destroyed.
        connect(static_cast<QPushButton *>(button), &QPushButton::clicked, this,
                [this, button] { ApplyToAllClick(button); });
        // Author and book grids put the four widgets in columns 0 to 3 of a single row and skip
        // the detail extras below.
        if (!detail) {
            const int at = firstRow + row;
            grid->addWidget(panel, at, 0);
            grid->addWidget(alignmentCaption, at, 1);
            grid->addWidget(alignment, at, 2);
            grid->addWidget(button, at, 3);
            continue;
        }
        // Detail rows carry a caption switch and colour too: two lines each. The button stands
        // beside the font preview, so that the second line fits the smallest window.
        const int at = firstRow + 2 * row;
        auto *previewLine = new QHBoxLayout;
        previewLine->setSpacing(6);
        previewLine->addWidget(panel, 1);
        previewLine->addWidget(button);
        // The preview line spans all six columns (0 to 5). Its stretch factor of 1 gives the font
        // panel whatever width the button leaves.
        grid->addLayout(previewLine, at, 0, 1, 6);
        grid->addWidget(alignmentCaption, at + 1, 0, Qt::AlignRight);
        grid->addWidget(alignment, at + 1, 1);
        QCheckBox *captionOn = newCheckBox(parent, detailCaptionCheckBox(row), true);
        captionOn->setMinimumWidth(captionOn->sizeHint().height() + 4); // the mark alone, no caption
        // The label's object name is the fixed prefix followed by this row's entry in group.rows,
        // so each detail row gets a distinct name.
        QLabel *captionLabel =
            newLabel(parent, QStringLiteral("Label_Setup_Font_Detail_Bezeichner_") + group.rows.at(row));
        captionLabel->setBuddy(captionOn);
        // The check box is right-aligned in column 2 so that it sits against its label in column
        // 3. That label is the check box's buddy.
        grid->addWidget(captionOn, at + 1, 2, Qt::AlignRight);
        grid->addWidget(captionLabel, at + 1, 3);
        grid->addWidget(newColorBox(parent, detailCaptionColorBox(row)), at + 1, 4);
        // Gives the control line a fixed minimum height of 30 whatever its widgets ask for.
        grid->setRowMinimumHeight(at + 1, 30);
    }
}

// Adds two labelled colour boxes to one grid row, in columns 0 and 1. Their object names are the
// prefixes with "A" and "B" appended, so a colour prefix P yields boxes PA and PB. The caller
// chooses the row, which must be free in that grid.
void TSetupPage::addColourPair(QWidget *parent, QGridLayout *grid, int row, const QString &labelPrefix,
                               const QString &colourPrefix)
{
    for (int i = 0; i < 2; ++i) {
        const QString suffix = i == 0 ? QStringLiteral("A") : QStringLiteral("B");
        grid->addWidget(
            newLabelledLine(parent, labelPrefix + suffix, newColorBox(parent, colourPrefix + suffix)), row,
            i);
    }
}

// The author and the book grid sections: options, the two row colours, then the column rows.
QWidget *TSetupPage::buildGridSection(const QString &name, const QString &heading, const QStringList &checks,
                                      const QString &labelPrefix, const QString &colourPrefix,
                                      const TSetupColumnGroup &group)
{
    QVBoxLayout *layout = nullptr;
    QWidget *section = newSection(name, heading, &layout);
    QGridLayout *grid = nullptr;
    QWidget *options = newCheckGrid(section, checks, 2, &grid);
    // The pair goes into the same grid that newCheckGrid filled, at row 2. This must happen before
    // grid is reused on the next lines.
    addColourPair(options, grid, 2, labelPrefix, colourPrefix);
    layout->addWidget(options);

    // newOptionGrid overwrites grid with the layout of the new rows widget. From here on, grid no
    // longer refers to the options grid.
    QWidget *rows = newOptionGrid(section, &grid);
    buildColumnRows(rows, grid, 0, group, false);
    // In these sections column 0 holds the font previews, so they take the spare width.
    grid->setColumnStretch(0, 1);
    layout->addWidget(rows);
    return section;
}

// Uses four option check boxes. The book section uses three, with its own colour prefixes and
// column group.
QWidget *TSetupPage::buildAuthorSection()
{
    return buildGridSection(
        QStringLiteral("Panel_dummy_setup_author"), QStringLiteral("Label_Setup_Heading_Author"),
        {"CheckBox_Setup_addauthor_clearfields", "CheckBox_Setup_addauthor_AutoSizeWidth",
         "CheckBox_Setup_addauthor_DrawColor", "Checkbox_Setup_addauthor_EigenerFont"},
        QStringLiteral("Label_Setup_addauthor_DataGridBackGround"),
        QStringLiteral("ColorBox_Setup_addauthor_DataGridBackGround"), authorColumnGroup());
}

QWidget *TSetupPage::buildBookSection()
{
    return buildGridSection(
        QStringLiteral("Panel_dummy_setup_fontandcolor"), QStringLiteral("Label_Setup_Heading_FontAndColor"),
        {"CheckBox_Setup_AutoSizeWidth", "CheckBox_Setup_DrawColor", "CheckBox_DBGrid_Kavu_EigenerFont"},
        QStringLiteral("Label_Setup_DataGridBackGround"), QStringLiteral("ColorBox_Setup_DataGridBackGround"),
        bookColumnGroup());
}

QWidget *TSetupPage::buildDetailSection()
{
    QVBoxLayout *layout = nullptr;
    QWidget *section = newSection(QStringLiteral("Panel_dummy_setup_detail"),
                                  QStringLiteral("Label_Setup_Heading_Detail"), &layout);

    QGridLayout *grid = nullptr;
    // Five check boxes in two columns. The text background colour pair goes into row 3 of the same
    // grid.
    QWidget *parts = newCheckGrid(section,
                                  {"CheckBox_Setup_ShowDetailText", "CheckBox_Setup_ShowDetailImage",
                                   "CheckBox_Setup_ShowDetailRating", "CheckBox_Setup_ShowDetailMemo",
                                   "CheckBox_Setup_Details_Font"},
                                  2, &grid);
    addColourPair(parts, grid, 3, QStringLiteral("Label_Setup_Detail_TextBackGround"),
                  QStringLiteral("ColorBox_Setup_Detail_TextBackGround"));
    layout->addWidget(parts);

    layout->addWidget(newHeading(section, QStringLiteral("Label_Setup_Heading_DetailLines")));
    // Builds fifteen check box names by prefixing each field name. For example, "ID" becomes
    // "CheckBox_Setup_ShowDetailText_ID".
    QStringList lineChecks;
    for (const char *line :
         {"ID", "book_name", "book_publishdate", "book_price", "book_author", "book_publisher",
          "book_borrow_to", "book_borrow_date", "book_isbn10", "book_isbn13", "book_description",
          "book_thumbnail", "book_regal", "book_regalfach", "book_rating"})
        lineChecks.append(QStringLiteral("CheckBox_Setup_ShowDetailText_") + QString::fromLatin1(line));
    // Three columns. No grid pointer is needed, because nothing else is added to this grid.
    QWidget *lines = newCheckGrid(section, lineChecks, 3);
    layout->addWidget(lines);

    // The tighter spacing set next applies only to the detail rows' grid.
    QWidget *rows = newOptionGrid(section, &grid);
    grid->setVerticalSpacing(2);
    grid->setHorizontalSpacing(6);
    // Detail mode gives each entry two grid rows, starting at row 0.
    buildColumnRows(rows, grid, 0, detailColumnGroup(), true);
    // In detail mode column 4 holds the colour boxes. Stretching it keeps columns 0 to 3 at their
    // natural widths. The previews still span the full width through their six-column line.
    grid->setColumnStretch(4, 1);
    layout->addWidget(rows);
    return section;
}
