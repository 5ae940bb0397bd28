// Built-in German captions and hints of the setup page (the language section's rows belong to the
// frame's table).
#include "features/settings/setuplooks.h"
#include "pages/settings/setuppage.h"

namespace {

// One built-in entry of the table. A null pointer suppresses its row, but an empty string still
// yields a row. For example, a hint of "" produces a Hint row whose text is empty.
struct Row
{
    // This is the component's name. Its prefix decides, through captionProperty, which property
    // the caption row sets.
    const char *component;
    // Null for components that show no text of their own, such as spin edits, colour boxes and
    // images. Those components only receive a hint.
    const char *caption;
    // A non-null empty string is not skipped by the null check in captionRows.
    const char *hint; // nullptr: no hint row
};

// clang-format off
constexpr Row kRows[] = {
    {"Panel_Caption_setup", "- Einstellungen -", ""},
    {"Panel_setup_load", "Einstellungen neu laden", "Die gespeicherten Einstellungen werden erneut aus der Datei gelesen."},
    {"Panel_setup_standard", "Standardeinstellungen", "Alle Einstellungen werden auf ihre Standardwerte gesetzt."},
    {"Panel_setup_save", "Einstellungen speichern", "Die aktuellen Einstellungen werden in die Datei geschrieben."},

    {"Label_Setup_Heading_General", "Allgemein", nullptr},
    {"CheckBox_Setup_SaveonExit", "Einstellungen beim Beenden speichern", "Beim Beenden des Programms werden alle Einstellungen gespeichert."},
    {"CheckBox_Setup_MauszeigerTipps", "Mauszeiger-Tipps anzeigen", "Kurze Hinweise erscheinen, wenn der Mauszeiger über einem Element ruht."},
    {"Label_Setup_MouseInfo_ShowTime", "Anzeigedauer (ms):", nullptr},
    {"SpinEdit_Setup_Mauszeigertipps", nullptr, "So viele Millisekunden bleibt ein Hinweis sichtbar."},
    {"CheckBox_Setup_ShowSplash", "Startbild anzeigen", "Beim Programmstart wird das Startbild gezeigt."},
    {"CheckBox_Setup_LessQuestions", "Weniger Rückfragen und Meldungen", "Routinemeldungen nach erfolgreichen Aktionen entfallen."},
    {"CheckBox_Setup_NoQuestions", "Keine Rückfragen", "Bestätigungsfragen werden nicht gestellt."},
    {"CheckBox_Setup_NoQuestion_Overwrite", "Beim Überschreiben nicht nachfragen", "Vorhandene Einträge werden ohne Rückfrage überschrieben."},
    {"CheckBox_Setup_MessageBox_AutoHide", "Meldungen automatisch schließen", "Meldungsfenster schließen sich nach der eingestellten Zeit von selbst."},
    {"Label_Setup_MessageBox_AutoHide", "nach Sekunden:", "Nach so vielen Sekunden schließt sich ein Meldungsfenster."},
    {"SpinEdit_Setup_MessageBox_AutoHide", nullptr, "Zeit in Sekunden, bis sich ein Meldungsfenster schließt."},
    {"CheckBox_Setup_ShowVersionInCaption", "Version in der Titelleiste anzeigen", "Die Titelleiste zeigt die Versionsnummer neben dem Programmnamen."},
    {"CheckBox_Setup_HoverNavigation", "Navigation leuchtet nur unter der Maus", "Die Navigationsbilder werden farbig, wenn der Mauszeiger darüber steht."},
    {"CheckBox_Setup_FastRetrieve", "Rückgabe ohne Dialog", "Ein verliehenes Buch wird sofort zurückgenommen, ohne Dialog."},
    {"CheckBox_Setup_NoQuestions_inSetup", "Keine Rückfragen in den Einstellungen", "Vorschläge werden ohne Rückfrage übernommen."},
    {"CheckBox_Setup_NoMessages_inSetup", "Keine Meldungen in den Einstellungen", "Nach einem übernommenen Vorschlag erscheint keine Meldung."},

    {"Label_Setup_Heading_Author", "Aussehen: Autorenliste", nullptr},
    {"CheckBox_Setup_addauthor_clearfields", "Felder nach dem Hinzufügen leeren", "Nach dem Speichern eines Autors werden die Eingabefelder geleert."},
    {"CheckBox_Setup_addauthor_AutoSizeWidth", "Spaltenbreite automatisch", "Die Spalten der Autorenliste passen ihre Breite dem Inhalt an."},
    {"CheckBox_Setup_addauthor_DrawColor", "Zeilen farbig darstellen", "Die Zeilen der Autorenliste erscheinen abwechselnd in zwei Farben."},
    {"Checkbox_Setup_addauthor_EigenerFont", "Eigene Schriften verwenden", "Die Spalten der Autorenliste verwenden die unten gewählten Schriften."},
    {"Label_Setup_addauthor_DataGridBackGroundA", "Farbe ungerade Zeilen:", "Hintergrund der ungeraden Zeilen"},
    {"ColorBox_Setup_addauthor_DataGridBackGroundA", nullptr, "Hintergrund der ungeraden Zeilen"},
    {"Label_Setup_addauthor_DataGridBackGroundB", "Farbe gerade Zeilen:", "Hintergrund der geraden Zeilen"},
    {"ColorBox_Setup_addauthor_DataGridBackGroundB", nullptr, "Hintergrund der geraden Zeilen"},

    {"Label_Setup_Heading_FontAndColor", "Aussehen: Bücherliste", nullptr},
    {"CheckBox_Setup_AutoSizeWidth", "Spaltenbreite automatisch", "Die Spalten der Bücherliste passen ihre Breite dem Inhalt an."},
    {"CheckBox_Setup_DrawColor", "Zeilen farbig darstellen", "Die Zeilen der Bücherliste erscheinen abwechselnd in zwei Farben."},
    {"CheckBox_DBGrid_Kavu_EigenerFont", "Eigene Schriften verwenden", "Die Spalten der Bücherliste verwenden die unten gewählten Schriften."},
    {"Label_Setup_DataGridBackGroundA", "Farbe ungerade Zeilen:", "Hintergrund der ungeraden Zeilen"},
    {"ColorBox_Setup_DataGridBackGroundA", nullptr, "Hintergrund der ungeraden Zeilen"},
    {"Label_Setup_DataGridBackGroundB", "Farbe gerade Zeilen:", "Hintergrund der geraden Zeilen"},
    {"ColorBox_Setup_DataGridBackGroundB", nullptr, "Hintergrund der geraden Zeilen"},

    {"Label_Setup_Heading_Detail", "Aussehen: Details", nullptr},
    {"Label_Setup_Heading_DetailLines", "Angezeigte Zeilen", nullptr},
    {"CheckBox_Setup_ShowDetailText", "Detailtext anzeigen", "Die Zeilen mit den Buchdaten werden angezeigt."},
    {"CheckBox_Setup_ShowDetailImage", "Titelbild anzeigen", "Das Titelbild des Buches wird angezeigt."},
    {"CheckBox_Setup_ShowDetailRating", "Bewertung anzeigen", "Die Bewertungssterne werden angezeigt."},
    {"CheckBox_Setup_ShowDetailMemo", "Beschreibung anzeigen", "Die Beschreibung des Buches wird angezeigt."},
    {"CheckBox_Setup_Details_Font", "Eigene Schriften verwenden", "Jede Zeile erscheint in ihrer eigenen Schrift und Höhe."},
    {"CheckBox_Setup_ShowDetailText_ID", "ID", "Zeile ID anzeigen"},
    {"CheckBox_Setup_ShowDetailText_book_name", "Buchname", "Zeile Buchname anzeigen"},
    {"CheckBox_Setup_ShowDetailText_book_publishdate", "Erscheinungsdatum", ""},
    {"CheckBox_Setup_ShowDetailText_book_price", "Preis", "Zeile Preis anzeigen"},
    {"CheckBox_Setup_ShowDetailText_book_author", "Autor", "Zeile Autor anzeigen"},
    {"CheckBox_Setup_ShowDetailText_book_publisher", "Verlag", "Zeile Verlag anzeigen"},
    {"CheckBox_Setup_ShowDetailText_book_borrow_to", "Verliehen an", "Zeile Verliehen an anzeigen"},
    {"CheckBox_Setup_ShowDetailText_book_borrow_date", "Verliehen am", "Zeile Verliehen am anzeigen"},
    {"CheckBox_Setup_ShowDetailText_book_isbn10", "ISBN-10", "Zeile ISBN-10 anzeigen"},
    {"CheckBox_Setup_ShowDetailText_book_isbn13", "ISBN-13", "Zeile ISBN-13 anzeigen"},
    {"CheckBox_Setup_ShowDetailText_book_description", "Beschreibung", "Zeile Beschreibung anzeigen"},
    {"CheckBox_Setup_ShowDetailText_book_thumbnail", "Titelbild", "Zeile Titelbild anzeigen"},
    {"CheckBox_Setup_ShowDetailText_book_regal", "Regal", "Zeile Regal anzeigen"},
    {"CheckBox_Setup_ShowDetailText_book_regalfach", "Regalfach", "Zeile Regalfach anzeigen"},
    {"CheckBox_Setup_ShowDetailText_book_rating", "Bewertung", "Zeile Bewertung anzeigen"},
    {"Label_Setup_Detail_TextBackGroundA", "Farbe ungerade Zeilen:", "Hintergrund der ungeraden Zeilen"},
    {"ColorBox_Setup_Detail_TextBackGroundA", nullptr, "Hintergrund der ungeraden Zeilen"},
    {"Label_Setup_Detail_TextBackGroundB", "Farbe gerade Zeilen:", "Hintergrund der geraden Zeilen"},
    {"ColorBox_Setup_Detail_TextBackGroundB", nullptr, "Hintergrund der geraden Zeilen"},

    {"Label_Setup_Heading_Print", "Anpassung: Ausdruck und PDF", nullptr},
    {"CheckBox_Setup_Print_EndlessHeight", "Endloser Druck (z.B. PDF)", "Die Liste wird auf eine einzige, beliebig lange Seite gesetzt."},
    {"CheckBox_Setup_PDFExport_ShowDialog", "Einstellungsdialog immer anzeigen", "Vor dem Erstellen der PDF-Datei erscheint der Einstellungsdialog."},
    {"CheckBox_Setup_PDFExport_ShowProgress", "Fortschritt beim Erstellen der PDF-Datei anzeigen", "Ein Fortschrittsbalken zeigt, wie weit die PDF-Datei ist."},
    {"CheckBox_Setup_PDFExport_OpenAfterExport", "PDF nach dem Fertigstellen öffnen", "Die fertige PDF-Datei wird mit dem Standardprogramm geöffnet."},
    {"Label_Setup_PDFGeneral", "Dokumenteigenschaften", ""},
    {"WUF_WatermarkEdit_Setup_PDFTitle", "Titel der PDF-Dateien (Title)", "Titel, der in den Eigenschaften der PDF-Datei steht"},
    {"WUF_WatermarkEdit_Setup_PDFAuthor", "Autor der PDF-Dateien (Author)", "Autor, der in den Eigenschaften der PDF-Datei steht"},
    {"WUF_WatermarkEdit_Setup_PDFSubject", "Betreff für die PDF-Datei (Subject)", "Betreff, der in den Eigenschaften der PDF-Datei steht"},
    {"WUF_WatermarkEdit_Setup_PDFKeywords", "Schlagwörter für die PDF-Datei (Keywords)", "Schlagwörter, die in den Eigenschaften der PDF-Datei stehen"},
    {"WUF_WatermarkEdit_Setup_PDFCreator", "Ersteller der PDF-Datei (Creator)", "Ersteller, der in den Eigenschaften der PDF-Datei steht"},
    {"WUF_WatermarkEdit_Setup_PDFProducer", "Dokumentenproduzent der PDF-Datei (Producer)", "Produzent, der in den Eigenschaften der PDF-Datei steht"},
    {"Label_Setup_PDFPreferences", "Einstellungen", ""},
    {"CheckBox_Setup_PDFExport_Compressed", "Komprimierung aktivieren", "Die PDF-Datei wird komprimiert und dadurch kleiner."},
    {"CheckBox_Setup_PDFExport_EmbeddedFonts", "Schriftarten in die PDF-Datei einbinden", "Die Schriften reisen mit der Datei und sehen überall gleich aus."},
    {"CheckBox_Setup_PDFExport_Background", "Hintergrundbild einfügen", "Jede Seite erhält das gewählte Hintergrundbild."},
    {"WUF_WatermarkEdit_Setup_PDFExport_BackgroundChoose", "Hier erscheint der Pfad und Dateiname zum Hintergrundbild", "Pfad des Hintergrundbildes"},
    {"Panel_Setup_PDFExport_BackgroundChoose", "...", "Ein Bild als Hintergrund auswählen"},
    {"Panel_Setup_PDFExport_BackgroundClear", "Standardbild", "Das eingebaute Hintergrundbild verwenden"},
    {"Image_Setup_PDFExport_Background", nullptr, "Vorschau des Hintergrundbildes"},
    {"CheckBox_Setup_PDFExport_PrintOptimized", "Für einen Ausdruck optimiert speichern", "Die PDF-Datei wird für den Druck optimiert."},
    {"CheckBox_Setup_PDFExport_Outline", "Inhaltsverzeichnis erstellen", "Die PDF-Datei erhält ein Inhaltsverzeichnis."},
    {"CheckBox_Setup_PDFExport_Transparency", "Grafiken Transparent einbinden", "Grafiken behalten ihre Transparenz."},
    {"Label_Setup_PDFProtectionFlags", "Schutz und Berechtigungen", ""},
    {"Label_Setup_PDFUserPasswordCaption", "Passwort zum Öffnen:", ""},
    {"WUF_WatermarkEdit_Setup_PDFUserPassword", "Standard-Passwort zum Öffnen des PDF-Dokument eingeben", "Ohne dieses Passwort lässt sich die PDF-Datei nicht öffnen."},
    {"Image_Setup_PDFUserPassword", nullptr, "Maustaste gedrückt halten, um das Passwort zu sehen"},
    {"Label_Setup_PDFOwnerPasswordCaption", "Passwort zum Ändern:", ""},
    {"WUF_WatermarkEdit_Setup_PDFOwnerPassword", "Standard-Passwort zum Ändern eines PDF-Dokument eingeben", "Dieses Passwort erlaubt das Ändern der Berechtigungen."},
    {"Image_Setup_PDFOwnerPassword", nullptr, "Maustaste gedrückt halten, um das Passwort zu sehen"},
    {"CheckBox_Setup_PDFExport_PF_ePrint", "Drucken der PDF-Datei erlauben", "Die PDF-Datei darf gedruckt werden."},
    {"CheckBox_Setup_PDFExport_PF_eModify", "Ändern der PDF-Datei erlauben", "Die PDF-Datei darf geändert werden."},
    {"CheckBox_Setup_PDFExport_PF_eCopy", "Kopieren von Inhalten erlauben", "Inhalte der PDF-Datei dürfen kopiert werden."},
    {"CheckBox_Setup_PDFExport_PF_eAnnot", "Hinzufügen oder Ändern von Textnotizen erlauben", "Notizen dürfen hinzugefügt oder geändert werden."},
    {"Label_Setup_PDFViewerTab", "Anzeige im PDF-Programm", ""},
    {"CheckBox_Setup_PDFExport_HideToolbar", "Symbolleiste ausblenden", "Die Symbolleiste kann beim Öffnen des PDF-Dokument ausgeblendet werden."},
    {"CheckBox_Setup_PDFExport_HideMenubar", "Menüleiste ausblenden", "Die Menüleiste kann beim Öffnen des PDF-Dokument ausgeblendet werden."},
    {"CheckBox_Setup_PDFExport_HideWindowUI", "Benutzeroberfläche des Fensters ausblenden", "Die Bedienelemente des Fensters können beim Öffnen ausgeblendet werden."},
    {"CheckBox_Setup_PDFExport_FitWindow", "Dokument an Fenster anpassen", "Das Fenster passt sich beim Öffnen der Seitengröße an."},
    {"CheckBox_Setup_PDFExport_CenterWindow", "Dokument zentrieren", "Das Fenster erscheint beim Öffnen in der Mitte des Bildschirms."},
    {"CheckBox_Setup_PDFExport_PrintScaling", "Skalierung drucken", "Beim Drucken wird die Skalierung des PDF-Programms verwendet."},

    {"Label_Setup_Heading_Menus", "Aussehen: Menüs", nullptr},
    {"CheckBox_Setup_MenuItemColors", "Menüs in eigenen Farben zeichnen", "Alle Kontextmenüs erscheinen in den Farben, der Schrift und den Linien dieser Seite."},
    {"Label_Setup_MenuItemBackColorHead", "Überschrift Hintergrund:", ""},
    {"Label_Setup_MenuItemFontColorHead", "Überschrift Schrift:", ""},
    {"Label_Setup_MenuItemBackColor", "Eintrag Hintergrund:", ""},
    {"Label_Setup_MenuItemFontColor", "Eintrag Schrift:", ""},
    {"Label_Setup_MenuItemBackColorChecked", "Markiert Hintergrund:", ""},
    {"Label_Setup_MenuItemFontColorChecked", "Markiert Schrift:", ""},
    {"Label_Setup_MenuItemBackColorSelected", "Unter der Maus Hintergrund:", ""},
    {"Label_Setup_MenuItemFontColorSelected", "Unter der Maus Schrift:", ""},
    {"Label_Setup_MenuItemBackLines", "Trennlinie Hintergrund:", ""},
    {"Label_Setup_MenuItemFontLines", "Trennlinie Farbe:", ""},
    {"Label_Setup_Heading_MenuSchemes", "Farbschemen", nullptr},
    {"WUF_ImageLabel_MausMenu_V1", "Schema: Gold", "Farbschema Gold übernehmen"},
    {"WUF_ImageLabel_MausMenu_V2", "Schema: Blau", "Farbschema Blau übernehmen"},
    {"WUF_ImageLabel_MausMenu_V3", "Schema: Rot", "Farbschema Rot übernehmen"},
    {"WUF_ImageLabel_MausMenu_V4", "Schema: Grün", "Farbschema Grün übernehmen"},
    {"WUF_ImageLabel_MausMenu_V5", "Schema: Gelb", "Farbschema Gelb übernehmen"},
    {"WUF_ImageLabel_MausMenu_V6", "Schema: Olive", "Farbschema Olive übernehmen"},
    {"WUF_ImageLabel_MausMenu_V7", "Schema: Grau", "Farbschema Grau übernehmen"},
    {"WUF_ImageLabel_MausMenu_V8", "Schema: System", "Menüs wieder vom System zeichnen lassen"},
    {"Label_Setup_Heading_MenuFont", "Schrift der Menüs", nullptr},
    {"Panel_Setup_Menus_Font", nullptr, "Klicken, um die Schrift der Menüs zu wählen"},
    {"Panel_Setup_Menu_Font_Standard", "Schrift: Standard", "Diese Schrift für die Menüs übernehmen"},
    {"Panel_Setup_Menu_Font_Suggest_1", "Schrift: Vorschlag 1", "Diese Schrift für die Menüs übernehmen"},
    {"Panel_Setup_Menu_Font_Suggest_2", "Schrift: Vorschlag 2", "Diese Schrift für die Menüs übernehmen"},
    {"Panel_Setup_Menu_Font_Suggest_3", "Schrift: Vorschlag 3", "Diese Schrift für die Menüs übernehmen"},
    {"Panel_Setup_Menu_Font_Suggest_4", "Schrift: Vorschlag 4", "Diese Schrift für die Menüs übernehmen"},
    {"Label_Setup_Heading_MenuLines", "Trennlinien und Text", nullptr},
    {"CheckBox_Setup_Menu_Trennlinien", "Trennlinien anzeigen", "Trennlinien zwischen den Menüeinträgen werden gezeigt."},
    {"RadioButton_Setup_Menu_TrennlinienStil_01", "Linie", ""},
    {"RadioButton_Setup_Menu_TrennlinienStil_02", "Gepunktet", ""},
    {"RadioButton_Setup_Menu_TrennlinienStil_03", "Kreise", ""},
    {"RadioButton_Setup_Menu_TrennlinienStil_04", "Balken", ""},
    {"RadioButton_Setup_Menu_TrennlinienStil_05", "Ein Kreis", ""},
    {"RadioButton_Setup_Menu_TrennlinienStil_06", "Gestrichelt", ""},
    {"Label_Setup_Menu_ItemLines_Dicke", "Linienstärke:", nullptr},
    {"SpinEdit_Setup_Menu_ItemLines_Dicke", nullptr, "Stärke der Trennlinien in Pixeln"},
    {"CheckBox_Setup_Menu_ItemLines_Shadow", "Schatten (Balken)", "Der Balken erhält einen Schatten."},
    {"RadioButton_Setup_Menu_TextHorizontal_01", "Text links", ""},
    {"RadioButton_Setup_Menu_TextHorizontal_02", "Text mittig", ""},
    {"RadioButton_Setup_Menu_TextHorizontal_03", "Text rechts", ""},
    {"RadioButton_Setup_Menu_TextVertical_01", "Text oben", ""},
    {"RadioButton_Setup_Menu_TextVertical_02", "Text Mitte", ""},
    {"RadioButton_Setup_Menu_TextVertical_03", "Text unten", ""},
    {"CheckBox_Setup_Menu_UnterstricheneBuchstaben", "Buchstaben unterstreichen", "Tastenkürzel in den Menüs werden unterstrichen."},
    {"CheckBox_Setup_Menu_RundeEcken", "Runde Ecken", "Der Eintrag unter der Maus erhält runde Ecken."},
    {"Label_Setup_Menu_ItemSelected_Abstand", "Abstand:", nullptr},
    {"SpinEdit_Setup_Menu_ItemSelected_Abstand", nullptr, "Abstand der runden Markierung zum Rand in Pixeln"},
    {"Panel_Testfield", "Testfeld für Mausmenü", "Klicken, um ein Beispielmenü mit den aktuellen Einstellungen zu sehen"},
    {"MenuItem_Head_TestMenu", "- Testmenü Überschrift -", nullptr},
    {"MenuItem_Testfeld_Item1", "Ein ganz normaler &Menüeintrag", nullptr},
    {"MenuItem_Testfeld_Toggle", "Dieses Menüfeld kann ein- und ausgeschaltet werden", nullptr},
    {"MenuItem_Testfeld_Item2", "Ein gesperrter Eintrag", nullptr},
    {"MenuItem_Testfeld_Untermenu", "Untermenü", nullptr},
    {"MenuItem_Head_Untermenu", "- Untermenü Überschrift -", nullptr},
    {"MenuItem_Untermenu_01", "Nummer Eins", nullptr},
    {"MenuItem_Untermenu_02", "Nummer Zwei", nullptr},
    {"MenuItem_Untermenu_03", "Nummer Drei", nullptr},
    {"MenuItem_Untermenu_04", "Nummer Vier", nullptr},
    {"MenuItem_Untermenu_05", "Nummer Fünf", nullptr},
    {"MenuItem_Untermenu_End", "Untermenüs Ende ;-)", nullptr},
};
// clang-format on

const char *const kSectionLabels[][3] = {
    {"WUF_ImageLabel_Setup_NAV_General", "Allgemein", "Allgemeine Einstellungen"},
    {"WUF_ImageLabel_Setup_NAV_Author", "Aussehen: Autor", "Aussehen der Autorenliste"},
    {"WUF_ImageLabel_Setup_NAV_FontAndColor", "Aussehen: Bücher", "Aussehen der Bücherliste"},
    {"WUF_ImageLabel_Setup_NAV_Detail", "Aussehen: Details", "Aussehen der Detailansicht"},
    {"WUF_ImageLabel_Setup_NAV_Print", "Anpassung: Ausdruck", "Ausdruck und PDF-Export"},
    {"WUF_ImageLabel_Setup_NAV_Menus", "Aussehen: Menüs", "Aussehen der Kontextmenüs"},
};

// Picks the property a caption fills, based on the component's prefix.
// "WUF_WatermarkEdit_Setup_PDFTitle" gives Watermark, "WUF_ImageLabel_MausMenu_V1" gives
// LabelCaption, and "Panel_setup_load" falls through to Caption. The prefix test is
// case-sensitive.
QString captionProperty(const QString &component)
{
    if (component.startsWith(QLatin1String("WUF_ImageLabel_")))
        return QStringLiteral("LabelCaption");
    if (component.startsWith(QLatin1String("WUF_WatermarkEdit_")))
        return QStringLiteral("Watermark");
    return QStringLiteral("Caption");
}

} // namespace

// Collects caption and hint rows from four sources in order: the section labels, the table, the
// three column groups, and the detail rows' caption labels. The result holds every caption row
// first and then every hint row, with each part in source order.
QList<TCaptionRow> TSetupPage::captionRows() const
{
    // Captions and hints go into two separate lists, so the final concatenation puts all captions
    // before all hints.
    QList<TCaptionRow> rows;
    QList<TCaptionRow> hints;
    // Both lists are captured by reference and filled in place. Texts are converted from UTF-8 so
    // the umlauts survive. A hint always targets the Hint property, while a caption targets the
    // property chosen by captionProperty. Each call adds zero, one or two rows, depending on which
    // pointers are null.
    const auto add = [&](const QString &component, const char *caption, const char *hint) {
        // Only the pointer is tested, so an empty caption string still produces a row.
        if (caption)
            rows.append({component, captionProperty(component), QString::fromUtf8(caption)});
        if (hint)
            hints.append({component, QStringLiteral("Hint"), QString::fromUtf8(hint)});
    };
    // Each section label is a triple of component, caption and hint, all non-null. Every label
    // therefore contributes both a caption row and a hint row.
    for (const auto &label : kSectionLabels)
        add(QString::fromLatin1(label[0]), label[1], label[2]);
    // The table rows are added in their listed order, after the section labels.
    for (const Row &row : kRows)
        add(QString::fromLatin1(row.component), row.caption, row.hint);

    // The column rows: alignment caption and apply-to-all button per row; the preview panels get
    // their texts computed from their fonts.
    // The alignment caption names its row, so that a row can be told by more than its font.
    const QList<QStringList> rowNames = {
        {"ID", "Nachname", "Vorname", "Geburtsdatum", "Geburtsort", "Sterbedatum", "URL", "Bemerkungen"},
        {"ID", "Buchname", "Erscheinungsdatum", "Preis", "Verliehen an", "Verliehen am", "ISBN-10", "ISBN-13", "Regal",
         "Regalfach"},
        {"ID", "Buchname", "Preis", "Autor", "Verlag", "Erscheinungsdatum", "Verliehen an", "Verliehen am", "ISBN-10",
         "ISBN-13", "Beschreibung", "Titelbild", "Regal", "Regalfach", "Bewertung"}};
    // groupIndex pairs each group with the name list at the same position. The three groups must
    // therefore stay in the same order as the three name lists, and each list needs a name for
    // every row of its group.
    int groupIndex = 0;
    // The groups are taken as pointers in a fixed order: author, book, detail. That order is what
    // lines each group up with its entry in rowNames.
    for (const TSetupColumnGroup *group : {&authorColumnGroup(), &bookColumnGroup(), &detailColumnGroup()}) {
        // The post-increment moves to the next list for the next group. For the book group, for
        // example, it reads index 1 while leaving groupIndex at 2.
        const QStringList &names = rowNames.at(groupIndex++);
        // Every row of a group gives four components: the alignment label, the apply-to-all
        // button, the font panel and the alignment selector.
        for (int row = 0; row < group->rows.size(); ++row) {
            // Builds a caption that names its row. Row 1 of the author group, for example, becomes
            // "Ausrichtung Nachname:". The text is turned into UTF-8 bytes because add takes a
            // char pointer. The byte array lives until the end of the loop body, and add copies
            // the text out of it before that.
            const QByteArray caption = QStringLiteral("Ausrichtung %1:").arg(names.at(row)).toUtf8();
            // The label is the only one of the four components here that receives this computed
            // caption.
            add(group->label(row), caption.constData(), "Ausrichtung des Textes in dieser Spalte");
            // Every row's button gets the same caption and hint.
            add(group->button(row), "Für alle übernehmen",
                "Schrift und Ausrichtung dieser Zeile für alle Zeilen übernehmen");
            // The font panel gets only a hint, because the null caption skips its caption row.
            add(group->panel(row), nullptr, "Klicken, um die Schrift zu wählen");
            // The alignment selector also gets only a hint.
            add(group->alignment(row), nullptr, "Links, Mitte oder Rechts");
        }
    }
    // The detail group is walked a second time, for components that only its rows have.
    const TSetupColumnGroup &detail = detailColumnGroup();
    for (int row = 0; row < detail.rows.size(); ++row) {
        // The component name is built from a fixed prefix plus the row's entry in detail.rows.
        // Every row therefore gets a label of its own, and each carries the same caption
        // "Bezeichner:".
        add(QStringLiteral("Label_Setup_Font_Detail_Bezeichner_") + detail.rows.at(row), "Bezeichner:",
            "Bezeichner dieser Zeile in eigener Farbe");
        // The checkbox and colour box for each row get hints only, with no caption rows.
        add(detailCaptionCheckBox(row), nullptr, "Bezeichner dieser Zeile in eigener Farbe zeichnen");
        add(detailCaptionColorBox(row), nullptr, "Farbe des Bezeichners dieser Zeile");
    }
    // Concatenates the two lists, so every caption row comes before every hint row while each part
    // keeps the order it was added in.
    return rows + hints;
}
