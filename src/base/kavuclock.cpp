/*
 * Keeps the animation scale in one atomic double readable from any thread. Negative scales are
 * stored as 0.
 */
#include "base/kavuclock.h"

#include <QtGlobal>

#include <atomic>
#include <cmath>

namespace {

std::atomic<double> g_scale{1.0};

} // namespace

namespace KavuClock {

double animationScale()
{
    return g_scale.load();
}

void setAnimationScale(double scale)
{
    g_scale.store(qMax(0.0, scale));
}

int scaled(int milliseconds)
{
    return int(std::lround(double(milliseconds) * g_scale.load()));
}

bool animationsOn()
{
    return g_scale.load() > 0.0;
}

} // namespace KavuClock
