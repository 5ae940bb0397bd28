#pragma once

// For GUI tests only: header-only, since the support library does not link the GUI.

#include "app/application.h"
#include "app/mainwindow.h"

#include <QObject>
#include <QString>
#include <QTimer>
#include <QtTest>

#include <functional>

// Starts the program in folder as the user starts it, without the splash screen, and returns its
// exit code. Once the main window is up, scenario runs with it; then the window closes.
inline int runProgramWith(const QString &folder, const std::function<void(TForm1 *)> &scenario)
{
    // Owned here, so that a start that never reaches its message loop leaves no timer behind.
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, [scenario] {
        TForm1 *window = kavuStartWindows().main;
        if (!window)
            return;
        scenario(window);
        window->close();
    });
    timer.start(300);
    TKavuStartOptions options;
    options.programFolder = folder;
    options.allowSplash = false;
    return runKavuStartup(options);
}

// The same for a test that keeps the main window in a member: window points at it while the
// scenario runs and is null again afterwards; a start that does not end cleanly fails the test.
inline void runInProgramWindow(const QString &folder, TForm1 *&window, const std::function<void()> &scenario)
{
    const int exitCode = runProgramWith(folder, [&window, &scenario](TForm1 *main) {
        window = main;
        scenario();
    });
    QCOMPARE(exitCode, 0);
    window = nullptr;
}
