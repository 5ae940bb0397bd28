#include "app/mainwindow.h"

TForm1::TForm1(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("WUF Kavu³ 3.2024.07.12.2320"));
    setMinimumSize(840, 600);
    setGeometry(64, 64, 1280, 800);
}
