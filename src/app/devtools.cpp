/*
 * Builds the two developer panels on a window and carries out what their buttons do. The caption
 * dump walks every registered window and its named components, keeps those whose mapped class name
 * is listed and whose name holds no excluded fragment, and reads their text properties into three
 * parallel lists. The name and class dumps collect components that have a text property, then sort
 * them and drop repeats. Each list is saved through saveList, which asks for a path (by dialog or
 * by a question a test has set) and writes UTF-8 with CRLF line ends. The data buttons empty one
 * table or delete the catalogue and reopen it, then make the main window refresh its views.
 */
#include "app/devtools.h"

#include "base/appstate.h"
#include "app/language.h"
#include "app/mainwindow.h"
#include "db/database.h"
#include "settings/langtable.h"
#include "settings/programtexts.h"
#include "ui/messagebox.h"
#include "ui/textproperty.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSaveFile>
#include <QScrollArea>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Compared, ignoring case, with what componentClassName returns. Only components mapped to one of
// these kinds get into the caption dump, so a QLineEdit (TEdit) or a QComboBox (TComboBox) is left
// out.
const char *const kCaptionClasses[] = {"TButton",         "TCheckBox",          "THtmlViewer",
                                       "TLabel",          "TMenuItem",          "TPanel",
                                       "TRadioButton",    "TSpeedButton",       "TWUF_AutoSizeCheckBox",
                                       "TWUF_ImageLabel", "TWUF_WatermarkEdit", "TWUF_HTMLLabel",
                                       "TImage",          "TStringGrid",        "TDBGrid"};

// Matched as substrings anywhere in the object name, ignoring case. A fragment such as N1
// therefore skips every name that contains n1 or N1. The developer panels' own controls drop out
// through the DEBUG_ and Panel_Dummy_ fragments.
const char *const kExcludedFragments[] = {"CheckBox_DEBUG_",
                                          "Button_DEBUG_",
                                          "Panel_DefaultFont",
                                          "Panel_Dummy_",
                                          "Dummy_Panel",
                                          "Panel_Setup_Detail_",
                                          "Panel_Setup_addauthor_Font",
                                          "Panel_Setup_Font_",
                                          "Panel_Setup_Menu_Font_",
                                          "Panel_Setup_Menus_Font_",
                                          "Label_About_",
                                          "TabSheet",
                                          "N1",
                                          "N2",
                                          "N3",
                                          "N4",
                                          "N5",
                                          "N6"};

// Tried in this order for each component, with Hint added after them when asked for. Each property
// that exists and is not empty gives one line.
const char *const kCaptionProperties[] = {"Caption", "WaterMark", "LabelCaption", "HTMLText"};

// Function-local static holding the question set by setSaveFileQuestion. While it holds an empty
// function, askSaveFile falls back to the file dialog.
TSaveFileQuestion &saveQuestion()
{
    static TSaveFileQuestion question;
    return question;
}

QString askSaveFile(QWidget *parent, const QString &proposed)
{
    if (saveQuestion())
        return saveQuestion()(parent, proposed);
    // Text files come first in the filter and all files second. Both labels are read from the
    // message table, so they follow the current language.
    const QString filter = QStringLiteral("%1 (*.txt *.TXT);;%2 (*)")
                               .arg(GetLangString(QStringLiteral("sFilterDialogTXT_01")),
                                    GetLangString(QStringLiteral("sFilterDialogTXT_02")));
    return QFileDialog::getSaveFileName(parent, QString(), proposed, filter);
}

// Cancelling the question saves nothing and says nothing. A failed write shows the error text,
// HTML-escaped, in the shared message box.
void saveList(QWidget *parent, const QString &proposed, const QStringList &lines)
{
    const QString path = askSaveFile(parent, proposed);
    if (path.isEmpty())
        return;
    QString error;
    if (!WriteUtf8Lines(path, lines, &error)) {
        TForm_MessageBox::instance()->SetCombinedProperty({QStringLiteral("Save Components"),
                                                           error.toHtmlEscaped(),
                                                           GetLangString(QStringLiteral("Message_OK"))});
        ShowMessageBox_Thread();
    }
}

bool excludedFromCaptionDump(const QString &name)
{
    return std::any_of(std::begin(kExcludedFragments), std::end(kExcludedFragments),
                       [&name](const char *fragment) {
                           return name.contains(QLatin1String(fragment), Qt::CaseInsensitive);
                       });
}

// For example, a QPushButton maps to TButton and is dumped, while a QSpinBox maps to TSpinEdit and
// is not.
bool dumpedByCaption(const QObject *object)
{
    const QString className = componentClassName(object);
    return std::any_of(std::begin(kCaptionClasses), std::end(kCaptionClasses),
                       [&className](const char *known) {
                           return className.compare(QLatin1String(known), Qt::CaseInsensitive) == 0;
                       });
}

// Line ends are removed without putting a space in their place, so "a\nb" becomes "ab".
QString oneLine(QString text)
{
    text.remove(QStringLiteral("\r\n"));
    // Lone line ends too: a value must stay on its one line of the language file.
    text.remove(QLatin1Char('\n'));
    text.remove(QLatin1Char('\r'));
    // Each round turns every run of n spaces into ceil(n/2) spaces, because replace works left to
    // right without overlap. After seven rounds, runs of up to 128 spaces are down to one: 128,
    // 64, 32, 16, 8, 4, 2, 1.
    for (int i = 0; i < 7; ++i)
        text.replace(QStringLiteral("  "), QStringLiteral(" "));
    return text;
}

// Sorts ignoring case, then keeps an entry only when it differs, ignoring case, from the last one
// kept. Of entries that differ only in case, just one survives.
QStringList sortedUnique(QStringList list)
{
    std::sort(list.begin(), list.end(),
              [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    QStringList result;
    for (const QString &entry : list) {
        if (result.isEmpty() || result.last().compare(entry, Qt::CaseInsensitive) != 0)
            result.append(entry);
    }
    return result;
}

// This list differs from kCaptionProperties: it has Text and lacks HTMLText. A component with only
// an HTMLText property is therefore missing from the name dumps.
bool namedByText(const QObject *object)
{
    for (const char *property : {"Caption", "Text", "WaterMark", "LabelCaption"}) {
        if (hasTextProperty(object, QString::fromLatin1(property)))
            return true;
    }
    return false;
}

// Shared by both name dumps: classNames chooses between class names and object names for each
// component. Form names appear bracketed and are sorted in with the rest. With classNames set, ten
// buttons give a single TButton line.
QStringList dumpByName(bool includeForms, bool classNames)
{
    QStringList entries;
    for (QWidget *window : kavuWindows()) {
        if (includeForms && !window->objectName().isEmpty())
            entries.append(QStringLiteral("[%1]").arg(window->objectName()));
        for (QObject *component : windowComponents(window)) {
            const QString className = componentClassName(component);
            if (className.isEmpty() || !namedByText(component))
                continue;
            entries.append(classNames ? className : component->objectName());
        }
    }
    return sortedUnique(entries);
}

// Dragging a developer panel with the left mouse button.
class PanelDragger : public QObject
{
public:
    using QObject::QObject;

protected:
    // The press stores the grab point inside the panel. Each later move places the panel so that
    // this point stays under the cursor. The filter always returns false, so the panel still gets
    // every mouse event itself.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *panel = qobject_cast<QWidget *>(watched);
        if (!panel)
            return false;
        if (event->type() == QEvent::MouseButtonPress) {
            auto *mouse = static_cast<QMouseEvent *>(event);
            if (mouse->button() == Qt::LeftButton) {
                m_offset = mouse->position().toPoint();
                m_dragging = true;
            }
        } else if (event->type() == QEvent::MouseMove && m_dragging) {
            auto *mouse = static_cast<QMouseEvent *>(event);
            // The cursor position minus the grab offset is the new top-left corner in panel
            // coordinates. mapToParent turns it into the parent's coordinates, which is what move
            // expects.
            QPoint target = panel->mapToParent(mouse->position().toPoint() - m_offset);
            if (QWidget *parent = panel->parentWidget()) {
                // qMax keeps the upper bound at or above zero, as std::clamp needs lo <= hi. With
                // a parent 800 wide and a panel 200 wide, x stays within 0..600. A panel wider
                // than its parent is pinned at 0.
                target.setX(std::clamp(target.x(), 0, qMax(0, parent->width() - panel->width())));
                target.setY(std::clamp(target.y(), 0, qMax(0, parent->height() - panel->height())));
            }
            panel->move(target);
        } else if (event->type() == QEvent::MouseButtonRelease) {
            m_dragging = false;
        }
        return false;
    }

private:
    // Grab point in the panel's own coordinates, valid while m_dragging is set.
    QPoint m_offset;
    bool m_dragging = false;
};

// The dragger is parented to the panel and is deleted with it. developerButton and developerOption
// add to panel->layout(), so they depend on the QVBoxLayout made here.
QFrame *developerPanel(QWidget *host, const QString &name, const QString &title)
{
    auto *panel = new QFrame(host);
    panel->setObjectName(name);
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setAutoFillBackground(true);
    panel->setCursor(Qt::SizeAllCursor);
    panel->installEventFilter(new PanelDragger(panel));
    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(8, 6, 8, 8);
    layout->setSpacing(4);
    auto *heading = new QLabel(title, panel);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    layout->addWidget(heading);
    return panel;
}

// Gets no text here. The data panel sets its button texts right after creating them, and the
// component panel's buttons are given none in this file.
QPushButton *developerButton(QFrame *panel, const char *name)
{
    auto *button = new QPushButton(panel);
    button->setObjectName(QString::fromLatin1(name));
    button->setCursor(Qt::PointingHandCursor);
    panel->layout()->addWidget(button);
    return button;
}

// Created unchecked. The caller checks the options that should be on by default.
QCheckBox *developerOption(QFrame *panel, const char *name)
{
    auto *box = new QCheckBox(panel);
    box->setObjectName(QString::fromLatin1(name));
    panel->layout()->addWidget(box);
    return box;
}

// When the form is the main window, both signals are sent whether the reopen worked or not, so the
// views refresh after a failure too. The return value is ok unchanged.
bool reopenDone(QWidget *form, bool ok)
{
    if (auto *main = qobject_cast<TForm1 *>(form)) {
        emit main->databaseOpened();
        emit main->gridCaptionsRequested();
    }
    if (!ok) {
        TForm_MessageBox::instance()->SetCombinedProperty(
            {QStringLiteral("Datenbank"), GetLangString(QStringLiteral("sDatabase_Open_Error")),
             GetLangString(QStringLiteral("Message_OK"))});
        ShowMessageBox_Thread();
    }
    return ok;
}

} // namespace

// First walks the class chain for a TWUF_ or TForm prefix, so a subclass of the program's own
// classes reports its nearest own ancestor. Failing that, the first matching Qt kind in the table
// wins. An unmapped object, such as a plain QWidget, gives its Qt class name, and null gives an
// empty string.
QString componentClassName(const QObject *object)
{
    if (!object)
        return {};
    for (const QMetaObject *meta = object->metaObject(); meta; meta = meta->superClass()) {
        const QString name = QString::fromLatin1(meta->className());
        if (name.startsWith(QLatin1String("TWUF_")) || name.startsWith(QLatin1String("TForm")))
            return name;
    }
    struct Kind
    {
        const QMetaObject *meta;
        const char *name;
    };
    // Most derived kinds first.
    static const Kind kinds[] = {
        {&QTextBrowser::staticMetaObject, "THtmlViewer"},
        {&QPlainTextEdit::staticMetaObject, "TMemo"},
        {&QTextEdit::staticMetaObject, "TMemo"},
        {&QPushButton::staticMetaObject, "TButton"},
        {&QToolButton::staticMetaObject, "TSpeedButton"},
        {&QCheckBox::staticMetaObject, "TCheckBox"},
        {&QRadioButton::staticMetaObject, "TRadioButton"},
        {&QTableWidget::staticMetaObject, "TStringGrid"},
        {&QTableView::staticMetaObject, "TDBGrid"},
        {&QListWidget::staticMetaObject, "TListBox"},
        {&QScrollArea::staticMetaObject, "TScrollBox"},
        {&QLabel::staticMetaObject, "TLabel"},
        {&QLineEdit::staticMetaObject, "TEdit"},
        {&QComboBox::staticMetaObject, "TComboBox"},
        {&QSpinBox::staticMetaObject, "TSpinEdit"},
        {&QProgressBar::staticMetaObject, "TProgressBar"},
        {&QTabWidget::staticMetaObject, "TPageControl"},
        {&QMenu::staticMetaObject, "TPopupMenu"},
        {&QDialog::staticMetaObject, "TForm"},
        {&QFrame::staticMetaObject, "TPanel"},
        {&QAction::staticMetaObject, "TMenuItem"},
        {&QTimer::staticMetaObject, "TTimer"},
    };
    // cast succeeds for the class and for every subclass of it, so order matters. A QTextBrowser
    // is also a QTextEdit and a QFrame, and QLabel and QTableView are QFrames too, so QFrame has
    // to come after them.
    for (const Kind &kind : kinds) {
        if (kind.meta->cast(object))
            return QString::fromLatin1(kind.name);
    }
    return QString::fromLatin1(object->metaObject()->className());
}

// The three lists stay parallel: index i of keys and values belongs to line i. Entries follow the
// window order and each window's component tree order, and they are not sorted.
TCaptionDump DumpComponentsByCaption(bool includeHints, bool includeLangStrings, bool includeForms)
{
    TCaptionDump dump;
    for (QWidget *window : kavuWindows()) {
        // Window name and caption are trimmed, giving for example "[Form1] = [Catalogue]".
        if (!window->objectName().isEmpty() && includeForms) {
            const QString name = window->objectName().trimmed();
            const QString caption = window->windowTitle().trimmed();
            dump.lines.append(QStringLiteral("[%1] = [%2]").arg(name, caption));
            dump.keys.append(QStringLiteral("[%1]").arg(name));
            dump.values.append(QStringLiteral("[%1]").arg(caption));
        }
        for (QObject *component : windowComponents(window)) {
            const QString name = component->objectName();
            if (!dumpedByCaption(component) || excludedFromCaptionDump(name))
                continue;
            QStringList properties;
            for (const char *property : kCaptionProperties)
                properties.append(QString::fromLatin1(property));
            if (includeHints)
                properties.append(QStringLiteral("Hint"));
            for (const QString &property : properties) {
                bool has = false;
                // A property that is missing or empty gives no line. A label with an empty caption
                // therefore contributes nothing.
                const QString text = textProperty(component, property, &has);
                if (!has || text.isEmpty())
                    continue;
                // For example, Button_OK with caption OK gives the key "Button_OK.Caption" and the
                // line "Button_OK.Caption = OK".
                const QString key = QStringLiteral("%1.%2").arg(name, property);
                dump.lines.append(QStringLiteral("%1 = %2").arg(key, text));
                dump.keys.append(key);
                dump.values.append(text);
            }
        }
    }
    if (includeLangStrings) {
        // The program texts follow the message table, as in the shipped language files.
        for (const TLangString &entry : LangStrings() + ProgramTexts()) {
            // Only these texts are flattened with oneLine. Component texts are written as read.
            const QString text = oneLine(entry.aText);
            dump.lines.append(QStringLiteral("WUFLangString.%1 = %2").arg(entry.aKey, text));
            dump.keys.append(QStringLiteral("WUFLangString.%1").arg(entry.aKey));
            dump.values.append(text);
        }
    }
    return dump;
}

QStringList DumpComponentNames(bool includeForms)
{
    return dumpByName(includeForms, false);
}

QStringList DumpClassNames(bool includeForms)
{
    return dumpByName(includeForms, true);
}

// QSaveFile replaces the target only when commit succeeds, so a failed save leaves any earlier
// file as it was. A CRLF follows every line, the last one included. An empty list gives an empty
// file.
bool WriteUtf8Lines(const QString &path, const QStringList &lines, QString *error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        // The error text is set only when the caller passed a place for it.
        if (error)
            *error = file.errorString();
        return false;
    }
    QByteArray data;
    for (const QString &line : lines) {
        data += line.toUtf8();
        data += "\r\n";
    }
    file.write(data);
    if (!file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

// Passing an empty function brings the file dialog back.
void setSaveFileQuestion(const TSaveFileQuestion &question)
{
    saveQuestion() = question;
}

// A null form, or a checkbox that cannot be found, counts as unchecked. The three lists are asked
// for and saved one after another, so cancelling one question skips only that file.
void Button_DEBUG_SaveComponents_byCaptionClick(QWidget *form)
{
    auto checked = [form](const char *name) {
        auto *box = form ? form->findChild<QCheckBox *>(QString::fromLatin1(name)) : nullptr;
        return box && box->isChecked();
    };
    const TCaptionDump dump = DumpComponentsByCaption(checked("CheckBox_DEBUG_SaveComponents_Hint"),
                                                      checked("CheckBox_DEBUG_SaveLangStrings"),
                                                      checked("CheckBox_DEBUG_SaveForms"));
    saveList(form, QStringLiteral("de-de.txt"), dump.lines);
    saveList(form, QStringLiteral("de-de-Names.txt"), dump.keys);
    saveList(form, QStringLiteral("de-de-Captions.txt"), dump.values);
}

void Button_DEBUG_SaveComponents_byNameClick(QWidget *form)
{
    auto *forms = form ? form->findChild<QCheckBox *>(QStringLiteral("CheckBox_DEBUG_SaveForms")) : nullptr;
    // Only the forms option applies to the name dumps.
    saveList(form, QStringLiteral("ComponentNames.txt"), DumpComponentNames(forms && forms->isChecked()));
}

void Button_DEBUG_SaveComponents_TypeClick(QWidget *form)
{
    auto *forms = form ? form->findChild<QCheckBox *>(QStringLiteral("CheckBox_DEBUG_SaveForms")) : nullptr;
    saveList(form, QStringLiteral("ClassNames.txt"), DumpClassNames(forms && forms->isChecked()));
}

bool Button_DEBUG_DELETE_TableClick(QWidget *form, int position)
{
    // An out-of-range position returns false at once: no table is touched and no signal is sent.
    if (position < 0 || position >= KT_Count)
        return false;
    return reopenDone(form, EmptyTable(position));
}

bool Button_DEBUG_DELETE_DBClick(QWidget *form)
{
    // Plain concatenation, so aDBPath has to end with a path separator for this to name the file.
    const QString path = SetupData.MainForm.aDBPath + SetupData.MainForm.aDBFileName;
    // Closed first so that the file is not held open when it is removed. The result of remove is
    // not checked.
    CloseDatabase();
    QFile::remove(path);
    // OpenTables runs only when OpenDatabase succeeded, through short-circuit evaluation.
    const bool ok = OpenDatabase(SetupData.MainForm.aDBPath, SetupData.MainForm.aDBFileName) && OpenTables();
    return reopenDone(form, ok);
}

void createDeveloperPanels(QWidget *form)
{
    QWidget *host = form;
    // On the main window the panels go on the central widget. Any other form gets them directly.
    if (auto *main = qobject_cast<TForm1 *>(form))
        host = main->centralWidget();

    QFrame *components =
        developerPanel(host, QStringLiteral("Panel_dummy_SaveComponents"), QStringLiteral("Translation"));
    // Every connection uses the form as its context, so the handlers stop being called once the
    // form is destroyed.
    QObject::connect(developerButton(components, "Button_DEBUG_SaveComponents_byCaption"),
                     &QPushButton::clicked, form,
                     [form] { Button_DEBUG_SaveComponents_byCaptionClick(form); });
    // By default hints and message strings are included and forms are not.
    developerOption(components, "CheckBox_DEBUG_SaveComponents_Hint")->setChecked(true);
    developerOption(components, "CheckBox_DEBUG_SaveLangStrings")->setChecked(true);
    developerOption(components, "CheckBox_DEBUG_SaveForms");
    QObject::connect(developerButton(components, "Button_DEBUG_SaveComponents_byName"), &QPushButton::clicked,
                     form, [form] { Button_DEBUG_SaveComponents_byNameClick(form); });
    QObject::connect(developerButton(components, "Button_DEBUG_SaveComponents_Type"), &QPushButton::clicked,
                     form, [form] { Button_DEBUG_SaveComponents_TypeClick(form); });
    components->adjustSize();
    components->move(16, 120);

    QFrame *data = developerPanel(host, QStringLiteral("Panel_DEBUG_DELETE_DATA"), QStringLiteral("Data"));
    const std::pair<const char *, const char *> tableButtons[] = {
        {"Button_DEBUG_DELETE_BOOK", "Delete Table: Book"},
        {"Button_DEBUG_DELETE_AUTHOR", "Delete Table: Author"},
        {"Button_DEBUG_DELETE_PUBLISHER", "Delete Table: Publisher"},
        {"Button_DEBUG_DELETE_REGAL", "Delete Table: Regal"},
        {"Button_DEBUG_DELETE_REGALFACH", "Delete Table: RegalFach"},
        {"Button_DEBUG_DELETE_DESCRIPTION", "Delete Table: Description"},
        {"Button_DEBUG_DELETE_THUMBNAIL", "Delete Table: Thumbnail"},
    };
    // Parallel to tableButtons: entry i of each belongs together, and both hold seven. Adding a
    // button means adding its position at the same index.
    const int positions[] = {KT_Books,        KT_Authors,      KT_Publishers, KT_Shelves,
                             KT_Compartments, KT_Descriptions, KT_Covers};
    for (size_t i = 0; i < std::size(tableButtons); ++i) {
        QPushButton *button = developerButton(data, tableButtons[i].first);
        button->setText(QString::fromLatin1(tableButtons[i].second));
        // Copied into the lambda by value, so each button keeps its own table.
        const int position = positions[i];
        QObject::connect(button, &QPushButton::clicked, form,
                         [form, position] { Button_DEBUG_DELETE_TableClick(form, position); });
    }
    QPushButton *deleteDb = developerButton(data, "Button_DEBUG_DELETE_DB");
    deleteDb->setText(QStringLiteral("Delete Database"));
    QObject::connect(deleteDb, &QPushButton::clicked, form, [form] { Button_DEBUG_DELETE_DBClick(form); });
    data->adjustSize();
    // adjustSize above has already fixed the component panel's width, so the data panel starts 16
    // pixels to its right.
    data->move(16 + components->width() + 16, 120);
}

// findChild searches recursively, so it finds panels placed on the central widget. After a panel
// has been deleted, later calls just skip its name.
void keepDeveloperPanels(QWidget *form, bool componentTools, bool dataTools)
{
    const std::pair<const char *, bool> panels[] = {{"Panel_dummy_SaveComponents", componentTools},
                                                    {"Panel_DEBUG_DELETE_DATA", dataTools}};
    for (const auto &[name, keep] : panels) {
        QWidget *panel = form->findChild<QWidget *>(QString::fromLatin1(name));
        if (!panel)
            continue;
        if (!keep) {
            delete panel;
            continue;
        }
        panel->setEnabled(true);
        panel->show();
        // raise puts the kept panel above its sibling widgets so the window's own controls do not
        // cover it.
        panel->raise();
    }
}
