/*
 * Tests the setup page inside the full program window. Each scenario runs through
 * runInProgramWindow over a new temporary directory, reaches controls by object name and checks
 * widgets, the global SetupData record and the setup.xml file together. DialogSeam is reset and
 * made non-interactive before each test, so questions take scripted answers and messages are
 * counted; font and picture choosers are swapped in through static TSetupPage setters. The first
 * test changes each key's control, saves, empties the record, starts again, loads and compares;
 * the rest cover buttons and failures, schemes, apply-to-all, choosers, option effects, scrolling
 * and PDF passwords.
 */
#include "support/requiredchild.h"
#include "base/appstate.h"
#include "base/installconfig.h"
#include "ui/settingsbinding.h"
#include "settings/langtable.h"
#include "settings/setupkeys.h"
#include "pages/settings/colorbox.h"
#include "features/settings/setuplooks.h"
#include "pages/settings/setuppage.h"
#include "support/programstart.h"
#include "ui/dialogseam.h"
#include "ui/menustyle.h"
#include "ui/twuf_imagelabel.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDomDocument>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QToolTip>
#include <QtTest>

namespace {

// Which page shows a key's control. Pages built by other work streams may not exist yet; their keys
// are then reported, not failed.
QString ownerPage(const TSetupKey &key)
{
    // Keys are matched by their part first; only the author-filter auto-size keys go to the
    // add-author page, and every other key counts as a control of the setup page.
    if (key.part == QLatin1String("MainForm"))
        return QStringLiteral("TabSheet_books");
    if (key.part == QLatin1String("AddBook"))
        return QStringLiteral("TabSheet_addbook");
    if (key.part == QLatin1String("AddBatch"))
        return QStringLiteral("TabSheet_addbatch");
    if (key.key.startsWith(QLatin1String("WUF_AutoSizeCheckBox_AuthorFilter")))
        return QStringLiteral("TabSheet_addauthor");
    return QStringLiteral("TabSheet_setup");
}

// Compares object names without regard to case over every descendant of the window, so two
// controls whose names differ only in case are both returned and trip the one-control check in the
// round-trip test.
QList<QObject *> controlsNamed(QWidget *window, const QString &name)
{
    QList<QObject *> found;
    for (QObject *child : window->findChildren<QObject *>()) {
        if (child->objectName().compare(name, Qt::CaseInsensitive) == 0)
            found.append(child);
    }
    return found;
}

// Reads both records through the key's accessor for its type; Integer and Color share the integer
// accessor, and a type outside the switch compares as unequal.
bool sameValue(const TSetupKey &key, TSetupData &a, TSetupData &b)
{
    switch (key.type) {
    case TSetupKeyType::Boolean:
        return key.boolean(a) == key.boolean(b);
    case TSetupKeyType::Integer:
    case TSetupKeyType::Color:
        return key.integer(a) == key.integer(b);
    case TSetupKeyType::String:
        return key.text(a) == key.text(b);
    case TSetupKeyType::Font:
        return key.font(a) == key.font(b);
    }
    return false;
}

// The boolean is turned into an int to meet defaultValue; fonts are compared only with
// kavuDefaultSettingsFont, never with a default of their own key, so a font key counts as changed
// once it differs from that font.
bool isDefault(const TSetupKey &key, TSetupData &data)
{
    switch (key.type) {
    case TSetupKeyType::Boolean:
        return int(key.boolean(data)) == key.defaultValue;
    case TSetupKeyType::Integer:
    case TSetupKeyType::Color:
        return key.integer(data) == key.defaultValue;
    case TSetupKeyType::String:
        return key.text(data) == key.defaultText;
    case TSetupKeyType::Font:
        return key.font(data) == kavuDefaultSettingsFont();
    }
    return false;
}

// Puts a value other than the default into the control, as a user would.
void changeControl(const TSetupKey &key, QObject *control, int serial)
{
    // serial differs per key, so the values differ too: serial 3 gives colour 0x102033 and, for a
    // font, 12 points (9 + 3 % 7), not italic because 3 is odd.
    switch (key.type) {
    case TSetupKeyType::Boolean:
        if (auto *radio = qobject_cast<QRadioButton *>(control)) {
            // One choice per group: the last button of it (every group's default is an earlier one).
            QList<QAbstractButton *> group = radio->group() ? radio->group()->buttons() : QList<QAbstractButton *>{};
            // Radios without a button group get an empty list and stay untouched, and earlier
            // buttons of a group are not clicked, so each group gets a single click.
            if (!group.isEmpty() && group.last() == radio)
                radio->click();
        } else if (auto *button = qobject_cast<QAbstractButton *>(control)) {
            // Not a click: some boxes are disabled while another option is off.
            button->setChecked(!button->isChecked());
        }
        break;
    case TSetupKeyType::Integer:
        // Spin boxes go one step up, or back to their minimum when a step would pass the maximum:
        // value 22500 with maximum 22500 and step 250 becomes the minimum.
        if (auto *spin = qobject_cast<QSpinBox *>(control))
            spin->setValue(spin->value() + spin->singleStep() <= spin->maximum() ? spin->value() + spin->singleStep()
                                                                                  : spin->minimum());
        else if (auto *list = qobject_cast<QComboBox *>(control))
            list->setCurrentIndex(2);
        break;
    case TSetupKeyType::Color:
        if (auto *box = qobject_cast<TKavuColorBox *>(control))
            box->setColorValue(0x102030 + serial);
        break;
    case TSetupKeyType::String:
        // The text carries the serial and a non-ASCII letter, so the saved file must keep both for
        // the later comparison; string combo boxes switch between their first two entries and stay
        // as they are with fewer than two.
        if (auto *edit = qobject_cast<QLineEdit *>(control))
            edit->setText(QStringLiteral("Wert %1 ä").arg(serial));
        else if (auto *list = qobject_cast<QComboBox *>(control); list && list->count() > 1)
            list->setCurrentIndex(list->currentIndex() == 0 ? 1 : 0);
        break;
    case TSetupKeyType::Font:
        // Any widget takes the font; the colour travels in KavuFontColorProperty, since a QFont
        // holds no colour.
        if (auto *panel = qobject_cast<QWidget *>(control)) {
            QFont font(QStringLiteral("DejaVu Serif"));
            font.setPointSize(9 + serial % 7);
            font.setItalic(serial % 2 == 0);
            panel->setFont(font);
            panel->setProperty(KavuFontColorProperty, 0x0000FF + serial);
        }
        break;
    }
}

// Both are handed to InstallConfig only after the program start, by setScrambleKeys; the tests set
// them in each run before passwords are written or shown.
const QString kUserKey = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ01234");
const QString kOwnerKey = QStringLiteral("zyxwvutsrqponmlkjihgfedcba98765");

} // namespace

class TestSetupPage : public QObject
{
    Q_OBJECT
private slots:
    // The start reads the installation's configuration anew; the scramble keys are set afterwards.
    static void setScrambleKeys()
    {
        InstallConfig().ScrambleKeyUser = kUserKey;
        InstallConfig().ScrambleKeyOwner = kOwnerKey;
    }
    // Runs before each test: recorded questions and messages are dropped and dialogs answer
    // without a user, language strings are reset, a font chooser left by an earlier test is
    // removed, and a new temporary directory gives each test its own files.
    void init()
    {
        DialogSeam::reset();
        DialogSeam::setNonInteractive(true);
        ResetLangStrings();
        TSetupPage::setFontChooser({});
        m_dir.reset(new QTemporaryDir);
    }

    void everyKeyRoundTripsThroughItsControl();
    void buttonsAndTheirFailures();
    void schemes();
    void applyToAllStaysInItsGroup();
    void fontDialogCancelAndConfirm();
    void immediateEffects();
    void sectionNavigationAndWheel();
    void pdfPasswordsAndBackground();
    void screenshots();

private:
    // The setup tab is cast to TSetupPage without a check; the round-trip test verifies it is not
    // null first.
    TSetupPage *page() const { return static_cast<TSetupPage *>(m_window->page(QStringLiteral("TabSheet_setup"))); }
    template <typename T> T *child(const QString &name) const { return requiredChild<T>(m_window, name); }
    // Scenarios run inside a program started over this test's directory, with m_window passed to
    // the helper.
    void run(const std::function<void()> &scenario) { runInProgramWindow(m_dir->path(), m_window, scenario); }
    // The page's save, load and defaults buttons work on this file below the test directory.
    QString setupFile() const { return m_dir->path() + "/setup/setup.xml"; }

    std::unique_ptr<QTemporaryDir> m_dir;
    TForm1 *m_window = nullptr;
};

void TestSetupPage::everyKeyRoundTripsThroughItsControl()
{
    // saved keeps the record as written by the first run, for comparing after the second start.
    TSetupData saved;
    QStringList skipped;
    run([&] {
        QVERIFY(page());
        setScrambleKeys();
        int serial = 0;
        // serial grows only for keys with a control, so each changed control gets its own value.
        for (const TSetupKey &key : setupKeys()) {
            if (key.control.isEmpty())
                continue; // the window geometry
            const QList<QObject *> controls = controlsNamed(m_window, key.control);
            // Two controls with one name, differing only in case, would leave it unclear which one
            // the key reads.
            QVERIFY2(controls.size() <= 1, qPrintable("more than one control for " + key.key));
            if (controls.isEmpty()) {
                const QString owner = ownerPage(key);
                QWidget *ownerWidget = m_window->page(owner);
                // A page counts as built when it exists and has any child widget; a missing
                // control on a built page fails, elsewhere the key only goes into skipped.
                const bool built = ownerWidget && !ownerWidget->findChildren<QWidget *>().isEmpty();
                QVERIFY2(!built, qPrintable(key.key + " has no control on " + owner));
                skipped.append(owner + ": " + key.key);
                continue;
            }
            changeControl(key, controls.first(), ++serial);
        }
        // Saving must report success; the global record is then copied as the reference.
        QVERIFY(page()->Panel_setup_saveClick());
        saved = SetupData;
        // Every key with a control holds a changed value, except the lone add-book search radio (it
        // cannot be switched off by a click) and the language when only one is installed.
        for (const TSetupKey &key : setupKeys()) {
            // Keys without a control, or whose page was not built, are left out here as they were
            // above.
            if (key.control.isEmpty() || controlsNamed(m_window, key.control).isEmpty())
                continue;
            // Of a radio group (a button group or exclusive siblings) only the first (default) and
            // the chosen last button change: a button that lost to a later one is unchecked again.
            if (auto *radio = qobject_cast<QRadioButton *>(controlsNamed(m_window, key.control).first());
                radio && key.defaultValue == 0 && !radio->isChecked() && (radio->group() || radio->autoExclusive()))
                continue;
            // Exclusive siblings without a button group (the batch sounds) are switched by the
            // last click among them; their own page's tests check each choice.
            if (auto *radio = qobject_cast<QRadioButton *>(controlsNamed(m_window, key.control).first());
                radio && !radio->group() && radio->autoExclusive())
                continue;
            if (key.key == QLatin1String("RadioButton_SearchFilter_google") ||
                (key.key == QLatin1String("ComboBox_Setup_Language") &&
                 child<QComboBox>(key.control)->count() < 2))
                continue;
            // Every other key must now differ from its default in the saved record.
            QVERIFY2(!isDefault(key, saved), qPrintable(key.key + " did not change"));
        }
    });
    if (!skipped.isEmpty())
        qInfo("Keys whose page does not exist yet (not checked): %s", qPrintable(skipped.join(", ")));

    // The record is emptied between the two runs, so the values seen in the second run can come
    // only from the file.
    SetupData = TSetupData{};
    run([&] {
        // The passwords can only be shown once the keys are there: read the file again.
        setScrambleKeys();
        QVERIFY(page()->Panel_setup_loadClick());
        TSetupData shown = SetupData;
        // setupVCLGet is given shown and the window; the second check below compares shown with
        // saved for each key and reports a difference as a control loss.
        setupVCLGet(shown, m_window);
        for (const TSetupKey &key : setupKeys()) {
            if (key.control.isEmpty())
                continue;
            // The first check proves the file load, the second the values held by the controls.
            QVERIFY2(sameValue(key, SetupData, saved), qPrintable("record lost " + key.key));
            QVERIFY2(sameValue(key, shown, saved), qPrintable("control lost " + key.key));
        }
    });
}

void TestSetupPage::buttonsAndTheirFailures()
{
    run([&] {
        // The memo option starts checked, as the defaults below show, and the click turns it off;
        // the price alignment moves from 0 to 1.
        child<QCheckBox>("CheckBox_Setup_ShowDetailMemo")->click();
        child<QComboBox>("ComboBox_Setup_Alignment_Price")->setCurrentIndex(1);
        QVERIFY(page()->Panel_setup_saveClick());
        QVERIFY(!SetupData.Detail.CheckBox_Setup_ShowDetailMemo);

        // Defaults: controls and record at once, the file empty, the old file kept as .bak.
        QVERIFY(page()->Panel_setup_standardClick());
        QVERIFY(child<QCheckBox>("CheckBox_Setup_ShowDetailMemo")->isChecked());
        QCOMPARE(child<QComboBox>("ComboBox_Setup_Alignment_Price")->currentIndex(), 0);
        QVERIFY(SetupData.Detail.CheckBox_Setup_ShowDetailMemo);
        QFile file(setupFile());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QDomDocument document;
        QVERIFY(bool(document.setContent(&file)));
        QCOMPARE(document.documentElement().tagName(), QStringLiteral("Configuration"));
        // After the defaults the file holds only an empty Configuration root element.
        QVERIFY(document.documentElement().firstChildElement().isNull());
        QVERIFY(QFile::exists(setupFile() + ".bak"));
        QVERIFY(DialogSeam::shownMessages().isEmpty());

        // A settings file that cannot be written: the save button says so.
        QFile::remove(setupFile());
        // A directory at the file's path makes the write fail; the save returns false and shows
        // exactly one message naming the file.
        QVERIFY(QDir().mkpath(setupFile()));
        QVERIFY(!page()->Panel_setup_saveClick());
        QCOMPARE(DialogSeam::shownMessages().size(), 1);
        QVERIFY(DialogSeam::shownMessages().first().message.contains("setup.xml"));
        // The directory is removed so the next part can write the file again.
        QVERIFY(QDir(setupFile()).removeRecursively());

        // A hand-edited file with a word for a number: what comes before it is read, and it is said.
        QFile broken(setupFile());
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("<Configuration><General CheckBox_Setup_SaveonExit=\"0\" CheckBox_Setup_MauszeigerTipps=\"0\" "
                     "SpinEdit_Setup_Mauszeigertipps=\"lang\"/></Configuration>");
        broken.close();
        // Records are cleared so that the single message counted below belongs to the load.
        DialogSeam::clearRecords();
        // The load reports failure, yet the two check boxes stored before the bad number are
        // applied as off.
        QVERIFY(!page()->Panel_setup_loadClick());
        QVERIFY(!child<QCheckBox>("CheckBox_Setup_MauszeigerTipps")->isChecked());
        QVERIFY(!child<QCheckBox>("CheckBox_Setup_SaveonExit")->isChecked());
        QCOMPARE(DialogSeam::shownMessages().size(), 1);
    });
}

void TestSetupPage::schemes()
{
    run([&] {
        TKavuColorBox *head = child<TKavuColorBox>("ColorBox_Setup_MenuItemBackColorHead");
        const int before = head->colorValue();
        // Questions are asked only while this option is off, so record and check box are both
        // turned off first.
        SetupData.General.CheckBox_Setup_NoQuestions_inSetup = false;
        child<QCheckBox>("CheckBox_Setup_NoQuestions_inSetup")->setChecked(false);

        // Answered No: nothing changes, and the page says so.
        DialogSeam::setNextAnswer(QMessageBox::No);
        // Scheme 2 with the answer No: one question, one message, colours kept.
        page()->MenuSchemeClick(2);
        QCOMPARE(head->colorValue(), before);
        QCOMPARE(DialogSeam::askedQuestions().size(), 1);
        QCOMPARE(DialogSeam::shownMessages().size(), 1);
        QVERIFY(DialogSeam::shownMessages().first().message.contains("NiCHT"));

        // Red, answered Yes: all ten boxes and the record follow.
        DialogSeam::clearRecords();
        DialogSeam::setNextAnswer(QMessageBox::Yes);
        page()->MenuSchemeClick(2);
        const QList<int> red = menuSchemeColors(2);
        const QStringList boxes = menuColorBoxNames();
        // Each box in menuColorBoxNames order takes the colour at the same position of the
        // scheme's list.
        for (int i = 0; i < boxes.size(); ++i)
            QCOMPARE(child<TKavuColorBox>(boxes.at(i))->colorValue(), red.at(i));
        QCOMPARE(SetupData.Menus.ColorBox_Setup_MenuItemBackColorHead, red.at(0));
        QVERIFY(SetupData.Menus.CheckBox_Setup_MenuItemColors);
        // Applying a colour scheme turns the menu item colours on, and the page's test menu
        // becomes owner drawn.
        QVERIFY(IsMenuOwnerDrawn(page()->testMenu()));

        // System, without questions and messages: own drawing off, standard menu font; separators of
        // the platform's menus follow the separator option, other items stay visible.
        child<QCheckBox>("CheckBox_Setup_NoQuestions_inSetup")->setChecked(true);
        child<QCheckBox>("CheckBox_Setup_NoMessages_inSetup")->setChecked(true);
        DialogSeam::clearRecords();
        // The font panel is set to 15 points first; scheme 7 then puts the record's menu font to
        // Tahoma at 8 points.
        child<QLabel>("Panel_Setup_Menus_Font")->setFont(QFont("DejaVu Serif", 15));
        page()->MenuSchemeClick(7);
        QVERIFY(DialogSeam::askedQuestions().isEmpty());
        QVERIFY(DialogSeam::shownMessages().isEmpty());
        QVERIFY(!SetupData.Menus.CheckBox_Setup_MenuItemColors);
        QVERIFY(!IsMenuOwnerDrawn(page()->testMenu()));
        QCOMPARE(SetupData.Menus.Panel_Setup_Menus_Font.Name, QStringLiteral("Tahoma"));
        QCOMPARE(SetupData.Menus.Panel_Setup_Menus_Font.Size, 8);
        // The lambda returns whether any separator is visible; the check on other items sits in an
        // inner lambda because QVERIFY returns from its function, which must then return void.
        const auto separatorsVisible = [&] {
            bool any = false;
            for (QAction *item : page()->testMenu()->actions()) {
                if (item->isSeparator())
                    any = any || item->isVisible();
                else
                    [&] { QVERIFY(item->isVisible()); }();
            }
            return any;
        };
        QVERIFY(separatorsVisible());
        // With the separator option off no separator of the test menu stays visible.
        child<QCheckBox>("CheckBox_Setup_Menu_Trennlinien")->setChecked(false);
        QVERIFY(!separatorsVisible());
    });
}

void TestSetupPage::applyToAllStaysInItsGroup()
{
    run([&] {
        const TSetupColumnGroup &authors = authorColumnGroup();
        const TSetupColumnGroup &books = bookColumnGroup();
        const TSetupColumnGroup &detail = detailColumnGroup();
        // Row 6 of the author group gets 14 points and alignment 2, and its button copies both to
        // each row of that group only.
        QLabel *url = child<QLabel>(authors.panel(6));
        url->setFont(QFont("DejaVu Serif", 14));
        child<QComboBox>(authors.alignment(6))->setCurrentIndex(2);
        page()->ApplyToAllClick(child<QWidget>(authors.button(6)));
        for (int row = 0; row < authors.rows.size(); ++row) {
            QCOMPARE(child<QLabel>(authors.panel(row))->font().pointSize(), 14);
            QCOMPARE(child<QComboBox>(authors.alignment(row))->currentIndex(), 2);
            // Author captions carry a sample text after the name, size and CR LF.
            QVERIFY(child<QLabel>(authors.panel(row))->text().startsWith("DejaVu Serif [14]\r\n"));
        }
        QCOMPARE(SetupData.Authors.Panel_Setup_addauthor_Font_ID.Size, 14);
        QCOMPARE(SetupData.Authors.ComboBox_Setup_addauthor_TextAlignment_ID, 2);
        // No book panel was touched by the author apply.
        for (int row = 0; row < books.rows.size(); ++row)
            QVERIFY(child<QLabel>(books.panel(row))->font().pointSize() != 14);

        child<QLabel>(books.panel(3))->setFont(QFont("DejaVu Sans Mono", 11));
        page()->ApplyToAllClick(child<QWidget>(books.button(3)));
        for (int row = 0; row < books.rows.size(); ++row)
            QCOMPARE(child<QLabel>(books.panel(row))->font().pointSize(), 11);
        // Applying in the book group leaves the author panels at 14 points.
        QCOMPARE(child<QLabel>(authors.panel(0))->font().pointSize(), 14);

        // Detail rows: font, caption switch and colour; alignments stay.
        child<QLabel>(detail.panel(4))->setFont(QFont("DejaVu Serif", 12));
        child<QCheckBox>(detailCaptionCheckBox(4))->setChecked(true);
        child<TKavuColorBox>(detailCaptionColorBox(4))->setColorValue(0x0000FF);
        // Row 0's alignment is set before the apply from row 4; afterwards it is still 1 and row 1
        // still 0.
        child<QComboBox>(detail.alignment(0))->setCurrentIndex(1);
        page()->ApplyToAllClick(child<QWidget>(detail.button(4)));
        for (int row = 0; row < detail.rows.size(); ++row) {
            // Detail captions show name and size with no sample text.
            QCOMPARE(child<QLabel>(detail.panel(row))->text(), QStringLiteral("DejaVu Serif [12]"));
            QVERIFY(child<QCheckBox>(detailCaptionCheckBox(row))->isChecked());
            QCOMPARE(child<TKavuColorBox>(detailCaptionColorBox(row))->colorValue(), 0x0000FF);
        }
        QCOMPARE(child<QComboBox>(detail.alignment(0))->currentIndex(), 1);
        QCOMPARE(child<QComboBox>(detail.alignment(1))->currentIndex(), 0);
        // The record follows too, as the rating row's caption colour shows.
        QCOMPARE(SetupData.Detail.ColorBox_Setup_Font_Detail_Bezeichner_Rating, 0x0000FF);
    });
}

void TestSetupPage::fontDialogCancelAndConfirm()
{
    run([&] {
        QLabel *panel = child<QLabel>("Panel_Setup_Font_DataGrid_BookName");
        const QString caption = panel->text();
        const QFont font = panel->font();
        const TKavuFont stored = SetupData.FontColor.Panel_Setup_Font_DataGrid_BookName;
        // A chooser returning false acts as cancel: caption, font and record stay as before.
        TSetupPage::setFontChooser([](QWidget *, const QFont &, QFont *) { return false; });
        QTest::mouseClick(panel, Qt::LeftButton);
        QCOMPARE(panel->text(), caption);
        QCOMPARE(panel->font(), font);
        QCOMPARE(SetupData.FontColor.Panel_Setup_Font_DataGrid_BookName, stored);

        // This chooser writes its font and confirms; it stays installed for the clicks that
        // follow.
        TSetupPage::setFontChooser([](QWidget *, const QFont &, QFont *chosen) {
            *chosen = QFont("DejaVu Sans Mono", 13, QFont::Bold);
            return true;
        });
        QTest::mouseClick(panel, Qt::LeftButton);
        QVERIFY(panel->text().startsWith("DejaVu Sans Mono [13]\r\nLorem ipsum"));
        QCOMPARE(SetupData.FontColor.Panel_Setup_Font_DataGrid_BookName.Name, QStringLiteral("DejaVu Sans Mono"));
        QVERIFY(SetupData.FontColor.Panel_Setup_Font_DataGrid_BookName.Bold);
        // The colour is no part of the font dialog and stays.
        QCOMPARE(SetupData.FontColor.Panel_Setup_Font_DataGrid_BookName.Color, stored.Color);

        // Detail previews show name and size only; the menu font panel passes its colour on.
        QTest::mouseClick(child<QLabel>("Panel_Setup_Font_Detail_Price"), Qt::LeftButton);
        QCOMPARE(child<QLabel>("Panel_Setup_Font_Detail_Price")->text(), QStringLiteral("DejaVu Sans Mono [13]"));
        // Clicking the second suggestion sets the menu font to Comic Sans MS; the later click on
        // the menu font panel takes the chooser's font but keeps the suggestion's colour,
        // 10841402.
        QTest::mouseClick(child<QLabel>("Panel_Setup_Menu_Font_Suggest_2"), Qt::LeftButton);
        QCOMPARE(SetupData.Menus.Panel_Setup_Menus_Font.Name, QStringLiteral("Comic Sans MS"));
        QTest::mouseClick(child<QLabel>("Panel_Setup_Menus_Font"), Qt::LeftButton);
        QCOMPARE(SetupData.Menus.Panel_Setup_Menus_Font.Name, QStringLiteral("DejaVu Sans Mono"));
        QCOMPARE(SetupData.Menus.ColorBox_Setup_MenuItemFontColor, 10841402);
        QCOMPARE(child<QLabel>("Panel_Setup_Menus_Font")->text(), QStringLiteral("DejaVu Sans Mono [13]"));
    });
}

void TestSetupPage::immediateEffects()
{
    run([&] {
        QCheckBox *version = child<QCheckBox>("CheckBox_Setup_ShowVersionInCaption");
        QVERIFY(version->isChecked());
        // While the option is checked the title contains the version; the click leaves the bare
        // caption.
        QVERIFY(m_window->windowTitle().contains(SetupData.MainForm.aVersion));
        version->click();
        QCOMPARE(m_window->windowTitle(), SetupData.MainForm.aCaption);

        // Tool tips off: none shows; the time keeps its number.
        QSpinBox *time = child<QSpinBox>("SpinEdit_Setup_Mauszeigertipps");
        time->setValue(5000);
        QWidget *target = child<QWidget>("CheckBox_Setup_SaveonExit");
        QVERIFY(!target->toolTip().isEmpty());
        child<QCheckBox>("CheckBox_Setup_MauszeigerTipps")->setChecked(false);
        // One help event at the same point is sent twice, once with tips off and once with them
        // on.
        QHelpEvent help(QEvent::ToolTip, QPoint(2, 2), target->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(target, &help);
        QVERIFY(!QToolTip::isVisible());
        QCOMPARE(SetupData.General.SpinEdit_Setup_Mauszeigertipps, 5000);
        child<QCheckBox>("CheckBox_Setup_MauszeigerTipps")->setChecked(true);
        QApplication::sendEvent(target, &help);
        // The tip may appear only after events are processed, hence the retrying check; hiding it
        // keeps it out of later checks.
        QTRY_VERIFY(QToolTip::isVisible());
        QToolTip::hideText();

        // Hover navigation off: the section labels keep their highlight.
        child<QCheckBox>("CheckBox_Setup_HoverNavigation")->click();
        QVERIFY(!SetupData.General.CheckBox_Setup_HoverNavigation);
        QVERIFY(!child<TWUF_ImageLabel>("WUF_ImageLabel_Setup_NAV_Menus")->hoverLeaveImage());

        // Menu colours switch every menu of the window.
        QCheckBox *colours = child<QCheckBox>("CheckBox_Setup_MenuItemColors");
        QVERIFY(colours->isChecked());
        colours->click();
        // Every QMenu below the window follows the check box, in both directions.
        for (QMenu *menu : m_window->findChildren<QMenu *>())
            QVERIFY(!IsMenuOwnerDrawn(menu));
        colours->click();
        for (QMenu *menu : m_window->findChildren<QMenu *>())
            QVERIFY(IsMenuOwnerDrawn(menu));

        // Radio buttons of one group exclude each other, across the groups they do not.
        child<QRadioButton>("RadioButton_Setup_Menu_TrennlinienStil_04")->click();
        child<QRadioButton>("RadioButton_Setup_Menu_TextVertical_03")->click();
        QVERIFY(SetupData.Menus.RadioButton_Setup_Menu_TrennlinienStil_04);
        QVERIFY(!SetupData.Menus.RadioButton_Setup_Menu_TrennlinienStil_01);
        QVERIFY(SetupData.Menus.RadioButton_Setup_Menu_TextVertical_03);
        QVERIFY(SetupData.Menus.RadioButton_Setup_Menu_TextHorizontal_01);

        // Spin box ranges.
        QCOMPARE(child<QSpinBox>("SpinEdit_Setup_MessageBox_AutoHide")->minimum(), 5);
        QCOMPARE(child<QSpinBox>("SpinEdit_Setup_Menu_ItemLines_Dicke")->maximum(), 16);
        QCOMPARE(time->maximum(), 22500);
        QCOMPARE(time->singleStep(), 250);
    });
}

void TestSetupPage::sectionNavigationAndWheel()
{
    run([&] {
        // The page is shown first so the scroll area is laid out and its bar has a range.
        m_window->showPage(QStringLiteral("TabSheet_setup"));
        QScrollArea *box = page()->scrollBox();
        QScrollBar *bar = box->verticalScrollBar();
        QVERIFY(bar->maximum() > 0);
        const QStringList sections = {"Panel_dummy_setup_author", "Panel_dummy_setup_menus",
                                      "Panel_dummy_setup_detail"};
        // Positions in the page's list of image labels, matched in order with the sections above.
        const int indexes[] = {1, 5, 3};
        for (int i = 0; i < 3; ++i) {
            QTest::mouseClick(page()->findChildren<TWUF_ImageLabel *>().at(indexes[i])->SubLabel(), Qt::LeftButton);
            // Each click scrolls to 4 pixels above its section, capped at the bar's maximum: a
            // section at y 904 with maximum 700 gives 700.
            const int wanted = qMin(bar->maximum(), child<QWidget>(sections.at(i))->y() - 4);
            QCOMPARE(bar->value(), wanted);
        }

        // The wheel over a spin box scrolls the page and leaves the value alone.
        page()->scrollToSection(0);
        QSpinBox *spin = child<QSpinBox>("SpinEdit_Setup_Mauszeigertipps");
        const int value = spin->value();
        const QPoint at = spin->rect().center();
        QWheelEvent down(at, spin->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                         Qt::NoScrollPhase, false);
        QApplication::sendEvent(spin, &down);
        QCOMPARE(spin->value(), value);
        QCOMPARE(bar->value(), bar->singleStep());

        // Later showings keep the position.
        m_window->showPage(QStringLiteral("TabSheet_books"));
        m_window->showPage(QStringLiteral("TabSheet_setup"));
        QCOMPARE(bar->value(), bar->singleStep());
    });
}

void TestSetupPage::pdfPasswordsAndBackground()
{
    // The pictures live outside the program's directory: a real 40 by 60 PNG and a file with a
    // .png name but no image data.
    QTemporaryDir pictures;
    const QString picture = pictures.filePath("hintergrund.png");
    QImage image(40, 60, QImage::Format_RGB32);
    image.fill(Qt::darkRed);
    QVERIFY(image.save(picture));
    const QString notPicture = pictures.filePath("kaputt.png");
    QFile bad(notPicture);
    QVERIFY(bad.open(QIODevice::WriteOnly));
    bad.write("kein Bild");
    bad.close();

    run([&] {
        setScrambleKeys();
        QLineEdit *user = child<QLineEdit>("WUF_WatermarkEdit_Setup_PDFUserPassword");
        // The echo mode follows the text: plain while empty, hidden once there is text.
        QCOMPARE(user->echoMode(), QLineEdit::Normal);
        user->setText("geheim");
        QCOMPARE(user->echoMode(), QLineEdit::Password);
        // With the keys set, the record holds the password in a form that does not contain the
        // plain text.
        QVERIFY(!SetupData.Print.WUF_WatermarkEdit_Setup_PDFUserPassword.isEmpty());
        QVERIFY(!SetupData.Print.WUF_WatermarkEdit_Setup_PDFUserPassword.contains("geheim"));
        QLabel *eye = child<QLabel>("Image_Setup_PDFUserPassword");
        // Pressing the eye image shows the text, releasing it hides the text again.
        QTest::mousePress(eye, Qt::LeftButton);
        QCOMPARE(user->echoMode(), QLineEdit::Normal);
        QTest::mouseRelease(eye, Qt::LeftButton);
        QCOMPARE(user->echoMode(), QLineEdit::Password);
        user->clear();
        QCOMPARE(user->echoMode(), QLineEdit::Normal);

        QLabel *preview = child<QLabel>("Image_Setup_PDFExport_Background");
        const QImage standard = preview->pixmap().toImage();
        // A file that cannot be read as a picture yields one message and leaves the record empty.
        TSetupPage::setPictureChooser([&](QWidget *) { return notPicture; });
        QTest::mouseClick(child<QWidget>("Panel_Setup_PDFExport_BackgroundChoose"), Qt::LeftButton);
        QCOMPARE(DialogSeam::shownMessages().size(), 1);
        QVERIFY(SetupData.Print.WUF_WatermarkEdit_Setup_PDFExport_BackgroundChoose.isEmpty());

        TSetupPage::setPictureChooser([&](QWidget *) { return picture; });
        QTest::mouseClick(child<QWidget>("Panel_Setup_PDFExport_BackgroundChoose"), Qt::LeftButton);
        QCOMPARE(SetupData.Print.WUF_WatermarkEdit_Setup_PDFExport_BackgroundChoose, picture);
        // A valid picture is stored by path and changes the preview; clearing restores the
        // standard preview.
        QVERIFY(preview->pixmap().toImage() != standard);
        QTest::mouseClick(child<QWidget>("Panel_Setup_PDFExport_BackgroundClear"), Qt::LeftButton);
        QVERIFY(SetupData.Print.WUF_WatermarkEdit_Setup_PDFExport_BackgroundChoose.isEmpty());
        QCOMPARE(preview->pixmap().toImage(), standard);
        // The picture chooser is static and init does not reset it, so it is cleared here.
        TSetupPage::setPictureChooser({});
    });
}

void TestSetupPage::screenshots()
{
    const QString dir = qEnvironmentVariable("KAVU_SCREENSHOT_DIR");
    // Screenshots are taken only when KAVU_SCREENSHOT_DIR names a folder.
    if (dir.isEmpty())
        QSKIP("KAVU_SCREENSHOT_DIR not set");
    run([&] {
        m_window->showPage(QStringLiteral("TabSheet_setup"));
        // For each of two window sizes, each of six sections is scrolled to and saved as
        // setup_<width>_<section>.png; the waits give layout and scrolling time to settle.
        for (const QSize size : {QSize(1280, 800), QSize(840, 600)}) {
            m_window->resize(size);
            QTest::qWait(300);
            for (int section = 0; section < 6; ++section) {
                page()->scrollToSection(section);
                QTest::qWait(30);
                QVERIFY(m_window->grab().save(QStringLiteral("%1/setup_%2_%3.png").arg(dir).arg(size.width()).arg(section)));
            }
        }
    });
}

// Creates the application object and runs every test slot of TestSetupPage.
QTEST_MAIN(TestSetupPage)
#include "test_setup_page.moc"
