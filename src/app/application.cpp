#include "app/application.h"

#include "app/mainwindow.h"

#include <QApplication>

int runKavu(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("WUF Kavu3"));
    TForm1 window;
    window.show();
    app.exec();
    return 0;
}
