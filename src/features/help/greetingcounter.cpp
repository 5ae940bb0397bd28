/*
 * Counts double-clicks. A single-shot timer zeroes the count a second after the last click, and
 * the treasure text is signalled when the count reaches eight; after that the timer is never
 * restarted.
 */
#include "features/help/greetingcounter.h"

GreetingCounter::GreetingCounter(QObject *parent) : QObject(parent)
{
    m_resetTimer.setSingleShot(true);
    m_resetTimer.setInterval(kResetMilliseconds);
    connect(&m_resetTimer, &QTimer::timeout, this, [this] { m_count = 0; });
}

void GreetingCounter::registerDoubleClick()
{
    ++m_count;
    if (m_count == kClicksNeeded) {
        m_found = true;
        m_resetTimer.stop();
        emit treasureFound(treasureText());
        return;
    }
    if (!m_found)
        m_resetTimer.start();
}
