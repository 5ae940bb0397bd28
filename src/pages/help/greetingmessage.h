#pragma once

class GreetingCounter;
class QWidget;

// Counts double-clicks on the empty background of the navigation bar (not on its labels) and
// shows the greeting as a plain message. The counter belongs to the bar.
GreetingCounter *installGreeting(QWidget *navigationBar);
