#pragma once

#include "base/kavufont.h"
#include "ui/kavupage.h"

#include <QPointer>
#include <functional>

class QButtonGroup;
class QGridLayout;
class QLabel;
class QLineEdit;
class QMenu;
class QScrollArea;
class QVBoxLayout;
class TWUF_ImageLabel;

// The setup page: one scroll box with six sections (general, author grid, book grid, detail panel,
// printing, menus) reached from the section labels beside it, and the load, defaults and save
// buttons. Every option control bears the name of its settings key, so the settings copy finds it;
// a change of any of them copies all controls into SetupData, and the options that take effect at
// once are applied from there.
class TSetupPage : public TKavuPage
{
    Q_OBJECT
public:
    explicit TSetupPage(TKavuPageHost *form);

    void formCreate() override;
    void pageShow() override;
    QList<TCaptionRow> captionRows() const override;

    // The shared change handler: all controls into SetupData, except during start-up and while the
    // page itself puts the record into the controls.
    void Setup_Click();

    // The three buttons. Each returns whether the file routines succeeded; a failure is shown.
    bool Panel_setup_loadClick();
    bool Panel_setup_standardClick();
    bool Panel_setup_saveClick();

    // Scrolls so that section index (0 general ... 5 menus) starts 4 pixels below the top.
    void scrollToSection(int index);
    QScrollArea *scrollBox() const { return m_scroll; }

    // A font preview panel was clicked: font dialog, then panel, caption and record.
    void FontPanelClick(QWidget *panel);
    // "Für alle übernehmen" of any of the three column groups.
    void ApplyToAllClick(QWidget *button);
    void MenuFontClick();
    void MenuFontSuggestionClick(int index);
    // Scheme 0 to 7 of the eight scheme labels.
    void MenuSchemeClick(int scheme);
    QMenu *testMenu() const { return m_testMenu; }
    void showTestMenu(const QPoint &globalPos);

    // Asks for a font; false when the user cancelled. Tests replace it.
    using FontChooser = std::function<bool(QWidget *parent, const QFont &initial, QFont *chosen)>;
    static void setFontChooser(FontChooser chooser);
    // Picks the PDF background picture; empty means cancelled. Tests replace it.
    using PictureChooser = std::function<QString(QWidget *parent)>;
    static void setPictureChooser(PictureChooser chooser);
    // The sample text of the grid font previews (the frame's filler text).
    static void setSampleTextSource(std::function<QString()> source);

signals:
    // Options whose effect belongs to the window: its title, the navigation look, the language.
    void windowTitleOptionChanged();
    void navigationLookOptionChanged();
    void languageChosen();
    void languageApplyRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Sections, each in a file of its own.
    QWidget *buildGeneralSection();
    QWidget *buildAuthorSection();
    QWidget *buildBookSection();
    QWidget *buildDetailSection();
    QWidget *buildPrintSection();
    QWidget *buildMenuSection();

    // Helpers shared by the section builders.
    // A section panel with its heading.
    QWidget *newSection(const QString &name, const QString &heading, QVBoxLayout **layout);
    // Check boxes in rows of the given number of columns; *grid receives the grid for more controls.
    QWidget *newCheckGrid(QWidget *parent, const QStringList &names, int columns, QGridLayout **grid = nullptr);
    QLabel *newHeading(QWidget *parent, const QString &name);
    QWidget *newOptionGrid(QWidget *parent, QGridLayout **grid);
    // Names a control and reports its changes to the page's one change handler.
    template <typename Control, typename Signal> Control *tracked(Control *control, const QString &name, Signal changed)
    {
        control->setObjectName(name);
        connect(control, changed, this, [this, control] { onChanged(control); });
        return control;
    }
    class QCheckBox *newCheckBox(QWidget *parent, const QString &name, bool autoSize = false);
    class QRadioButton *newRadioButton(QWidget *parent, const QString &name, QButtonGroup *group);
    class QSpinBox *newSpinBox(QWidget *parent, const QString &name, int minimum, int maximum, int step = 1);
    class TKavuColorBox *newColorBox(QWidget *parent, const QString &name);
    class QComboBox *newAlignmentBox(QWidget *parent, const QString &name);
    QLabel *newLabel(QWidget *parent, const QString &name);
    // A caption and its control on one line, left-aligned.
    QWidget *newLabelledLine(QWidget *parent, const QString &labelName, QWidget *control);
    QLabel *newFontPanel(QWidget *parent, const QString &name);
    QWidget *newButton(QWidget *parent, const QString &name);
    QWidget *buildGridSection(const QString &name, const QString &heading, const QStringList &checks,
                              const QString &labelPrefix, const QString &colourPrefix,
                              const struct TSetupColumnGroup &group);
    void addColourPair(QWidget *parent, QGridLayout *grid, int row, const QString &labelPrefix,
                       const QString &colourPrefix);
    void buildColumnRows(QWidget *parent, QGridLayout *grid, int firstRow, const struct TSetupColumnGroup &group,
                         bool detail);

    void onChanged(QObject *control);
    void applyToolTipOption();
    void applyDetailOptions(bool layout);
    void applyMenuItemColors();
    void refreshFontCaption(QWidget *panel);
    void updatePasswordMask(QLineEdit *edit);
    void updateBackgroundPreview();
    void chooseBackground();
    void clearBackground();
    void putRecordIntoControls();
    void reportFileFailure(const QString &what);
    QMenu *buildTestMenu();

    QScrollArea *m_scroll = nullptr;
    QList<QWidget *> m_sections;
    QList<TWUF_ImageLabel *> m_sectionLabels;
    QList<TWUF_ImageLabel *> m_schemeLabels;
    QLabel *m_backgroundPreview = nullptr;
    QMenu *m_testMenu = nullptr;
    bool m_applying = false;
};

// The picture the PDF background preview shows when no file is chosen.
QPixmap defaultPdfBackgroundPicture();
