#pragma once

#include <QObject>
#include <QTimer>

// Counts double-clicks on the navigation bar's empty background. The count falls back to 0 when a
// second passes without a further double-click; the eighth in a row finds the treasure, after which
// the count is no longer reset.
class GreetingCounter : public QObject
{
    Q_OBJECT
public:
    static constexpr int kClicksNeeded = 8;
    static constexpr int kResetMilliseconds = 1000;

    explicit GreetingCounter(QObject *parent = nullptr);

    int count() const { return m_count; }
    bool found() const { return m_found; }
    static QString treasureText() { return QStringLiteral("Hidden Treasure!"); }

public slots:
    void registerDoubleClick();

signals:
    void treasureFound(const QString &text);

private:
    QTimer m_resetTimer;
    int m_count = 0;
    bool m_found = false;
};
