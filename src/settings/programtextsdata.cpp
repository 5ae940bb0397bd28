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

    // Authors, publishers, shelves and compartments pages.
    {"sKavu_Ref_ImportCaption", "Einlesen"},
    {"sKavu_Ref_ImportRunning", "Es läuft gerade ein Einlesen.<br>Bitte warten, bis es beendet ist."},
    {"sKavu_Ref_ImportCloseQuestion", "Es läuft gerade ein Einlesen. Soll es abgebrochen werden?"},
    {"sKavu_Ref_ImportFailed", "Das Einlesen ist fehlgeschlagen,<br>es wurde nichts gespeichert:<br>%1"},
    {"sKavu_Ref_DeleteFailed", "Die Einträge konnten nicht gelöscht werden:<br>%1"},
    {"sKavu_Ref_TooLong", "Der Eintrag <b>%1</b> ist zu lang:<br>höchstens %2 Zeichen."},
    {"sKavu_Ref_NoEntrySelected", "Kein Eintrag ausgewählt."},
    {"sKavu_Ref_LinkEmpty", "Es ist keine<br>Internetseite eingetragen."},
    {"sKavu_Author_SaveCaption", "Autor hinzufügen oder ändern"},
    {"sKavu_Author_NoLastName", "Ohne <b>Nachnamen</b> kann kein<br>Autor gespeichert werden."},
    {"sKavu_Author_UpdateNoRow", "Bitte in der Liste den Autor<br>wählen, der geändert wird."},
    {"sKavu_Author_DeleteCaption", "Autoren löschen"},
    {"sKavu_Author_DeleteQuestion", "Sollen alle Autoren gelöscht werden?"},
    {"sKavu_Author_DeleteDone", "Alle Autoren wurden gelöscht."},
    {"sKavu_Author_DeleteBeforeImport", "Sollen alle Autoren vorher gelöscht werden?"},
    {"sKavu_Publisher_SaveCaption", "Verlag hinzufügen oder ändern"},
    {"sKavu_Publisher_NoName", "Ohne <b>Namen</b> kann kein<br>Verlag gespeichert werden."},
    {"sKavu_Publisher_Exists", "Der Verlag<br><b>%1</b><br>ist schon vorhanden."},
    {"sKavu_Publisher_Added", "Der Verlag<br><b>%1</b><br>wurde hinzugefügt."},
    {"sKavu_Publisher_Changed", "Der Verlag<br><b>%1</b><br>wurde geändert."},
    {"sKavu_Publisher_Vanished", "Der Verlag kann nicht mehr<br>in der Datenbank gefunden werden."},
    {"sKavu_Shelf_AddCaption", "Regal hinzufügen"},
    {"sKavu_Shelf_Duplicate", "<c>$0000ff</c>Eintrag schon vorhanden."},
    {"sKavu_Shelf_EmptyName", "Ein <b>leeres Regal</b><br>oder nur aus<br><b>Leerzeichen</b><br>bestehend,<br>kann nicht hinzugefügt werden."},
    {"sKavu_Shelf_RenameCaption", "Regal bearbeiten"},
    {"sKavu_Shelf_NoSelection", "Es ist kein Regal<br>zum Ändern ausgewählt."},
    {"sKavu_Shelf_OneOnly", "Bitte nur <b>ein</b> Regal<br>zum Ändern auswählen."},
    {"sKavu_Shelf_BlankFormat", "Das Regal <b>%1</b> kann nicht mit<br><b>Leerzeichen</b> oder<br><b>einem leeren Eintrag</b><br>geändert werden."},
    {"sKavu_Shelf_ExistsFormat", "Das Regal<br><b>%1</b><br>ist schon vorhanden,<br>bitte einen anderen Namen benutzen."},
    {"sKavu_Shelf_VanishedFormat", "Das Regal<br><b>%1</b><br>kann nicht mehr in der<br>Datenbank gefunden werden,<br>der Vorgang wird abgebrochen."},
    {"sKavu_Shelf_ListCaption", "Regale"},
    {"sKavu_Shelf_NoEntry", "Kein Regal ausgewählt."},
    {"sKavu_Shelf_DeleteCaption", "Regal löschen"},
    {"sKavu_Shelf_DeleteQuestion", "Regal \"%1\" löschen?"},
    {"sKavu_Shelf_PluralCaption", "Regale"},
    {"sKavu_Shelf_DeleteAllQuestion", "Sollen alle Regale gelöscht werden?"},
    {"sKavu_Shelf_NothingToDelete", "Es gibt keine<br>Regale zu löschen"},
    {"sKavu_Shelf_AllDeleted", "<b>Alle</b> Regale<br>wurden gelöscht."},
    {"sKavu_Shelf_DeleteBeforeImport", "Sollen alle Regale vorher gelöscht werden?"},
    {"sKavu_Compartment_AddCaption", "Regalfach hinzufügen"},
    {"sKavu_Compartment_Duplicate", "Eintrag schon vorhanden."},
    {"sKavu_Compartment_EmptyName", "Ein <b>leeres Regalfach</b><br>oder nur aus <b>Leerzeichen</b> bestehend,<br>kann nicht hinzugefügt werden."},
    {"sKavu_Compartment_RenameCaption", "Regalfach bearbeiten"},
    {"sKavu_Compartment_NoSelection", "Es ist kein Regalfach<br>zum Ändern ausgewählt."},
    {"sKavu_Compartment_OneOnly", "Bitte nur ein Regalfach<br>zum Ändern auswählen."},
    {"sKavu_Compartment_BlankFormat", "Das Regalfach<br><b>%1</b><br>kann nicht mit <b>Leerzeichen</b><br>oder <b>einem leeren Eintrag</b><br>geändert werden."},
    {"sKavu_Compartment_ExistsFormat", "Das Regalfach<br><b>%1</b><br>ist schon vorhanden, bitte<br>einen anderen Namen benutzen."},
    {"sKavu_Compartment_VanishedFormat", "Das Regalfach<br><b>%1</b><br>kann nicht mehr in der<br>Datenbank gefunden werden,<br>der Vorgang wird abgebrochen."},
    {"sKavu_Compartment_ListCaption", "Regalfächer"},
    {"sKavu_Compartment_NoEntry", "Kein Regalfach ausgewählt."},
    {"sKavu_Compartment_DeleteCaption", "Regalfach löschen"},
    {"sKavu_Compartment_DeleteQuestion", "Regalfach \"%1\" löschen?"},
    {"sKavu_Compartment_PluralCaption", "Regalfächer"},
    {"sKavu_Compartment_DeleteAllQuestion", "Sollen alle Regalfächer gelöscht werden?"},
    {"sKavu_Compartment_NothingToDelete", "Es gibt keine<br>Regalfächer zu löschen"},
    {"sKavu_Compartment_AllDeleted", "<b>Alle</b> Regalfächer<br>wurden gelöscht."},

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
};
// clang-format on

const std::size_t ProgramTextDefaultCount = std::size(ProgramTextDefaults);
