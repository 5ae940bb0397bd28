#pragma once

#include <QString>

class QDialog;
class QWidget;
class TForm1;

// What a start may differ in. The program uses the defaults; tests and developers set the folder.
struct TKavuStartOptions
{
    QString programFolder; // empty: the executable's folder (or its data-folder stand-in)
    bool allowSplash = true;
    QString screenshotPath; // developer use: save a picture of the shown main window, then close it
    QString dumpFolder; // developer use: write the caption dump (texts, hints, messages) there, then close
    bool quitAfterFirstList = false; // benchmark use: end after the first frame showing a list with rows
};

// The windows created once at start, in creation order after the main window.
struct TKavuWindows
{
    TForm1 *main = nullptr;
    QDialog *borrowRetrieve = nullptr;
    QDialog *print = nullptr;
    QDialog *messageBox = nullptr;
    QDialog *about = nullptr;
    QWidget *dummy = nullptr;
    QDialog *selectAuthor = nullptr;
};

// The windows of the running start; all empty before the main window exists.
const TKavuWindows &kavuStartWindows();

// Runs the whole program: start-up, main window, message loop. Returns the exit code.
int runKavu(int argc, char *argv[]);

// The start sequence inside an existing application object: settings, splash, windows, first
// showing, message loop. Returns the exit code (0, also when the catalogue cannot be opened).
int runKavuStartup(const TKavuStartOptions &options);
