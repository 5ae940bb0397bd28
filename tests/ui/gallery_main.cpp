#include "base/appstate.h"
#include "ui/gallerywindow.h"

#include <QApplication>
#include <QTextStream>
#include <QTimer>

// Shows the controls gallery; with --screenshot <file.png> it grabs the window into the file and
// exits, so the controls can be checked by eye on a machine without a screen.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QString screenshot;
    const QStringList args = app.arguments();
    const int at = args.indexOf(QStringLiteral("--screenshot"));
    if (at >= 0) {
        if (at + 1 >= args.size()) {
            QTextStream(stderr) << "usage: kavu_gallery [--screenshot <file.png>]\n";
            return 2;
        }
        screenshot = args.at(at + 1);
    }

    InitSetupData(QCoreApplication::applicationDirPath());
    GalleryWindow window;
    window.resize(1180, 1080);
    window.show();
    if (screenshot.isEmpty())
        return app.exec();

    int result = 0;
    QTimer::singleShot(300, &window, [&] {
        if (!window.grab().save(screenshot)) {
            QTextStream(stderr) << "cannot write " << screenshot << "\n";
            result = 1;
        }
        app.quit();
    });
    app.exec();
    return result;
}
