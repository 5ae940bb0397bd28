#pragma once

#include <QMainWindow>

// The main window: a frame around the pages, switched by the navigation bar.
class TForm1 : public QMainWindow
{
    Q_OBJECT
public:
    explicit TForm1(QWidget *parent = nullptr);
};
