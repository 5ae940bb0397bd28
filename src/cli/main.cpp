#include "cli/kavucli.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // The same name as the windowed program, so both pick the same data folder.
    QCoreApplication::setApplicationName(QStringLiteral("WUF Kavu3"));
    QFile out;
    QFile err;
    out.open(stdout, QIODevice::WriteOnly);
    err.open(stderr, QIODevice::WriteOnly | QIODevice::Unbuffered);
    return RunKavuCli(QCoreApplication::arguments().mid(1), out, err);
}
