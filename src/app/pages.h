#pragma once

#include "ui/kavupage.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

class TForm1;

// The nine pages in page-control order.
QStringList kavuPageNames();
// The design caption of a page ("00-Bücher", ...).
QString kavuPageCaption(const QString &pageName);

// Creates the page of that name. Pages that are not built yet come back as a named, empty page.
TKavuPage *createPage(const QString &name, TForm1 *form);

// The dialogs created once at start whose own classes come later: a plain named dialog for now.
class QDialog;
QDialog *createDialog(const QString &name);
