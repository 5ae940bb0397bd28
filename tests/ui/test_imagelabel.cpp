/*
 * Exercises TWUF_ImageLabel, a tile made of a picture child (SubImage) and a caption child
 * (SubLabel). Hover is simulated by sending enter and leave events straight to a child or to the
 * tile, and each test follows which of three pixmaps shownPicture returns by comparing cache keys.
 * The caption ticker is checked step by step through MarqueeStep and on its timer, including
 * whether StopMarquee restores the caption. Lock and toggle methods, handing hover over to slots
 * connected to mouseEntered, and click routing across the whole tile complete the picture.
 */
#include "ui/twuf_imagelabel.h"

#include <QtTest>

namespace {

// Each call creates a new pixmap, so the three fixtures get different cache keys and a key
// comparison tells them apart.
QPixmap filled(const QColor &color)
{
    QPixmap p(32, 32);
    p.fill(color);
    return p;
}

void enter(QWidget *w)
{
    // sendEvent delivers synchronously without the window system, so hover needs neither a real
    // cursor nor a shown window.
    QEnterEvent event(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QCoreApplication::sendEvent(w, &event);
}

void leave(QWidget *w)
{
    QEvent event(QEvent::Leave);
    QCoreApplication::sendEvent(w, &event);
}

} // namespace

class TestImageLabel : public QObject
{
    Q_OBJECT
private:
    // Every slot gets a fresh tile with all three pictures set; the unique_ptr destroys it when
    // the slot ends.
    std::unique_ptr<TWUF_ImageLabel> makeTile()
    {
        auto tile = std::make_unique<TWUF_ImageLabel>();
        tile->setPictureDefault(m_default);
        tile->setPictureHover(m_hover);
        tile->setPictureLeave(m_leave);
        return tile;
    }
    QPixmap m_default = filled(Qt::blue);
    QPixmap m_hover = filled(Qt::red);
    QPixmap m_leave = filled(Qt::green);

private slots:
    void defaults()
    {
        TWUF_ImageLabel tile;
        QCOMPARE(tile.size(), QSize(64, 89));
        QCOMPARE(tile.SubLabel()->text(), QStringLiteral("..."));
        QCOMPARE(tile.marqueeIntervall(), 225);
        QVERIFY(!tile.isMarqueeRunning());
        QCOMPARE(tile.LabelCaption(), QStringLiteral("..."));
    }

    void hoverSwitchesPictures()
    {
        auto tile = makeTile();
        // Before any hover the default picture shows; entering shows the hover picture and starts
        // the ticker, and leaving shows the separate leave picture rather than the default and
        // stops the ticker.
        QCOMPARE(tile->shownPicture().cacheKey(), m_default.cacheKey());
        enter(tile->SubImage());
        QCOMPARE(tile->shownPicture().cacheKey(), m_hover.cacheKey());
        QVERIFY(tile->isMarqueeRunning());
        leave(tile->SubImage());
        QCOMPARE(tile->shownPicture().cacheKey(), m_leave.cacheKey());
        QVERIFY(!tile->isMarqueeRunning());

        enter(tile->SubLabel());
        QCOMPARE(tile->shownPicture().cacheKey(), m_hover.cacheKey());
        // With setHoverLeaveLabel(false), leaving the caption child no longer switches pictures,
        // so the hover picture stays.
        tile->setHoverLeaveLabel(false);
        leave(tile->SubLabel());
        QCOMPARE(tile->shownPicture().cacheKey(), m_hover.cacheKey());
    }

    void lockKeepsThePictureButRunsTheTicker()
    {
        auto tile = makeTile();
        // A locked tile keeps its default picture on enter, yet the ticker still runs and
        // mouseEntered is emitted exactly once.
        tile->ToggleLockHoverOn();
        QSignalSpy entered(tile.get(), &TWUF_ImageLabel::mouseEntered);
        enter(tile->SubImage());
        QCOMPARE(tile->shownPicture().cacheKey(), m_default.cacheKey());
        QVERIFY(tile->isMarqueeRunning());
        QCOMPARE(entered.count(), 1);
    }

    void toggledHoverStaysUntilEnterAndLeave()
    {
        auto tile = makeTile();
        // ToggleToHover shows the hover picture at once; a later enter and leave ends on the leave
        // picture, and after ToggleHoverLeaveImageLabelOff entering no longer switches away from
        // the default.
        tile->ToggleToHover();
        QCOMPARE(tile->shownPicture().cacheKey(), m_hover.cacheKey());
        enter(tile->SubImage());
        leave(tile->SubImage());
        QCOMPARE(tile->shownPicture().cacheKey(), m_leave.cacheKey());
        tile->ToggleToDefault();
        QCOMPARE(tile->shownPicture().cacheKey(), m_default.cacheKey());
        tile->ToggleHoverLeaveImageLabelOff();
        enter(tile->SubImage());
        QCOMPARE(tile->shownPicture().cacheKey(), m_default.cacheKey());
    }

    void tickerRotatesAndRestores()
    {
        auto tile = makeTile();
        tile->setLabelCaption(QStringLiteral("Hallo"));
        QStringList shown;
        // The six texts show the caption padded with one space and rotated one character per step;
        // the sixth repeats the first, so the cycle is five steps for five letters.
        for (int i = 0; i < 6; ++i) {
            tile->MarqueeStep();
            shown << tile->SubLabel()->text();
        }
        QCOMPARE(shown, QStringList({"Hallo ", "allo H", "llo Ha", "lo Hal", "o Hall", "Hallo "}));
        tile->MarqueeStep();
        // With restore on, stopping puts back the plain caption but keeps the rotation point, so a
        // later step continues where the ticker stopped.
        tile->StopMarquee();
        QCOMPARE(tile->SubLabel()->text(), QStringLiteral("Hallo"));
        // The position is kept for the next hover.
        QCOMPARE(tile->marqueePosition(), 3);

        // With restore off, stopping leaves the rotated text: the next step after "allo H" shows
        // "llo Ha" and stays.
        tile->setMarqueeRestoreOnLeave(false);
        tile->MarqueeStep();
        tile->StopMarquee();
        QCOMPARE(tile->SubLabel()->text(), QStringLiteral("llo Ha"));
    }

    void tickerRunsOnTheTimer()
    {
        auto tile = makeTile();
        tile->setLabelCaption(QStringLiteral("Laufschrift"));
        tile->setMarqueeIntervall(10);
        tile->StartMarquee();
        // QTRY_VERIFY spins the event loop while it polls, which lets the 10 ms timer advance the
        // ticker.
        QTRY_VERIFY(tile->marqueePosition() > 2);
        QVERIFY(tile->SubLabel()->text().endsWith(QLatin1Char('L')) || tile->marqueePosition() != 3);
        tile->StopMarquee();
    }

    void tileHoverDefersToConnectedHandlers()
    {
        auto tile = makeTile();
        // Enter on the tile itself starts the ticker only while nothing is connected to
        // mouseEntered; once a slot is connected, the signal reaches it and the ticker stays off.
        enter(tile.get());
        QVERIFY(tile->isMarqueeRunning());
        leave(tile.get());
        QVERIFY(!tile->isMarqueeRunning());

        int handled = 0;
        connect(tile.get(), &TWUF_ImageLabel::mouseEntered, this, [&handled] { ++handled; });
        enter(tile.get());
        QCOMPARE(handled, 1);
        QVERIFY(!tile->isMarqueeRunning());
    }

    void clicksAnywhereOnTheTile()
    {
        auto tile = makeTile();
        // The tile is shown so the simulated mouse events hit real child geometry.
        tile->show();
        QSignalSpy clicked(tile.get(), &TWUF_ImageLabel::clicked);
        QSignalSpy doubleClicked(tile.get(), &TWUF_ImageLabel::doubleClicked);
        QTest::mouseClick(tile->SubImage(), Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseClick(tile->SubLabel(), Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(clicked.count(), 2);
        // The gap between picture and caption belongs to the tile too.
        const QPoint gap(tile->width() / 2, tile->SubLabel()->y() - 2);
        // childAt returns null for a point two pixels above the caption, so this click lands on
        // the tile itself and still counts.
        QCOMPARE(tile->childAt(gap), nullptr);
        QTest::mouseClick(tile.get(), Qt::LeftButton, {}, gap);
        QCOMPARE(clicked.count(), 3);
        // A press that leaves the tile before its release is no click.
        QTest::mousePress(tile->SubImage(), Qt::LeftButton, {}, QPoint(5, 5));
        // The release is 20 px below the tile's bottom edge, outside it, so press and release
        // together emit no clicked.
        QTest::mouseRelease(tile->SubImage(), Qt::LeftButton, {}, QPoint(5, tile->height() + 20));
        QCOMPARE(clicked.count(), 3);
        QTest::mouseDClick(tile->SubLabel(), Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseDClick(tile->SubImage(), Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(doubleClicked.count(), 2);
    }

    void captionReadFallsBackToTheChild()
    {
        auto tile = makeTile();
        // Text set directly on the child is what LabelCaption returns, and the ticker steps from
        // it with the same one-space padding.
        tile->SubLabel()->setText(QStringLiteral("Kind"));
        QCOMPARE(tile->LabelCaption(), QStringLiteral("Kind"));
        tile->MarqueeStep();
        QCOMPARE(tile->SubLabel()->text(), QStringLiteral("Kind "));
    }
};

// QTEST_MAIN creates the QApplication these widget tests need, unlike the app-less main of the
// parser test.
QTEST_MAIN(TestImageLabel)
#include "test_imagelabel.moc"
