#include "base/aboutinfo.h"
#include "features/help/greetingcounter.h"
#include "settings/helparticles.h"
#include "features/help/helpframe.h"
#include "ui/icons.h"

#include <QDomDocument>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

class TestHelpContent : public QObject
{
    Q_OBJECT
private slots:
    void articlesAreWellFormed_data();
    void articlesAreWellFormed();
    void articleNumbersOutsideRange();
    void frameFillsPlacesInOrder_data();
    void frameFillsPlacesInOrder();
    void navIconsCoverBothBars();
    void copyrightNoticeHasFiveBlocks();
    void greetingNeedsEightQuickDoubleClicks();
    void greetingCountStartsAnewAfterAPause();
};

void TestHelpContent::articlesAreWellFormed_data()
{
    QTest::addColumn<QString>("body");
    // True only for article 10 and the batch explanation.
    QTest::addColumn<bool>("formal");
    for (int i = 1; i <= 10; ++i)
        QTest::newRow(qPrintable(QStringLiteral("article %1").arg(i)))
            << helpArticleBody(i) << (i == 10);
    QTest::newRow("batch explanation") << addBatchExplanationBody() << true;
}

void TestHelpContent::articlesAreWellFormed()
{
    QFETCH(QString, body);
    QFETCH(bool, formal);
    // One section holding one article, with an h2 heading ending in " ..".
    QDomDocument doc;
    QString error;
    // setContent fails on malformed markup, and its error text becomes the failure message.
    QVERIFY2(doc.setContent(body, &error), qPrintable(error));
    const QDomElement section = doc.documentElement();
    QCOMPARE(section.tagName(), QStringLiteral("section"));
    QCOMPARE(section.elementsByTagName(QStringLiteral("article")).size(), 1);
    // Takes the first child element of the section's first child element, so the h2 must open the
    // article and the article must be the section's first element.
    const QDomElement heading = section.firstChildElement().firstChildElement();
    QCOMPARE(heading.tagName(), QStringLiteral("h2"));
    QVERIFY(heading.text().endsWith(QStringLiteral(" ..")));
    QVERIFY(!section.elementsByTagName(QStringLiteral("p")).isEmpty());
    // Informal "du" except the batch texts, which address the reader formally.
    const QRegularExpression du(QStringLiteral("\\b(du|dir|dich|dein\\w*)\\b"));
    const QRegularExpression sie(QStringLiteral("\\b(Sie|Ihre[nmrs]?|Ihnen)\\b"));
    // Each body must use exactly one form of address: the first pattern only when not formal, the
    // second only when formal.
    QCOMPARE(du.match(body).hasMatch(), !formal);
    QCOMPARE(sie.match(body).hasMatch(), formal);
}

void TestHelpContent::articleNumbersOutsideRange()
{
    // Valid article numbers are 1 to 10; 0 and 11 give empty strings.
    QVERIFY(helpArticleBody(0).isEmpty());
    QVERIFY(helpArticleBody(11).isEmpty());
    QVERIFY(helpArticleBody(1).startsWith(QLatin1String("<section><article>")));
    QVERIFY(helpArticleBody(10).startsWith(QLatin1String("<section><article>")));
}

void TestHelpContent::frameFillsPlacesInOrder_data()
{
    QTest::addColumn<QString>("frame");
    QTest::addColumn<QString>("body");
    QTest::addColumn<QString>("expected");
    // Each %s is filled in order with the title (T), the heading (H) and then the body.
    QTest::newRow("three places") << "<t>%s</t><h>%s</h>%s"
                                  << "B"
                                  << "<t>T</t><h>H</h>B";
    // %% in the frame becomes a single %.
    QTest::newRow("percent sign kept") << "w:100%%;%s|%s|%s"
                                       << "B"
                                       << "w:100%;T|H|B";
    // Inserted text is never read as a place again.
    QTest::newRow("body with markers") << "%s %s %s"
                                       << "50%s %1 %%"
                                       << "T H 50%s %1 %%";
    // A fourth %s has no value left and becomes empty, leaving the trailing space in "T H B ".
    QTest::newRow("extra place empty") << "%s %s %s %s"
                                       << "B"
                                       << "T H B ";
}

void TestHelpContent::frameFillsPlacesInOrder()
{
    QFETCH(QString, frame);
    QFETCH(QString, body);
    QFETCH(QString, expected);
    QCOMPARE(formatHelpPage(frame, QStringLiteral("T"), QStringLiteral("H"), body), expected);
}

void TestHelpContent::navIconsCoverBothBars()
{
    QStringList names = navIconLabelNames();
    QCOMPARE(names.size(), 20);
    // removeDuplicates returns the number it removed, so 0 means all 20 names are distinct.
    QCOMPARE(names.removeDuplicates(), 0);
    for (const QString &name : names) {
        QVERIFY(!navIconPath(name, false).isEmpty());
        QVERIFY(navIconPath(name, true).endsWith(QStringLiteral("_hover.svg")));
    }
    QCOMPARE(navIconPath(QStringLiteral("wuf_imagelabel_nav_golast"), false),
             QStringLiteral(":/icons/nav_golast.svg"));
    // An unknown name and an unknown cover button both give an empty path.
    QVERIFY(navIconPath(QStringLiteral("WUF_ImageLabel_Nav_Nothing"), false).isEmpty());
    QVERIFY(coverButtonIconPath(QStringLiteral("delete"), false).isEmpty());
}

void TestHelpContent::copyrightNoticeHasFiveBlocks()
{
    const QString notice = KavuAbout::copyrightNotice(QStringLiteral("Copyright"), QStringLiteral("Lizenz"),
                                                      QStringLiteral("Siehe:"), QStringLiteral("https://x"));
    // Blocks are separated by blank lines. Index 0 is a fixed line, index 2 the licence
    // identifier, and index 4 the address passed in.
    const QStringList blocks = notice.split(QStringLiteral("\n\n"));
    QCOMPARE(blocks.size(), 5);
    QCOMPARE(blocks.at(0), QStringLiteral("Copyright © 2024 WUF Kavu³ developers"));
    QCOMPARE(blocks.at(2), QStringLiteral("GPL-3.0-or-later"));
    QCOMPARE(blocks.at(4), QStringLiteral("https://x"));
}

void TestHelpContent::greetingNeedsEightQuickDoubleClicks()
{
    GreetingCounter counter;
    QSignalSpy found(&counter, &GreetingCounter::treasureFound);
    for (int i = 0; i < 7; ++i)
        counter.registerDoubleClick();
    QCOMPARE(found.size(), 0);
    // The eighth double-click emits treasureFound once, with the greeting text as its first
    // argument.
    counter.registerDoubleClick();
    QCOMPARE(found.size(), 1);
    QCOMPARE(found.at(0).at(0).toString(), QStringLiteral("Hidden Treasure!"));
    // Once found, the count is no longer reset and the greeting does not repeat.
    QTest::qWait(GreetingCounter::kResetMilliseconds + 200);
    QCOMPARE(counter.count(), 8);
    counter.registerDoubleClick();
    QCOMPARE(found.size(), 1);
}

void TestHelpContent::greetingCountStartsAnewAfterAPause()
{
    GreetingCounter counter;
    QSignalSpy found(&counter, &GreetingCounter::treasureFound);
    for (int i = 0; i < 7; ++i)
        counter.registerDoubleClick();
    QTest::qWait(GreetingCounter::kResetMilliseconds + 200);
    // Without the treasure, the pause drops the seven clicks. It then takes 1 + 7 fresh clicks to
    // reach eight and emit the signal.
    QCOMPARE(counter.count(), 0);
    counter.registerDoubleClick();
    QCOMPARE(found.size(), 0);
    for (int i = 0; i < 7; ++i)
        counter.registerDoubleClick();
    QCOMPARE(found.size(), 1);
}

QTEST_GUILESS_MAIN(TestHelpContent)
#include "test_help_content.moc"
