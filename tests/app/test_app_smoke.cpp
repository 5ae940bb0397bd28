#include "app/mainwindow.h"

#include <QtTest>

class TestAppSmoke : public QObject
{
    Q_OBJECT
private slots:
    void mainWindowHasTitleAndMinimumSize()
    {
        TForm1 window;
        QCOMPARE(window.windowTitle(), QStringLiteral("WUF Kavu³ 3.2024.07.12.2320"));
        QCOMPARE(window.minimumSize(), QSize(840, 600));
    }
};

QTEST_MAIN(TestAppSmoke)
#include "test_app_smoke.moc"
