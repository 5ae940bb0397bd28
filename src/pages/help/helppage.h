#pragma once

#include "ui/captionrow.h"

#include <QList>
#include <QWidget>

class QFrame;
class QLabel;
class QTextBrowser;
class QUrl;

// The help page: ten article panels on the left, the article viewer on the right. Every article
// is built from the message table at the moment it is chosen, so a language change shows up with
// the next article.
class HelpPage : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kArticleCount = 10;

    explicit HelpPage(QWidget *parent = nullptr);

    // Built-in German texts of the page's controls.
    static QList<TCaptionRow> captionRows();
    // Colours of the article panels (0x00BBGGRR): resting cream and the chosen article's green.
    static constexpr int kPanelRestColor = 0x00F0FBFF;
    static constexpr int kPanelChosenColor = 0x0000FF00;

    QTextBrowser *viewer() const { return m_viewer; }
    QFrame *navContainer() const { return m_nav; }
    // Article panel 1..10; nullptr outside.
    QLabel *navPanel(int number) const;
    // The article shown, 0 while none.
    int currentArticle() const { return m_current; }
    // True once the viewer holds an article.
    bool hasArticle() const;
    // What the navigation bar does before showing the page: article 1 when nothing is shown yet.
    void showFirstArticleIfEmpty();
    // Each article panel gets the navigation column's height divided by the number of its children,
    // less its own top and bottom margin.
    void applyProportionalLayout();

public slots:
    // The click handler of the ten article panels; sender is one of them.
    void Panel_help_nav_Click(QObject *sender);
    void showArticle(int number);

signals:
    void articleShown(int number);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void openLink(const QUrl &url);

    QLabel *m_caption = nullptr;
    QFrame *m_nav = nullptr;
    QList<QLabel *> m_panels;
    QTextBrowser *m_viewer = nullptr;
    int m_current = 0;
};
