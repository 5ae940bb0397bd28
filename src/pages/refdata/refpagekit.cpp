/*
 * Builds the widgets that the reference pages share: a colour button, a read-only grid bound to a
 * registry table, small factories for buttons, captions and link buttons, and the common style
 * sheet. The grid keeps its selected row and the table's current record in step in both
 * directions, and an m_syncing flag stops the two directions from feeding each other. A window
 * close guard and three import calls share one stop flag and one waiting window. importStarted()
 * clears both, the import polls stopRequested(), and importFinished() closes the window whose
 * close was put off.
 */
#include "pages/refdata/refpagekit.h"

#include "base/appstate.h"
#include "base/kavucolor.h"
#include "db/database.h"
#include "db/kavutable.h"
#include "features/refdata/reftablemodel.h"
#include "ui/formutils.h"
#include "features/refdata/refimport.h"
#include "settings/langtable.h"
#include "ui/dialogseam.h"
#include "ui/messagebox.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScrollBar>
#include <QTableView>
#include <QTimer>
#include <QToolButton>

// m_color starts at -1, so the constructor's setColor applies the style sheet for any real colour.
TColorPanelButton::TColorPanelButton(const QString &name, int color, QWidget *parent)
    : QPushButton(parent), m_color(-1)
{
    setObjectName(name);
    setCursor(Qt::PointingHandCursor);
    setAutoDefault(false);
    setColor(color);
}

void TColorPanelButton::setColor(int color)
{
    // An unchanged colour returns early, so setting the same value repeatedly does not re-apply
    // the style sheet.
    if (color == m_color)
        return;
    m_color = color;
    setStyleSheet(QStringLiteral("QPushButton { background: %1; }").arg(kavuColor(color).name()));
}

TRefTableGrid::TRefTableGrid(int tableIndex, const QString &name, QAbstractItemDelegate *delegate, QWidget *parent)
    : QObject(parent), m_tableIndex(tableIndex)
{
    m_view = new QTableView(parent);
    m_view->setObjectName(name);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->setSelectionMode(QAbstractItemView::SingleSelection);
    m_view->setWordWrap(false);
    m_view->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    // The view becomes the delegate's parent, so the delegate is deleted along with the view.
    delegate->setParent(m_view);
    m_view->setItemDelegate(delegate);
    m_view->verticalHeader()->hide();
    m_view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_view->horizontalHeader()->setStretchLastSection(true);
    m_view->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

// Returns false when the registry has no table at this index, when the table is closed, or when it
// is already bound. Otherwise the old model is deleted before the new one replaces it.
bool TRefTableGrid::bind()
{
    InitTableRegistry();
    KavuTable *table = MyABS_Tables.atable_construct[size_t(m_tableIndex)].Table;
    if (!table || !table->isOpen() || table == m_table)
        return false;
    m_table = table;
    delete m_model;
    m_model = new RefTableModel(table, this);
    m_view->setModel(m_model);
    // setModel gives the view a new selection model, so the row handler must be connected again
    // after every model change.
    connectSelection();
    // After each model reset, sync selects the table's current record again.
    connect(m_model, &QAbstractItemModel::modelReset, this, &TRefTableGrid::sync);
    return true;
}

void TRefTableGrid::connectSelection()
{
    connect(m_view->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex &current) {
        // Grid rows count from 0 and recNo counts from 1, so row 4 means record 5. The handler
        // skips the change while sync is moving the selection, and also when the record is already
        // current.
        if (!m_syncing && current.isValid() && m_table && current.row() + 1 != m_table->recNo())
            m_table->setRecNo(current.row() + 1);
    });
}

void TRefTableGrid::setTitles(int fontSize)
{
    if (!m_model)
        return;
    QStringList titles;
    // A key with no text in the language table is shown as the key itself.
    for (const QString &key : GridCaptionKeys(m_tableIndex)) {
        const QString text = GetLangString(key);
        titles << (text.isEmpty() ? key : text);
    }
    m_model->setHeaderTexts(titles);
    QFont font = m_view->font();
    if (fontSize > 0 && font.pointSize() != fontSize) {
        font.setPointSize(fontSize);
        m_view->setFont(font);
    }
    // The row height is the font height plus 6, so a 16-pixel font gives 22-pixel rows.
    m_view->verticalHeader()->setDefaultSectionSize(QFontMetrics(font).height() + 6);
    const QList<int> widths = GridWidths(m_tableIndex);
    // Each column gets its registry width plus 20. A column with no registry width gets value() 0,
    // so it is 20 pixels wide.
    for (int c = 0; c < m_model->columnCount(); ++c)
        m_view->setColumnWidth(c, 20 + widths.value(c));
}

void TRefTableGrid::sync()
{
    if (!m_table || !m_model || m_view->model() != m_model)
        return;
    // Record 1 maps to row 0. A record outside the model's rows, such as 0 for no record, leaves
    // the grid unchanged.
    const int row = m_table->recNo() - 1;
    if (row < 0 || row >= m_model->rowCount())
        return;
    const QModelIndex current = m_view->currentIndex();
    if (current.isValid() && current.row() == row)
        return;
    m_syncing = true;
    // The grid keeps the column of the current cell and falls back to column 1 when no cell is
    // current.
    const QModelIndex target = m_model->index(row, current.isValid() ? current.column() : 1);
    m_view->selectionModel()->setCurrentIndex(target, QItemSelectionModel::ClearAndSelect);
    // Follow the row, not the column: the grid keeps its horizontal position.
    const int x = m_view->horizontalScrollBar()->value();
    m_view->scrollTo(target);
    m_view->horizontalScrollBar()->setValue(x);
    m_syncing = false;
}

void TRefTableGrid::setDetached(bool detached)
{
    // Detaching sets a null model. Re-attaching needs the selection handler again, and sync
    // catches up with any record the table moved to in the meantime.
    m_view->setModel(detached ? nullptr : m_model);
    if (!detached && m_model) {
        connectSelection();
        sync();
    }
}

namespace RefPage {

namespace {

// The flag and the waiting window are shared by the guard and the import calls. The QPointer
// becomes null if that window is destroyed.
bool g_stop = false;
QPointer<QWidget> g_closeWaiting;

// Asks before the window closes while an import runs; the close then waits for the rollback.
class CloseGuard : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Events other than Close, and any close while no import runs, pass through unchanged.
        if (event->type() != QEvent::Close || !RefImportRunning())
            return QObject::eventFilter(watched, event);
        // The close is refused in every case. Once a stop has been asked for, later close attempts
        // are swallowed without asking again.
        event->ignore();
        if (g_stop)
            return true;
        const QString caption = GetLangString(QStringLiteral("sKavu_Ref_ImportCaption"));
        if (askYesNo(qobject_cast<QWidget *>(watched), caption,
                     GetLangString(QStringLiteral("sKavu_Ref_ImportCloseQuestion"))) == QMessageBox::Yes) {
            g_stop = true;
            // The window is remembered only on Yes. On No, both the window and the import carry
            // on.
            g_closeWaiting = qobject_cast<QWidget *>(watched);
        }
        return true;
    }
};

} // namespace

QPushButton *button(const QString &name, QWidget *parent, const QString &role)
{
    auto *b = new QPushButton(parent);
    b->setObjectName(name);
    b->setCursor(Qt::PointingHandCursor);
    b->setAutoDefault(false);
    // The role property is what the kavuRole selectors in styleSheet() match on.
    if (!role.isEmpty())
        b->setProperty("kavuRole", role);
    return b;
}

QLabel *caption(const QString &name, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setProperty("kavuRole", QStringLiteral("caption"));
    return label;
}

QToolButton *linkButton(const QString &name, QLineEdit *address, QWidget *parent)
{
    auto *link = new QToolButton(parent);
    link->setObjectName(name);
    link->setText(QStringLiteral("↗"));
    link->setCursor(Qt::PointingHandCursor);
    // The lambda holds the address field's pointer. With the link as context, the connection ends
    // when the link is destroyed.
    QObject::connect(link, &QToolButton::clicked, link, [address] {
        const QString text = address->text().trimmed();
        if (text.isEmpty())
            message(GetLangString(QStringLiteral("sKavu_AddBook_LinkCaption")),
                    GetLangString(QStringLiteral("sKavu_Ref_LinkEmpty")));
        else if (!OpenUrl(text))
            message(GetLangString(QStringLiteral("sKavu_AddBook_LinkCaption")),
                    GetLangString(QStringLiteral("sKavu_AddBook_LinkFailed")));
    });
    return link;
}

QString styleSheet()
{
    return QStringLiteral(R"(
QLabel[kavuRole="caption"] { background: #e8eef6; color: #1f3550; border: 1px solid #c9d5e4;
    border-radius: 3px; padding: 3px 8px; font-weight: bold; }
QLabel[kavuRole="counter"] { color: #3a4a5c; padding: 2px 4px; }
QFrame[kavuRole="group"] { background: #fafbfd; border: 1px solid #d5dde8; border-radius: 4px; }
QPushButton { padding: 4px 12px; border: 1px solid #a9b8cc; border-radius: 3px; background: #f3f6fa; }
QPushButton:hover { border-color: #6f8fb8; }
QPushButton:disabled { color: #9aa5b1; background: #f1f1f1; border-color: #d2d2d2; }
QPushButton[kavuRole="primary"] { background: #3f7cc0; color: white; border-color: #2f649f; font-weight: bold; }
QPushButton[kavuRole="primary"]:disabled { background: #9fb6d0; }
)");
}

void message(const QString &caption, const QString &text, bool lessQuestionsHides)
{
    // Messages marked as hideable are dropped when the fewer-questions setting is on.
    if (lessQuestionsHides && SetupData.General.CheckBox_Setup_LessQuestions)
        return;
    ShowMessageBox_Thread({caption, text, GetLangString(QStringLiteral("Message_OK"))});
}

bool importRefused(const QString &caption)
{
    if (!RefImportRunning())
        return false;
    message(caption, GetLangString(QStringLiteral("sKavu_Ref_ImportRunning")), false);
    return true;
}

void guardWindowClose(QWidget *window)
{
    // The guard is looked up by name among direct children, so repeated calls install only one
    // guard per window.
    if (!window || window->findChild<CloseGuard *>(QStringLiteral("RefImportCloseGuard"), Qt::FindDirectChildrenOnly))
        return;
    auto *guard = new CloseGuard(window);
    guard->setObjectName(QStringLiteral("RefImportCloseGuard"));
    window->installEventFilter(guard);
}

bool stopRequested()
{
    return g_stop;
}

void importStarted()
{
    g_stop = false;
    g_closeWaiting = nullptr;
}

void importFinished()
{
    // The close happens only if a stop was asked for and the window still exists. Both globals are
    // cleared before the close is queued, so that close passes the guard. The queued call checks
    // the window again.
    const bool close = g_stop && g_closeWaiting;
    QPointer<QWidget> window = g_closeWaiting;
    g_stop = false;
    g_closeWaiting = nullptr;
    if (close)
        QTimer::singleShot(0, window, [window] {
            if (window)
                window->close();
        });
}

} // namespace RefPage
