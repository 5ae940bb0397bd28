#pragma once

class QApplication;

// Benchmark use: ends the program right after the first frame that shows a list with rows, so that
// timing the whole process measures start-up as a person sees it.
void quitAfterFirstListFrame(QApplication *app);
