#pragma once

// Runs the whole program: start-up, main window, message loop. Returns the exit code.
int runKavu(int argc, char *argv[]);
