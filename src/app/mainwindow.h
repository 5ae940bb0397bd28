#pragma once

#include <QList>
#include "ui/kavupage.h"

#include <QMainWindow>
#include <QString>
#include <QStringList>

class QFrame;
class QTabWidget;
class QTimer;
class TBookListBar;
class TKavuPage;
class TWUF_ImageLabel;

// The main window: a frame of pages switched by the navigation bar. It owns the start-up order of
// the pages, the window geometry, the proportional layout, the timers and the closing sequence;
// what a page does lives in the page.
class TForm1 : public TKavuPageHost
{
    Q_OBJECT
public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    QTabWidget *pageControl() const override { return m_pageControl; }
    TKavuPage *page(const QString &name) const override;
    QList<TKavuPage *> pages() const { return m_pages; }
    // The book list's bar; the books page places it.
    TBookListBar *bookListBar() const override { return m_bookListBar; }
    QFrame *mainNavigationBar() const { return m_navMain; }
    // Makes the page current and runs its show handler.
    void showPage(const QString &name) override;

    // "WUF Kavu³ 3.2024..." or "WUF Kavu³", as the version option says.
    QString applicationTitle() const { return m_applicationTitle; }

    // False once the first showing failed to open the catalogue; the program then ends with 0.
    bool startupFailed() const { return m_startupFailed; }
    bool firstShowDone() const { return m_firstShowDone; }

    // The twelve labels of the main bar, in bar order, and the twenty whose highlight the frame
    // manages (main bar, then the book-list bar).
    QList<TWUF_ImageLabel *> mainNavigationLabels() const { return m_mainLabels; }
    QList<TWUF_ImageLabel *> navigationLabels() const;

    // Page navigation, shared by the main bar's labels and the book list's lend, return and print.
    void Nav_Main_Click(QObject *sender) override;
    void ResetNavigationHighlight();
    void EnableNavigation(QObject *sender, bool booksValue, bool othersValue);
    // Leave pictures with mouse reaction, or hover pictures for good, as the hover option says.
    void ApplyNavigationLook();

    // The layout that follows the window size; rows whose controls do not exist are skipped.
    void applyProportionalLayout();
    // The window title from the version option.
    void applyWindowTitle();

    // The first showing's steps, run once when the window is first shown.
    void FormShow();
    void setVisible(bool visible) override;

protected:
    void closeEvent(QCloseEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormCreate();
    void buildNavigationBar();
    void buildDeveloperPanels();
    void tidyPlaceholderPanels();
    void applyMenuLook();
    void Timer_flackernTimer();
    void Timer_resizeTimer();
    void storeWindowPosition();
    void repaintNavigationBars();
    QWidget *control(const QString &name) const;

    QTabWidget *m_pageControl = nullptr;
    QFrame *m_navMain = nullptr;
    TBookListBar *m_bookListBar = nullptr;
    QList<TKavuPage *> m_pages;
    QList<TWUF_ImageLabel *> m_mainLabels;
    QTimer *m_timerFlackern = nullptr;
    QTimer *m_timerResize = nullptr;
    QString m_applicationTitle;
    bool m_firstShowDone = false;
    bool m_startupFailed = false;
    bool m_closeRefused = false;
};
