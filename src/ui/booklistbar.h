#pragma once

#include <QFrame>
#include <QList>

class QCheckBox;
class TWUF_HTMLLabel;
class TWUF_ImageLabel;

// A bar of navigation tiles. The tile of the current page (its hover state locked) gets a soft
// accent background with a line under it, so the current page stays visible also while its tile
// is disabled.
class TNavigationBar : public QFrame
{
    Q_OBJECT
public:
    explicit TNavigationBar(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

// The book list's own navigation bar (Panel_Dummy_Navigation): the record counter and the eight
// labels for the filter panel, lending, printing and moving through the list. The books page
// embeds it; the frame manages the labels' highlight together with the main bar.
class TBookListBar : public TNavigationBar
{
    Q_OBJECT
public:
    explicit TBookListBar(QWidget *parent = nullptr);

    // Shows the counter; it keeps the width of widest (the same counter at its largest numbers), so
    // the bar does not shift while the record number grows and nothing of it is cut.
    void setCounterText(const QString &html, const QString &widest);
    TWUF_HTMLLabel *counter() const { return m_counter; }
    // The eight labels in bar order: filter, lend, return, print, first, back 10, forward 10, last.
    QList<TWUF_ImageLabel *> labels() const { return m_labels; }
    TWUF_ImageLabel *label(const QString &name) const;
    QCheckBox *filterShowCheckBox() const { return m_filterShow; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    // Sizes the counter for its widest text in the room the labels leave.
    void fitCounter();

    QString m_counterHtml;
    QString m_counterWidest;
    TWUF_HTMLLabel *m_counter = nullptr;
    // The counter's font size as given, and as shown (smaller where the bar has no room for it).
    qreal m_counterFullSize = 0;
    qreal m_counterShownSize = 0;
    QCheckBox *m_filterShow = nullptr;
    QList<TWUF_ImageLabel *> m_labels;
};

// A navigation tile with its leave and hover pictures, sized for the bars.
TWUF_ImageLabel *createNavigationLabel(const QString &name, QWidget *parent);
