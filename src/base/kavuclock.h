#pragma once

// The seam for waiting on purpose: fades, countdowns and the splash steps ask here how long a
// duration really is. The scale is 1 in the program; tests set 0 so that they never wait on a
// fade, while the tests of the fades themselves keep 1.
namespace KavuClock {

double animationScale();
void setAnimationScale(double scale);
// milliseconds × scale, rounded; 0 when the scale is 0.
int scaled(int milliseconds);
// True while durations are meant to run (scale above 0).
bool animationsOn();

} // namespace KavuClock
