#include "cli/exportcommand.h"
#include "cli/kavucli.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>

#include <cstdio>
#include <memory>

int main(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    // Reports draw text, which needs the GUI library's fonts, but never a screen.
    std::unique_ptr<QCoreApplication> app;
    if (CliNeedsGui(arguments)) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    // The same name as the windowed program, so both pick the same data folder.
    QCoreApplication::setApplicationName(QStringLiteral("WUF Kavu3"));
    QFile out;
    QFile err;
    out.open(stdout, QIODevice::WriteOnly);
    err.open(stderr, QIODevice::WriteOnly | QIODevice::Unbuffered);
    return RunKavuCli(QCoreApplication::arguments().mid(1), out, err);
}
