/*
 * Collects form helpers that work on whole windows and their children: keeping windows on screen,
 * clearing or dressing placeholder panels by object name, sizing scroll pages, emptying grids,
 * reading a grid's id column, contrast colours and opening web addresses. Several of them search a
 * window's descendants with findChildren and read or write properties through GetPropertyValue and
 * SetPropertyValue, so they act on named properties of any control type. The main form is held in
 * a guarded pointer that SetMainForm sets.
 */
#include "ui/formutils.h"

#include "base/kavucolor.h"
#include "ui/twuf_stringgrid.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QStyle>
#include <QDesktopServices>
#include <QFrame>
#include <QGuiApplication>
#include <QLayout>
#include <QPointer>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QUrl>

namespace {
// QPointer turns null when its widget is destroyed, so MainForm returns nullptr instead of a
// dangling pointer once the main window is gone.
QPointer<QWidget> s_mainForm;
}

void SetMainForm(QWidget *window)
{
    s_mainForm = window;
}

QWidget *MainForm()
{
    return s_mainForm.data();
}

int CheckBoxCaptionWidth(const QCheckBox *box)
{
    const QStyle *style = box->style();
    // The width is the indicator, the gap after it and the caption text, plus 5 pixels of slack.
    return style->pixelMetric(QStyle::PM_IndicatorWidth) +
           style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing) + TextWidthFor(box->text(), box->font()) + 5;
}

void KeepFormOnScreen(QWidget *window)
{
    if (!window)
        return;
    QScreen *screen = window->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // The monitor nearest to the window supplies the work area.
    if (QScreen *nearest = QGuiApplication::screenAt(window->frameGeometry().center()))
        screen = nearest;
    const QRect work = screen->availableGeometry();
    const QRect frame = window->frameGeometry();
    // The whole virtual desktop is passed, and the bottom is given as the work area's top plus its
    // height, which is one past QRect::bottom().
    const QRect moved = KeepRectOnScreen(frame, screen->virtualGeometry(), work.top() + work.height());
    if (moved.topLeft() != frame.topLeft())
        window->move(window->pos() + (moved.topLeft() - frame.topLeft()));
}

void MoveIntoWorkArea(QWidget *window)
{
    if (!window)
        return;
    QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect frame = window->frameGeometry();
    // Unlike KeepFormOnScreen, this uses the window's own screen rather than the one nearest its
    // centre.
    const QRect moved = MoveRectInside(frame, screen->availableGeometry());
    if (moved.topLeft() != frame.topLeft())
        window->move(window->pos() + (moved.topLeft() - frame.topLeft()));
}

void ClearDummyPanels(QWidget *window)
{
    if (!window)
        return;
    const QString marker = QStringLiteral("Panel_dummy");
    const auto widgets = window->findChildren<QWidget *>();
    for (QWidget *widget : widgets) {
        // QCheckBox is tested before the frame-or-button filter because it is itself a
        // QAbstractButton. Check boxes therefore keep their caption and only get the hand cursor.
        if (qobject_cast<QCheckBox *>(widget)) {
            widget->setCursor(Qt::PointingHandCursor);
            continue;
        }
        if (!qobject_cast<QFrame *>(widget) && !qobject_cast<QAbstractButton *>(widget))
            continue;
        const QVariant caption = GetPropertyValue(widget, QStringLiteral("Caption"));
        if (widget->objectName().contains(marker, Qt::CaseInsensitive) ||
            (caption.typeId() == QMetaType::QString &&
             caption.toString().contains(marker, Qt::CaseInsensitive)))
            SetPropertyValue(widget, QStringLiteral("Caption"), QString());
    }
}

void SetPropertyWhere(const char *className, const QString &text, const QString &propertyName, QObject *owner,
                      const QVariant &value)
{
    if (!owner || !className)
        return;
    const bool textValue = value.typeId() == QMetaType::QString;
    const auto objects = owner->findChildren<QObject *>();
    for (QObject *object : objects) {
        // inherits() compares meta-object class names, so "QWidget" matches every widget and
        // "QFrame" also matches its subclasses.
        if (!object->inherits(className))
            continue;
        bool match = object->objectName().contains(text, Qt::CaseInsensitive);
        // Only string values also match by the property's current text. A cursor or an int matches
        // by object name alone, so the CheckBox and RadioButton cursors below reach only controls
        // with those words in their names.
        if (!match && textValue) {
            const QVariant current = GetPropertyValue(object, propertyName);
            match = current.typeId() == QMetaType::QString &&
                    current.toString().contains(text, Qt::CaseInsensitive);
        }
        if (match)
            SetPropertyValue(object, propertyName, value);
    }
}

void DressDialogControls(QWidget *window)
{
    if (!window)
        return;
    for (const QString &marker : {QStringLiteral("Panel_Dummy"), QStringLiteral("Dummy_Panel")}) {
        // The cursor and frame first: they match by name only, the captions also by their text.
        SetPropertyWhere("QFrame", marker, QStringLiteral("cursor"), window, QCursor(Qt::ArrowCursor));
        SetPropertyWhere("QFrame", marker, QStringLiteral("frameShape"), window, int(QFrame::NoFrame));
        SetPropertyWhere("QFrame", marker, QStringLiteral("Hint"), window, QString());
        SetPropertyWhere("QFrame", marker, QStringLiteral("Caption"), window, QString());
    }
    SetPropertyWhere("QWidget", QStringLiteral("CheckBox"), QStringLiteral("cursor"), window,
                     QCursor(Qt::PointingHandCursor));
    SetPropertyWhere("QWidget", QStringLiteral("RadioButton"), QStringLiteral("cursor"), window,
                     QCursor(Qt::PointingHandCursor));
}

void UpdateScrollRange(QScrollArea *box, bool toTop)
{
    if (!box || !box->widget())
        return;
    QWidget *content = box->widget();
    int total = 0;
    if (QLayout *layout = content->layout()) {
        // A layout knows how its children stand (side by side, in a grid); adding up every child's
        // height would ask for far more room than the page needs.
        total = layout->minimumSize().height();
    } else {
        const auto children = content->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
        for (QWidget *child : children) {
            const QMargins margins = child->contentsMargins();
            total += child->height() + margins.top() + margins.bottom();
        }
    }
    content->setMinimumHeight(total);
    if (!box->widgetResizable())
        content->resize(content->width(), qMax(total, box->viewport()->height()));
    if (toTop)
        box->verticalScrollBar()->setValue(0);
}

void ClearGridRows(QTableWidget *grid, bool keepFixedRows)
{
    if (!grid)
        return;
    // A missing or negative FixedRows property counts as zero fixed rows.
    const int fixedRows = qMax(0, GetPropertyValue(grid, QStringLiteral("FixedRows")).toInt());
    const int first = keepFixedRows ? fixedRows : 0;
    for (int row = first; row < grid->rowCount(); ++row) {
        for (int column = 0; column < grid->columnCount(); ++column) {
            if (QTableWidgetItem *item = grid->item(row, column))
                item->setText(QString());
        }
    }
    // Texts are cleared first, then the grid shrinks to the fixed rows plus one blank data row.
    // For example, with FixedRows 1, ten rows and keepFixedRows set, rows 1 to 9 are emptied and 2
    // rows remain.
    grid->setRowCount(fixedRows + 1);
}

void ClearGridRows(TWUF_StringGrid *grid, bool keepFixedRows)
{
    if (!grid)
        return;
    const int fixedRows = grid->fixedRows();
    // Whole rows are emptied, texts of hidden columns included, so no stale value survives.
    for (int row = keepFixedRows ? fixedRows : 0; row < grid->GetRowCount(); ++row)
        grid->setRows(row, QStringList());
    // This leaves the same shape as the table version: the fixed rows plus one empty row.
    grid->setRowCount(fixedRows + 1);
}

int GridCurrentID(const QAbstractItemView *grid)
{
    if (!grid || !grid->model())
        return -1;
    const QModelIndex current = grid->currentIndex();
    if (!current.isValid())
        return -1;
    const QAbstractItemModel *model = grid->model();
    // The first column whose header reads id, in either the edit or the display role and in any
    // letter case, holds the record id.
    for (int column = 0; column < model->columnCount(current.parent()); ++column) {
        const QString header = model->headerData(column, Qt::Horizontal, Qt::EditRole).toString();
        const QString title = model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
        if (header.compare(QLatin1String("id"), Qt::CaseInsensitive) == 0 ||
            title.compare(QLatin1String("id"), Qt::CaseInsensitive) == 0) {
            bool ok = false;
            const int id =
                model->index(current.row(), column, current.parent()).data(Qt::EditRole).toInt(&ok);
            // -1 stands for no grid, no model, no current row, no id column, or a value that is
            // not an integer.
            return ok ? id : -1;
        }
    }
    return -1;
}

QColor ContrastTextQColor(const QColor &color1, const QColor &color2)
{
    return kavuColor(ContrastTextColor(kavuColorValue(color1), kavuColorValue(color2)));
}

bool OpenUrl(const QString &address, const QString &parameters)
{
    Q_UNUSED(parameters)
    if (!IsAllowedWebAddress(address))
        return false;
    QString completed = CompleteUrl(address, false);
    if (completed.startsWith(QLatin1String("www."), Qt::CaseInsensitive))
        completed.prepend(QStringLiteral("http://"));
    return QDesktopServices::openUrl(QUrl(completed, QUrl::StrictMode));
}
