/*
 * Checks shared program state from three sides. resetForTest on the single KavuState must restore
 * settings, startup and debug flags, and lookup switches, and must close an open catalogue, which
 * can then be opened again. The clock test runs rows of scale, input and expected milliseconds
 * through KavuClock. The result text test reads a failure in the program's default language and
 * again after its text is replaced. Each test restores what it changed (scale 1.0,
 * ResetProgramTexts, CloseDatabase), so rows and later tests start from defaults.
 */
#include "base/appstate.h"
#include "base/kavuclock.h"
#include "db/database.h"
#include "lookup/lookupflags.h"
#include "settings/langtable.h"
#include "settings/programtexts.h"
#include "settings/resulttext.h"

#include <QTemporaryDir>
#include <QtTest>

// The one state object returns to its start values, the clock seam scales durations, and a core
// result reads in the program's language.
class TestBaseState : public QObject
{
    Q_OBJECT
private slots:
    void resetRestoresEveryPart()
    {
        QTemporaryDir dir;
        // A real catalogue is opened so the reset has something to close.
        QVERIFY(OpenDatabase(dir.path()) && OpenTables());
        SetupData.MainForm.aCaption = QStringLiteral("changed");
        SetupData.General.CheckBox_Setup_LessQuestions = true;
        StartupRunning = false;
        DebugMode = true;
        LookupStop = true;
        LookupBusy = true;

        // One call restores every value checked below, including globals that are not part of
        // SetupData.
        KavuState::instance().resetForTest();

        QVERIFY(SetupData.MainForm.aCaption.isEmpty());
        QVERIFY(!SetupData.General.CheckBox_Setup_LessQuestions);
        QVERIFY(StartupRunning);
        QVERIFY(!DebugMode);
        QVERIFY(!LookupStop && !LookupBusy);
        // The catalogue registered its own reset: it is closed, and can be opened again.
        QVERIFY(!DatabaseIsOpen());
        QVERIFY(OpenDatabase(dir.path()) && OpenTables());
        CloseDatabase();
    }

    void clockScalesDurations_data()
    {
        QTest::addColumn<double>("scale");
        QTest::addColumn<int>("milliseconds");
        QTest::addColumn<int>("expected");
        QTest::addColumn<bool>("animations");
        QTest::newRow("program") << 1.0 << 20 << 20 << true;
        QTest::newRow("tests") << 0.0 << 20 << 0 << false;
        // 2.5 × 20 = 50 milliseconds; animations stay on for both positive scales in these rows.
        QTest::newRow("slow motion") << 2.5 << 20 << 50 << true;
        // A negative scale acts like zero: the duration becomes 0 and animations are off.
        QTest::newRow("negative is none") << -1.0 << 20 << 0 << false;
    }
    void clockScalesDurations()
    {
        QFETCH(double, scale);
        QFETCH(int, milliseconds);
        QFETCH(int, expected);
        QFETCH(bool, animations);
        KavuClock::setAnimationScale(scale);
        QCOMPARE(KavuClock::scaled(milliseconds), expected);
        QCOMPARE(KavuClock::animationsOn(), animations);
        // Put back so the next row and other tests run at the program's normal scale.
        KavuClock::setAnimationScale(1.0);
    }

    void resultTextFollowsLanguage()
    {
        // A success carries no message, so its text is empty.
        QVERIFY(KavuResultText(TKavuResult::success()).isEmpty());
        const QString key = QStringLiteral("sKavu_AddBook_NotSaved");
        // The value holds '%2' and an HTML tag on purpose; the last argument is a detail text
        // shown after the message.
        const TKavuResult failed = TKavuResult::failure(key, {QStringLiteral("%2 <b>")}, QStringLiteral("disk full"));
        QVERIFY(!failed);
        // Values are filled in once: a "%2" inside a value stays as typed.
        const QString german = KavuResultText(failed);
        QVERIFY2(german.startsWith(ProgramText(key).left(10)), qPrintable(german));
        QVERIFY(german.contains(QStringLiteral("%2 <b>")));
        QVERIFY(german.endsWith(QStringLiteral("<br>disk full")));
        // With the second argument false the detail text is left out.
        QVERIFY(!KavuResultText(failed, false).contains(QStringLiteral("disk full")));

        // The new text has only %1, so the result is exactly the value inserted once: 'Not saved:
        // %2 <b>'.
        QVERIFY(SetProgramText(key, QStringLiteral("Not saved: %1")));
        QCOMPARE(KavuResultText(failed, false), QStringLiteral("Not saved: %2 <b>"));
        // Restores the default texts so other tests read the originals.
        ResetProgramTexts();
    }
};

QTEST_GUILESS_MAIN(TestBaseState)
#include "test_base_state.moc"
