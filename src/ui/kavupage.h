#pragma once

#include "ui/captionrow.h"

#include <QList>
#include <QMainWindow>
#include <QString>

class QTabWidget;
class TBookListBar;
class TKavuPage;

// What a page may ask of the window that hosts it. The main window implements it; pages see only
// this, so they never depend on the frame above them. The signals are the fixed points of the
// start-up and of the navigation that pages connect to.
class TKavuPageHost : public QMainWindow
{
    Q_OBJECT
public:
    using QMainWindow::QMainWindow;

    virtual QTabWidget *pageControl() const = 0;
    virtual TKavuPage *page(const QString &name) const = 0;
    // The book list's bar; the books page places it.
    virtual TBookListBar *bookListBar() const = 0;
    // Makes the page current and runs its show handler.
    virtual void showPage(const QString &name) = 0;
    // The navigation a label click runs (lend, return and print are also reached from pages).
    virtual void Nav_Main_Click(QObject *sender) = 0;

signals:
    void formCreated();                  // creation done: sizes, lists, button states of the pages
    void detailDrawingStyleRequested();  // first showing: drawing style of the detail list
    void databaseOpened();               // the tables are open and bound
    void gridCaptionsRequested();        // column titles and widths of the book, author, publisher grids
    void lookupGridCaptionsRequested();  // headings of the online lookup's result grid
    void onlineSearchOptionsRequested(); // add-book page takes the search options
    void addPagesResetRequested();       // add-book and add-author pages: empty, plain add state
    void detailPanelRequested();         // detail panel laid out and filled for the current book
    void bookFilterRequested();          // the book filter is applied
    void setupNavigationCaptionsRequested();
    void editCurrentBookRequested(); // before the edit page is shown
    void lendCurrentBookRequested();
    void retrieveCurrentBookRequested();
    void printBookListRequested();
    void aboutRequested();
    void helpRequested(); // before the help page is shown
};

// One page of the main window's page control. Every page is a class of its own; the frame calls
// these hooks at fixed points of the start-up and of the navigation, and a page overrides what it
// needs.
class TKavuPage : public QWidget
{
    Q_OBJECT
public:
    TKavuPage(const QString &name, TKavuPageHost *form);

    TKavuPageHost *form() const { return m_form; }

    // Once, while the main window is created, after every page exists.
    virtual void formCreate() {}
    // Each time the navigation makes this page the current one.
    virtual void pageShow() {}
    // The window's size changed: the page lays out its width-proportional rows.
    virtual void applyProportionalLayout() {}
    // Built-in German texts of the page's controls: captions (Caption, LabelCaption, HTMLText,
    // Watermark) and hints (property Hint).
    virtual QList<TCaptionRow> captionRows() const { return {}; }

private:
    TKavuPageHost *m_form;
};

// Helpers for the width- and height-proportional layout rows of the pages.
namespace KavuLayout {
// Halves to even, as the layout rows round.
int roundHalfEven(double value);
// A control placed by a layout keeps the size as a fixed size; a free one is resized.
void setControlWidth(QWidget *widget, int width);
void setControlHeight(QWidget *widget, int height);
// Moves a free control (one placed by a layout keeps its place).
void setControlTop(QWidget *widget, int top);
} // namespace KavuLayout
