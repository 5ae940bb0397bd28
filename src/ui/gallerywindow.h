#pragma once

#include <QWidget>

// A window for the people who work on the program: every control of the program in its states,
// to look at after a change.
class GalleryWindow : public QWidget
{
    Q_OBJECT
public:
    explicit GalleryWindow(QWidget *parent = nullptr);
};
