/*
 * Applies the built-in texts to the controls of every window by component name. Rows are gathered
 * from three places: the frame's own table, the captionRows of each page of the main form, and
 * tables registered at run time. SetBuiltInCaptions first clears a fixed set of input fields, then
 * sets every non-hint row, and last fills the computed texts: the font preview panels and the
 * batch help viewer. SetBuiltInHints sets only the hint rows, then the fixed developer captions.
 * Both look components up in one lowercase name index built per call, so names match
 * case-insensitively and rows whose component does not exist are skipped.
 */
#include "app/shellcaptions.h"

#include "base/appstate.h"
#include "app/language.h"
#include "app/mainwindow.h"
#include "app/pages.h"
#include "features/help/helpframe.h"
#include "settings/langtable.h"
#include "settings/setupkeys.h"
#include "ui/formutils.h"
#include "ui/textproperty.h"

#include <QFontInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRandomGenerator>
#include <QTextBrowser>
#include <QTextEdit>

namespace {

// A function-local static, so the list exists on first use whatever the static initialisation
// order. Entries are never removed. Each table is called again every time rows are gathered, so
// its texts are built fresh on each run.
QList<std::function<QList<TCaptionRow>()>> &extraTables()
{
    static QList<std::function<QList<TCaptionRow>()>> tables;
    return tables;
}

// Filler vocabulary for LoremSample. Each draw picks one entry uniformly by index.
const char *const kLoremWords[] = {
    "a",           "ac",          "accumsan",     "adipiscing",  "aenean",      "aliquam",     "aliquet",
    "amet",        "ante",        "aptent",       "arcu",        "at",          "auctor",      "augue",
    "bibendum",    "blandit",     "commodo",      "condimentum", "congue",      "consectetur", "consequat",
    "conubia",     "convallis",   "cras",         "cubilia",     "curabitur",   "curae",       "cursus",
    "dapibus",     "diam",        "dictum",       "dictumst",    "dignissim",   "dolor",       "donec",
    "dui",         "duis",        "efficitur",    "egestas",     "eget",        "eleifend",    "elementum",
    "elit",        "enim",        "erat",         "eros",        "est",         "et",          "etiam",
    "eu",          "euismod",     "ex",           "facilisi",    "facilisis",   "fames",       "faucibus",
    "felis",       "fermentum",   "feugiat",      "finibus",     "fringilla",   "fusce",       "gravida",
    "habitant",    "habitasse",   "hendrerit",    "himenaeos",   "iaculis",     "id",          "imperdiet",
    "in",          "inceptos",    "integer",      "interdum",    "justo",       "lacinia",     "lacus",
    "laoreet",     "lectus",      "leo",          "libero",      "ligula",      "litora",      "lobortis",
    "lorem",       "luctus",      "maecenas",     "magna",       "magnis",      "malesuada",   "massa",
    "mattis",      "mauris",      "maximus",      "metus",       "mi",          "molestie",    "mollis",
    "montes",      "morbi",       "nam",          "nascetur",    "natoque",     "nec",         "neque",
    "netus",       "nibh",        "nisi",         "nisl",        "non",         "nostra",      "nulla",
    "nullam",      "nunc",        "odio",         "orci",        "ornare",      "parturient",  "pellentesque",
    "penatibus",   "pharetra",    "phasellus",    "placerat",    "porta",       "porttitor",   "posuere",
    "praesent",    "pretium",     "primis",       "proin",       "pulvinar",    "purus",       "quam",
    "quis",        "quisque",     "rhoncus",      "ridiculus",   "risus",       "rutrum",      "sagittis",
    "sapien",      "scelerisque", "sed",          "sem",         "semper",      "senectus",    "sit",
    "sociosqu",    "sodales",     "sollicitudin", "suscipit",    "suspendisse", "taciti",      "tellus",
    "tempor",      "tempus",      "tincidunt",    "torquent",    "tortor",      "tristique",   "turpis",
    "ullamcorper", "ultrices",    "ultricies",    "urna",        "ut",          "varius",      "vehicula",
    "vel",         "velit",       "venenatis",    "vestibulum",  "vitae",       "vivamus",     "viverra",
    "volutpat",    "vulputate"};
// Adding or removing a word breaks the build until this count is updated. LoremSample's bound uses
// std::size, so the draw always follows the real length.
static_assert(std::size(kLoremWords) == 177);

// Compared case-insensitively, so "hint" and "HINT" rows are hints too. This test is what routes a
// row to SetBuiltInHints instead of SetBuiltInCaptions.
bool isHint(const TCaptionRow &row)
{
    return row.property.compare(QLatin1String("Hint"), Qt::CaseInsensitive) == 0;
}

// Searches the components of every window, not only the main form. The prefix match ignores case,
// non-widget objects are skipped, and results come in window order, then component order.
QList<QWidget *> widgetsNamedLike(const QString &prefix)
{
    QList<QWidget *> result;
    for (QWidget *window : kavuWindows()) {
        for (QObject *component : windowComponents(window)) {
            if (component->isWidgetType() && component->objectName().startsWith(prefix, Qt::CaseInsensitive))
                result.append(static_cast<QWidget *>(component));
        }
    }
    return result;
}

// Only these four input types are cleared; any other object is left unchanged. qobject_cast on a
// null pointer yields null, so a name missing from the index falls through harmlessly.
void clearInput(QObject *object)
{
    if (auto *edit = qobject_cast<QLineEdit *>(object))
        edit->clear();
    else if (auto *edit = qobject_cast<QPlainTextEdit *>(object))
        edit->clear();
    else if (auto *edit = qobject_cast<QTextEdit *>(object))
        edit->clear();
    else if (auto *list = qobject_cast<QListWidget *>(object))
        list->clear();
}

// The names are lowercased because the index is keyed by lowercase names, the same as the lookup
// in SetBuiltInCaptions. Each of the two panels is touched only if it was found and is a widget.
void resetInputState(const QHash<QString, QObject *> &index)
{
    for (const char *name :
         {"Memo_addbook", "WUF_WatermarkEdit_BatchISBN", "ListBox_BatchISBN", "Memo_addbatch_description",
          "Memo_editbook", "Memo_addauthor_remarks", "WUF_WatermarkMemo_addpublisher_remarks"})
        clearInput(index.value(QString::fromLatin1(name).toLower()));
    if (QObject *remove = index.value(QStringLiteral("panel_addbook_image_remove"));
        remove && remove->isWidgetType())
        static_cast<QWidget *>(remove)->setEnabled(false);
    if (QObject *stop = index.value(QStringLiteral("panel_batchisbn_addbookstodb_stopp"));
        stop && stop->isWidgetType())
        static_cast<QWidget *>(stop)->hide();
}

// A preview's size in points, also for a font given as a character height in pixels.
int pointSizeOf(const QFont &font)
{
    // For a font set by pixel size, pointSize() returns -1, so the second branch asks QFontInfo
    // for the point size actually resolved.
    return font.pointSize() > 0 ? font.pointSize() : QFontInfo(font).pointSize();
}

// Grid and author panels get a caption of "family [size]", a CRLF, and fresh random filler. For
// example, Sans at 10 points gives "Sans [10]\r\nLorem ipsum ...", with different filler on every
// call. Detail panels get only "family [size]".
void setComputedTexts()
{
    const QString crlf = QStringLiteral("\r\n");
    for (const QString &prefix :
         {QStringLiteral("Panel_Setup_addauthor_Font_"), QStringLiteral("Panel_Setup_Font_DataGrid_")}) {
        for (QWidget *panel : widgetsNamedLike(prefix)) {
            const QFont font = panel->font();
            setTextProperty(panel, QStringLiteral("Caption"),
                            QStringLiteral("%1 [%2]%3%4")
                                .arg(font.family())
                                .arg(pointSizeOf(font))
                                .arg(crlf, LoremSample()));
        }
    }
    for (QWidget *panel : widgetsNamedLike(QStringLiteral("Panel_Setup_Font_Detail_"))) {
        const QFont font = panel->font();
        setTextProperty(panel, QStringLiteral("Caption"),
                        QStringLiteral("%1 [%2]").arg(font.family()).arg(pointSizeOf(font)));
    }
    // Runs only if the component exists and is a QTextBrowser. The same head text is passed as two
    // arguments of formatHelpPage.
    if (auto *viewer =
            qobject_cast<QTextBrowser *>(FindComponentByName(QStringLiteral("HtmlViewer_addBatch")))) {
        const QString head = GetLangString(QStringLiteral("sHTMLHead_addBatch_Head"));
        // Rewritten for the rich-text viewer as the help pages are: its header text is white.
        viewer->setHtml(adaptHelpPageForTextBrowser(formatHelpPage(
            GetLangString(QStringLiteral("sHelp")), head, head, GetLangString(QStringLiteral("sHTMLHead_addBatch_Body")))));
    }
}

} // namespace

// Nothing checks for duplicates: a table registered twice contributes its rows twice.
void registerCaptionTable(const std::function<QList<TCaptionRow>()> &table)
{
    extraTables().append(table);
}

// Rows are applied in list order, so a later row for the same component and property overrides an
// earlier one. That order is frame, then pages in form order, then registered tables. If MainForm
// is not a TForm1, the page rows are skipped.
QList<TCaptionRow> builtInCaptionRows()
{
    QList<TCaptionRow> rows = shellCaptionRows();
    if (auto *form = qobject_cast<TForm1 *>(MainForm())) {
        for (TKavuPage *page : form->pages())
            rows += page->captionRows();
    }
    for (const auto &table : extraTables())
        rows += table();
    return rows;
}

QString LoremSample()
{
    QRandomGenerator *random = QRandomGenerator::global();
    QStringList words = {QStringLiteral("Lorem"), QStringLiteral("ipsum")};
    // bounded(3, 10) excludes 10, giving 3 to 9 extra words and 5 to 11 words in all. For example,
    // further = 4 gives "Lorem ipsum" plus four draws. Draws are independent, so words can repeat.
    const int further = random->bounded(3, 10);
    for (int i = 0; i < further; ++i)
        words.append(QString::fromLatin1(kLoremWords[random->bounded(int(std::size(kLoremWords)))]));
    return words.join(QLatin1Char(' '));
}

void SetBuiltInCaptions()
{
    // Built once per call. Components created afterwards are not reached until the next call.
    const QHash<QString, QObject *> index = componentIndex();
    // Clearing comes first, so a caption row aimed at one of those fields is applied after the
    // clear and stays.
    resetInputState(index);
    for (const TCaptionRow &row : builtInCaptionRows()) {
        // Hint rows are left to SetBuiltInHints.
        if (isHint(row))
            continue;
        QObject *component = index.value(row.component.toLower());
        if (!component)
            continue;
        if (row.property.compare(QLatin1String("Watermark"), Qt::CaseInsensitive) == 0) {
            // A field whose text is not a stored setting starts empty under its watermark.
            if (auto *edit = qobject_cast<QLineEdit *>(component);
                edit && !findSetupKeyByControl(edit->objectName()))
                edit->clear();
        }
        // The property name is passed exactly as written in the row, including after the Watermark
        // clearing above.
        setTextProperty(component, row.property, row.text);
    }
    // Runs last, so the computed preview and viewer texts replace any static caption row for the
    // same components.
    setComputedTexts();
}

void SetBuiltInHints()
{
    const QHash<QString, QObject *> index = componentIndex();
    for (const TCaptionRow &row : builtInCaptionRows()) {
        if (!isHint(row))
            continue;
        if (QObject *component = index.value(row.component.toLower()))
            setTextProperty(component, row.property, row.text);
    }
    // Set after the hint rows. CheckBox_DEBUG_SaveLangStrings and CheckBox_DEBUG_SaveForms appear
    // only here, not in shellCaptionRows, so the caption routine never sets them.
    const QList<TCaptionRow> developerCaptions = {
        {QStringLiteral("Button_DEBUG_SaveComponents_byCaption"), QStringLiteral("Caption"),
         QStringLiteral("Save Components by Caption")},
        {QStringLiteral("CheckBox_DEBUG_SaveComponents_Hint"), QStringLiteral("Caption"),
         QStringLiteral("Hints: Include")},
        {QStringLiteral("CheckBox_DEBUG_SaveLangStrings"), QStringLiteral("Caption"),
         QStringLiteral("LangStrings: Include")},
        {QStringLiteral("CheckBox_DEBUG_SaveForms"), QStringLiteral("Caption"),
         QStringLiteral("Form Names: Include")},
        {QStringLiteral("Button_DEBUG_SaveComponents_byName"), QStringLiteral("Caption"),
         QStringLiteral("Save Components by Name")},
        {QStringLiteral("Button_DEBUG_SaveComponents_Type"), QStringLiteral("Caption"),
         QStringLiteral("Save ClassTypes with Captions")},
    };
    for (const TCaptionRow &row : developerCaptions) {
        if (QObject *component = index.value(row.component.toLower()))
            setTextProperty(component, row.property, row.text);
    }
}

// Caption rows come first, then the Hint rows for the same components. The TabSheet captions
// repeat kPages in pages.cpp.
QList<TCaptionRow> shellCaptionRows()
{
    return {
        captionRow("WUF_ImageLabel_Nav_Book", "LabelCaption", "Bücher"),
        captionRow("WUF_ImageLabel_Nav_BookAdd", "LabelCaption", "Buch +"),
        captionRow("WUF_ImageLabel_Nav_BookAddBatch", "LabelCaption", "Buch ++"),
        captionRow("WUF_ImageLabel_Nav_BookEdit", "LabelCaption", "Ändern"),
        captionRow("WUF_ImageLabel_Nav_Author", "LabelCaption", "Autoren"),
        captionRow("WUF_ImageLabel_Nav_Publisher", "LabelCaption", "Verlage"),
        captionRow("WUF_ImageLabel_Nav_Regal", "LabelCaption", "Regale"),
        captionRow("WUF_ImageLabel_Nav_ShowDetail", "LabelCaption", "Details"),
        captionRow("WUF_ImageLabel_Nav_Setup", "LabelCaption", "Setup"),
        captionRow("WUF_ImageLabel_Nav_Help", "LabelCaption", "Hilfe"),
        captionRow("WUF_ImageLabel_Nav_About", "LabelCaption", "Über"),
        captionRow("WUF_ImageLabel_Nav_Exit", "LabelCaption", "Ende"),
        captionRow("WUF_ImageLabel_Nav_Filter_Show", "LabelCaption", "Filter"),
        captionRow("WUF_ImageLabel_Nav_Borrow", "LabelCaption", "Verleihen"),
        captionRow("WUF_ImageLabel_Nav_Retrieve", "LabelCaption", "Zurück"),
        captionRow("WUF_ImageLabel_Nav_Print", "LabelCaption", "Drucken"),
        captionRow("WUF_ImageLabel_Nav_GoFirst", "LabelCaption", "Erstes"),
        captionRow("WUF_ImageLabel_Nav_GoPrev10", "LabelCaption", "10 zurück"),
        captionRow("WUF_ImageLabel_Nav_GoNext10", "LabelCaption", "10 vor"),
        captionRow("WUF_ImageLabel_Nav_GoLast", "LabelCaption", "Letztes"),
        captionRow("TabSheet_books", "Caption", "00-Bücher"),
        captionRow("TabSheet_setup", "Caption", "01-Setup"),
        captionRow("TabSheet_addbook", "Caption", "03-Buch hinzufügen"),
        captionRow("TabSheet_bookedit", "Caption", "04-Buch bearbeiten"),
        captionRow("TabSheet_addauthor", "Caption", "05-Autor hinzufügen"),
        captionRow("TabSheet_addpublisher", "Caption", "06-Verlag hinzufügen"),
        captionRow("TabSheet_help", "Caption", "07-Hilfe"),
        captionRow("TabSheet_regal_fach", "Caption", "08-Regal && Regalfach"),
        captionRow("TabSheet_addbatch", "Caption", "09-AddBatch"),
        captionRow("Label_Setup_language", "Caption", "Sprache wählen:"),
        captionRow("WUF_HTMLLabel_Setup_Language", "HTMLText", "Sprache übernehmen"),
        captionRow("Button_DEBUG_SaveComponents_byCaption", "Caption", "Save Components by Caption"),
        captionRow("CheckBox_DEBUG_SaveComponents_Hint", "Caption", "Hints: Include"),
        captionRow("Button_DEBUG_SaveComponents_byName", "Caption", "Save Components by Name"),
        captionRow("Button_DEBUG_SaveComponents_Type", "Caption", "Save ClassTypes with Captions"),

        captionRow("WUF_ImageLabel_Nav_Book", "Hint", "Bücherliste mit Details anzeigen"),
        captionRow("WUF_ImageLabel_Nav_BookAdd", "Hint",
                   "Ein neues Buch hinzufügen, von Hand oder mit der Onlinesuche"),
        captionRow("WUF_ImageLabel_Nav_BookAddBatch", "Hint",
                   "Viele Bücher auf einmal über eine Liste von ISBN hinzufügen"),
        captionRow("WUF_ImageLabel_Nav_BookEdit", "Hint", "Das ausgewählte Buch bearbeiten"),
        captionRow("WUF_ImageLabel_Nav_Author", "Hint", "Autoren anzeigen, hinzufügen und ändern"),
        captionRow("WUF_ImageLabel_Nav_Publisher", "Hint", "Verlage anzeigen und hinzufügen"),
        captionRow("WUF_ImageLabel_Nav_Regal", "Hint", "Regale und Regalfächer verwalten"),
        captionRow("WUF_ImageLabel_Nav_ShowDetail", "Hint",
                   "Details zum ausgewählten Buch ein- oder ausblenden"),
        captionRow("WUF_ImageLabel_Nav_Setup", "Hint", "Einstellungen des Programms"),
        captionRow("WUF_ImageLabel_Nav_Help", "Hint", "Hilfe zum Programm anzeigen"),
        captionRow("WUF_ImageLabel_Nav_About", "Hint", "Informationen über das Programm"),
        captionRow("WUF_ImageLabel_Nav_Exit", "Hint", "Programm beenden"),
        captionRow("WUF_ImageLabel_Nav_Filter_Show", "Hint", "Filter der Bücherliste ein- oder ausblenden"),
        captionRow("WUF_ImageLabel_Nav_Borrow", "Hint", "Das ausgewählte Buch verleihen"),
        captionRow("WUF_ImageLabel_Nav_Retrieve", "Hint", "Das verliehene Buch zurücknehmen"),
        captionRow("WUF_ImageLabel_Nav_Print", "Hint",
                   "Linke Maustaste: Aktuelle Ansicht als Liste ausdrucken, Rechte Maustaste: Menü für weitere "
                   "Optionen öffnen"),
        captionRow("WUF_ImageLabel_Nav_GoFirst", "Hint", "Zum ersten Buch der Liste"),
        captionRow("WUF_ImageLabel_Nav_GoPrev10", "Hint", "10 Bücher zurück"),
        captionRow("WUF_ImageLabel_Nav_GoNext10", "Hint", "10 Bücher vor"),
        captionRow("WUF_ImageLabel_Nav_GoLast", "Hint", "Zum letzten Buch der Liste"),
        captionRow(
            "Label_Setup_language", "Hint",
            "Hier kann eine neue Sprache ausgewählt werden. Ein Programmneustart ist nicht notwendig."),
        captionRow("WUF_HTMLLabel_Setup_Language", "Hint",
                   "Mit diesem Knopf kann die neue Sprache für das Programm übernommen werden."),
        captionRow("Button_DEBUG_SaveComponents_byCaption", "Hint", "Alle Texte als Sprachdatei speichern"),
        captionRow("CheckBox_DEBUG_SaveComponents_Hint", "Hint", "Auch die Hinweistexte speichern"),
        captionRow("Button_DEBUG_SaveComponents_byName", "Hint", "Die Namen aller Komponenten speichern"),
        captionRow("Button_DEBUG_SaveComponents_Type", "Hint",
                   "Die Klassennamen aller Komponenten speichern"),
    };
}
