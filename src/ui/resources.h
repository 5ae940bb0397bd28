#pragma once

// Registers the pictures compiled into the static GUI library (icons, splash pictures). Call once
// before the first window is built; calling it again does no harm.
void initKavuResources();
