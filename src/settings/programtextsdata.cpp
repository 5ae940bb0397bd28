#include "settings/programtexts.h"

#include <iterator>

// Texts are UTF-8, one line each (a language-file line carries one text). Placeholders are %1,
// %2 ... for QString::arg; "<br>", "<b>" and "<c>" are the message box's markup.
// clang-format off
const TProgramTextDefault ProgramTextDefaults[] = {
    // Shared by the pages that load a picture.
    {"sKavu_Filter_Pictures", "Bilder"},
    {"sKavu_Filter_AllFiles", "Alle Dateien"},
    {"sKavu_Picture_Unreadable", "Die Datei enthält kein lesbares Bild."},

    // Book list.
    {"sKavu_DeleteBook_Caption", "Buch löschen"},
    {"sKavu_DeleteBook_NoSelection", "Es wurde kein Eintrag ausgewählt!"},
    {"sKavu_DeleteBook_NotDeleted", "Der Eintrag wurde nicht gelöscht."},

    // Add-book page.
    {"sKavu_AddBook_Caption", "Neues Buch hinzufügen"},
    {"sKavu_AddBook_DatabaseError", "Die Datenbank meldet einen Fehler:<br>%1"},
    {"sKavu_Database_UnknownError", "Unbekannter Datenbankfehler"},
    {"sKavu_AddBook_NotSaved", "Das Buch wurde nicht gespeichert:<br>%1"},
    {"sKavu_AddBook_LinkCaption", "Internet .."},
    {"sKavu_AddBook_LinkFailed", "Da hat etwas im<br><b>Internet</b><br>nicht geklappt."},
    {"sKavu_AddBook_SearchNoAnswer", "Der Suchdienst hat nicht geantwortet.<br>%1"},
    {"sKavu_AddAuthor_Caption", "Autor hinzufügen"},
    {"sKavu_AddAuthor_Title", "- Neuer Autor -"},
    {"sKavu_AddAuthor_Prompt", "Bitte einen neue Autor eingeben:"},
    {"sKavu_AddAuthor_NotAdded", "Es wird kein neuer<br>Autor hinzugefügt."},
    {"sKavu_AddAuthor_Exists", "Dieser Autor<br>ist schon vorhanden."},
    {"sKavu_AddAuthor_NotSaved", "Der Autor wurde nicht gespeichert:<br>%1"},
    {"sKavu_AddPublisher_Caption", "Verlag hinzufügen"},
    {"sKavu_AddPublisher_Prompt", "Bitte einen neuen Verlag eingeben:"},
    {"sKavu_AddPublisher_NotAdded", "Es wird kein neuer<br>Verlag hinzugefügt."},
    {"sKavu_AddPublisher_Exists", "Dieser Verlag<br>ist schon vorhanden."},
    {"sKavu_AddShelf_Caption", "Regal hinzufügen"},
    {"sKavu_AddShelf_Title", "- Neues Regal -"},
    {"sKavu_AddShelf_Prompt", "Bitte ein neues Regal eingeben:"},
    {"sKavu_AddShelf_NotAdded", "Es wird kein neues<br>Regal hinzugefügt."},
    {"sKavu_AddShelf_Exists", "Dieses Regal ist<br>schon vorhanden."},
    {"sKavu_AddCompartment_Caption", "Regalfach hinzufügen"},
    {"sKavu_AddCompartment_Title", "- Neues Regalfach -"},
    {"sKavu_AddCompartment_Prompt", "Bitte ein neues Regalfach eingeben:"},
    {"sKavu_AddCompartment_NotAdded", "Es wird kein neues<br>Regalfach hinzugefügt."},
    {"sKavu_AddCompartment_Exists", "Dieses Regalfach ist<br>schon vorhanden."},
    {"sKavu_AddEntry_NotSaved", "Der Eintrag wurde nicht gespeichert:<br>%1"},

    // Edit-book page.
    {"sKavu_EditBook_Caption", "Buch bearbeiten"},
    {"sKavu_EditBook_NotSaved", "Das Buch wurde nicht gespeichert."},
    {"sKavu_EditBook_CoverCaption", "Titelbild laden"},
    {"sKavu_EditBook_CoverNotLoaded", "Das Bild konnte nicht geladen werden:<br>%1<br>%2"},

    // Detail panel of the book list.
    {"sKavu_Detail_Yes", "Ja"},
    {"sKavu_Detail_CoverSize", ", Größe: %1 KB"},
    {"sKavu_Detail_NoCover", "Kein Cover"},
    {"sKavu_Detail_OpenPicture", "Bild öffnen"},
    {"sKavu_Detail_PictureCaption", "Cover"},

    // Lending.
    {"sKavu_Borrow_ReadError", "Fehler beim Holen der Daten:<br>Verborgt"},

    // Online search.
    {"sKavu_Search_Caption", "Online-Suche"},
    {"sKavu_Search_NoQuery", "Ohne Suchparameter kann<br>nichts gefunden werden."},
    {"sKavu_Search_RequestError", "Fehler bei der Anfrage:<br><b>%1</b>"},

    // Sample menu of the menu settings.
    {"sKavu_SampleMenu_Head", "Beispielmenü"},
    {"sKavu_SampleMenu_Normal", "Normaler Eintrag"},
    {"sKavu_SampleMenu_Accelerator", "Ei&nfügen"},
    {"sKavu_SampleMenu_Checked", "Mit Häkchen"},
    {"sKavu_SampleMenu_Disabled", "Nicht verfügbar"},
    {"sKavu_SampleMenu_Picture", "Mit Bild"},
    {"sKavu_SampleMenu_Last", "Letzter &Eintrag"},
    {"sKavu_Cover_Empty", "Das Bild ist leer."},
    {"sKavu_Cover_TooLarge", "Das Bild ist größer als %1 MB."},
    {"sKavu_Cover_Unreadable", "Die Daten sind kein lesbares Bild."},
    {"sKavu_Cover_TooManyPixels", "Das Bild ist zu groß (%1 × %2)."},
    // Printing and export of the book list.
    {"sKavu_Report_PageSummary", "Seite %1 von %2"},
    {"sKavu_Report_OutlinePage", "Seite %1"},
    {"sKavu_Report_Caption", "Drucken und Exportieren"},
    {"sKavu_Report_NothingToPrint", "Die Liste enthält kein Buch, es gibt nichts zu drucken."},
    {"sKavu_Report_DeviceFailed", "Der Drucker oder die Ausgabedatei hat die Seiten nicht angenommen."},
    {"sKavu_Report_WriteFailed", "Die Datei<br><b>%1</b><br>konnte nicht geschrieben werden.<br>%2"},
    {"sKavu_Report_PdfFailed", "Die PDF-Einstellungen konnten nicht angewendet werden:<br>%1"},
    {"sKavu_Report_PasswordUnreadable", "Die gespeicherten PDF-Passwörter können nicht gelesen werden:<br>%1"},
    {"sKavu_Report_BackgroundUnreadable", "Das Hintergrundbild <b>%1</b> ist kein lesbares Bild (%2).<br>Es wird das eingebaute Hintergrundbild verwendet."},
    {"sKavu_Report_PrintFailed", "Der Ausdruck ist fehlgeschlagen:<br>%1"},
    {"sKavu_Report_Done", "Die Datei<br><b>%1</b><br>wurde mit %2 Seiten gespeichert."},
    {"sKavu_Report_OpenFailed", "Die Datei<br><b>%1</b><br>konnte nicht geöffnet werden."},
    {"sKavu_Report_Progress", "Die Liste wird erstellt …"},
    {"sKavu_Report_Cancel", "Abbrechen"},
    {"sKavu_Report_SavePdf", "Als PDF speichern"},
    {"sKavu_Report_SaveHtml", "Als HTML speichern"},
    {"sKavu_Report_SaveXlsx", "Als Excel/OpenDokument speichern"},
    {"sKavu_Report_FilterPdf", "PDF-Dokumente"},
    {"sKavu_Report_FilterHtml", "HTML-Seiten"},
    {"sKavu_Report_FilterXlsx", "Excel-Arbeitsmappen"},
    {"sKavu_Report_DefaultName", "Buchliste"},
    {"sKavu_Report_PreviewTitle", "Druckvorschau"},
    {"sKavu_Report_NoPrinter", "Es ist kein Drucker eingerichtet."},
    {"sKavu_Report_No", "Nein"},
    {"sKavu_Report_Summary", "Bücher in der Liste: <b>%1</b><br>Filter: %2<br>Passwortschutz: <b>%3</b><br>Endloser Druck: <b>%4</b>"},
};
// clang-format on

const std::size_t ProgramTextDefaultCount = std::size(ProgramTextDefaults);
