#pragma once

#include <QPushButton>
#include <QString>

class KavuTable;
class QAbstractItemDelegate;
class QLabel;
class QLineEdit;
class QTableView;
class QToolButton;
class QWidget;
class RefTableModel;

// The read-only grid of a reference table with its model: it follows the table's current row and
// moves the table when the user picks a row. Titles and widths come from the table registry.
class TRefTableGrid : public QObject
{
    Q_OBJECT
public:
    TRefTableGrid(int tableIndex, const QString &name, QAbstractItemDelegate *delegate, QWidget *parent);

    QTableView *view() const { return m_view; }
    RefTableModel *model() const { return m_model; }
    KavuTable *table() const { return m_table; }
    // Binds the registry's table once it is open; false when there was nothing (new) to bind.
    bool bind();
    // Column titles from the language table, widths from the registry, row height from fontSize.
    void setTitles(int fontSize);
    // Shows the table's current row without moving sideways.
    void sync();
    // Detached while many rows are written, so the grid neither repaints nor follows each row.
    void setDetached(bool detached);

private:
    void connectSelection();

    int m_tableIndex;
    QTableView *m_view = nullptr;
    RefTableModel *m_model = nullptr;
    KavuTable *m_table = nullptr;
    bool m_syncing = false;
};

// A panel button whose colour is a settings-style colour number (0x00BBGGRR) in its Color
// property, so the main window's flash timer can toggle it by name.
class TColorPanelButton : public QPushButton
{
    Q_OBJECT
    Q_PROPERTY(int Color READ color WRITE setColor)
public:
    TColorPanelButton(const QString &name, int color, QWidget *parent);
    int color() const { return m_color; }
    void setColor(int color);

private:
    int m_color;
};

// Small pieces shared by the authors, publishers and shelves pages.
namespace RefPage {

QPushButton *button(const QString &name, QWidget *parent, const QString &role = QString());
QLabel *caption(const QString &name, QWidget *parent);
// The small button beside a web-address field that opens the address in the browser.
QToolButton *linkButton(const QString &name, QLineEdit *address, QWidget *parent);
// The look of the three pages' buttons, captions and groups.
QString styleSheet();

// Shows an information box with the OK text; hidden by "fewer questions" when lessQuestionsHides.
void message(const QString &caption, const QString &text, bool lessQuestionsHides = true);
// True, with a message, while an import of a built-in list runs: the other commands wait for it.
bool importRefused(const QString &caption);

// Asked while an import runs and the main window is to be closed: the import stops, rolls back
// and the window closes then. Installs itself once on the window.
void guardWindowClose(QWidget *window);
// True once the user asked to stop the running import; cleared by importStarted().
bool stopRequested();
void importStarted();
// Closes the window whose close waited for the import.
void importFinished();

} // namespace RefPage
