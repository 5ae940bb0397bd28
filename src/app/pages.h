#pragma once

#include "help/captionrow.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

class TForm1;

// One page of the main window's page control. Every page is a class of its own; the frame calls
// these hooks at fixed points of the start-up and of the navigation, and a page overrides what it
// needs.
class TKavuPage : public QWidget
{
    Q_OBJECT
public:
    TKavuPage(const QString &name, TForm1 *form);

    TForm1 *form() const { return m_form; }

    // Once, while the main window is created, after every page exists.
    virtual void formCreate() {}
    // Each time the navigation makes this page the current one.
    virtual void pageShow() {}
    // Built-in German texts of the page's controls: captions (Caption, LabelCaption, HTMLText,
    // Watermark) and hints (property Hint).
    virtual QList<TCaptionRow> captionRows() const { return {}; }

private:
    TForm1 *m_form;
};

// The nine pages in page-control order.
QStringList kavuPageNames();
// The design caption of a page ("00-Bücher", ...).
QString kavuPageCaption(const QString &pageName);

// Creates the page of that name. Pages that are not built yet come back as a named, empty page.
TKavuPage *createPage(const QString &name, TForm1 *form);

// The dialogs created once at start whose own classes come later: a plain named dialog for now.
class QDialog;
QDialog *createDialog(const QString &name);
