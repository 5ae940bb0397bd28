/*
 * Holds the German default texts of the ten help articles and the batch page's explanation as raw
 * string literals, plus a lookup from article number to body. Each literal uses the delimiter
 * kavu, so the quotes, parentheses and HTML inside need no escaping. Each body is one complete
 * section/article fragment that opens with an h2 heading ending in two dots.
 */
#include "help/helparticles.h"

// Article 1, the welcome page. It covers what the program records about a book and the pages
// reached from the navigation bar. It says where the catalogue, settings and language files live,
// including the move to the user's data folder when the program folder is not writable. It also
// says that online requests go out only when the user searches or reads in an ISBN list. It is the
// only article with outside links, both pointing to the search service's privacy and usage terms.
const char kHelpArticleBody01[] = R"kavu(<section><article>
<h2>Willkommen bei WUF Kavu³ ..</h2>
<p>WUF Kavu³ verwaltet deine private Büchersammlung. Du erfasst deine Bücher mit Titel, Autor, Verlag,
Erscheinungsjahr, Preis, ISBN, Beschreibung, Regal, Regalfach und Titelbild, findest sie über einen Filter
schnell wieder, merkst dir, wem du ein Buch geliehen hast, und druckst die Liste aus oder speicherst sie als
PDF-, HTML- oder Excel-Datei.</p>
<p>Oben im Fenster findest du die <b>Navigationsleiste</b>. Mit ihren Symbolen wechselst du zwischen den Seiten
des Programms:</p>
<ul>
<li><b>Bücher</b> – die Liste aller Bücher mit Filter und Detailansicht,</li>
<li><b>Buch +</b> – ein einzelnes Buch hinzufügen, auf Wunsch mit Online-Suche,</li>
<li><b>Buch ++</b> – viele ISBN auf einmal einlesen (Stapelverarbeitung),</li>
<li>Buch bearbeiten, Autoren, Verlage sowie Regale und Regalfächer pflegen,</li>
<li>die Detailansicht der Bücherliste ein- und ausblenden,</li>
<li>die Einstellungen, diese Hilfe und die Programminformationen öffnen,</li>
<li><b>Ende</b> – das Programm beenden.</li>
</ul>
<p>Das Symbol der Seite, auf der du gerade bist, bleibt hervorgehoben. Wenn du mit der Maus kurz über einem
Symbol verweilst, erklärt dir ein Hinweis, was es tut.</p>
<h3>Wo liegen meine Daten?</h3>
<p>Alle Bücher stehen in der Datei <i>buch3.wuf</i> im Programmordner, die Einstellungen in
<i>setup/setup.xml</i> und die Sprachdateien im Ordner <i>lang</i>. Darf das Programm in seinen eigenen Ordner
nicht schreiben, legt es dieselben Dateien in deinem persönlichen Datenordner an. Sichere die Datei
<i>buch3.wuf</i> ab und zu, dann ist deine Sammlung gut aufgehoben.</p>
<h3>Online-Suche und Datenschutz</h3>
<p>Das Programm zeigt keine Werbung und sammelt keine Daten über dich. Nur wenn du selbst nach einem Buch
suchst oder eine ISBN-Liste einliest, fragt es den Buchsuchdienst von Google (Google Books) und lädt von dort
Titelbilder. Was der Betreiber dabei erfährt, regeln seine eigenen Bedingungen:</p>
<ul>
<li><a href="https://policies.google.com/privacy?hl=de">Datenschutzerklärung von Google</a></li>
<li><a href="https://developers.google.com/books/terms">Nutzungsbedingungen der Google Books API</a></li>
</ul>
</article></section>)kavu";

// Article 2, the book list page. It covers the columns, the detail pane, the filter and its
// options, the record counter and paging arrows, lending and returning, printing and the row menu.
// Its filter section tells the user that without case sensitivity only the letters a to z match
// across case, and that unticking every search field leaves the list empty.
const char kHelpArticleBody02[] = R"kavu(<section><article>
<h2>Die Buchliste ..</h2>
<p>Die Seite <b>Bücher</b> zeigt deine ganze Sammlung als Tabelle, ein Buch pro Zeile, mit den Spalten
Nr., Buchtitel, Erscheinungsjahr, Preis, Verborgt an, Ausleihdatum, ISBN-10 und ISBN-13. Die Tabelle
kannst du nur ansehen; zum Ändern eines Buches gibt es eine eigene Seite (siehe „Buch ändern“).</p>
<h3>Detailansicht</h3>
<p>Über das Detail-Symbol der Navigationsleiste blendest du rechts neben der Liste alle Angaben zum gewählten
Buch ein: Titel, Autor, Verlag, Regal, Regalfach, Bewertung, Beschreibung und das Titelbild. Unter dem Bild
kannst du ein Titelbild hinzufügen, ersetzen oder löschen. Welche Zeilen erscheinen und wie sie aussehen,
legst du in den Einstellungen fest.</p>
<h3>Filter</h3>
<p>Mit dem Filter-Symbol öffnest du über der Liste die Filterleiste. Tippe ein Wort in das Feld
<i>„Filterwort eingeben ..“</i> und schalte den Filter ein. Du bestimmst, wo gesucht wird:</p>
<ul>
<li>im <b>Buchnamen</b>, beim <b>Autor</b> (Vorname, Nachname oder beides), beim <b>Verlag</b> und bei
<b>Verborgt an</b>; ist keines davon angehakt, bleibt die Liste leer,</li>
<li>mit <b>Groß-/Kleinschreibung</b>: dann muss auch die Schreibweise stimmen. Ohne diese Option werden nur
die Buchstaben a bis z gleich behandelt – ein kleines „ü“ findet kein großes „Ü“,</li>
<li>mit <b>Ganzes Wort</b>: dann muss der ganze Eintrag dem Filterwort entsprechen.</li>
</ul>
<p>Ist das Filterfeld leer, werden alle Bücher gezeigt. Die gleichen Optionen erreichst du auch mit einem
Rechtsklick auf das Filter-Symbol.</p>
<h3>Blättern und zählen</h3>
<p>Unten links steht <i>„Datensatz: <b>5</b> [120]“</i>: das gewählte Buch und in Klammern die Anzahl der
Bücher. Ist ein Filter aktiv, erscheint diese Anzahl rot. Mit den Pfeilen springst du zum ersten Buch,
<b>10 zurück</b>, <b>10 vor</b> oder zum letzten Buch.</p>
<h3>Verleihen, zurücknehmen, drucken</h3>
<ol>
<li>Wähle ein Buch aus und klicke auf das Verleih-Symbol. Trage ein, an wen du es verborgst, und wähle im
Kalender, wann (vorgegeben ist heute); beides erscheint in der Liste.</li>
<li>Kommt das Buch zurück, klicke auf das Rückgabe-Symbol. Es ist nur bei verliehenen Büchern aktiv und
dann grün beschriftet.</li>
<li><b>Drucken</b> gibt die (gefilterte) Liste auf dem Drucker aus oder speichert sie als PDF, HTML oder
Excel-Datei.</li>
</ol>
<p>Ein Rechtsklick auf eine Zeile öffnet ein Menü, mit dem du das gewählte Buch verleihen, bearbeiten oder
löschen kannst. Vor dem Löschen fragt dich das Programm noch einmal, außer du hast die Rückfragen in den
Einstellungen abgeschaltet.</p>
</article></section>)kavu";

// Article 3, adding a book. It covers the online search and what a click or double-click on a
// result does. It gives the field rules: the title is required, missing authors, publishers and
// shelves are created on save, a system-format date is stored as a date and anything else as text,
// and the ISBN-13 is computed from an ISBN-10. It ends with the duplicate check by title or ISBN
// and with deleting a book.
const char kHelpArticleBody03[] = R"kavu(<section><article>
<h2>Ein Buch hinzufügen ..</h2>
<p>Auf der Seite <b>Buch +</b> nimmst du ein neues Buch auf. Du kannst alle Angaben von Hand eintippen oder sie
dir aus dem Internet holen.</p>
<h3>Online suchen</h3>
<ol>
<li>Gib im Bereich <b>„ISBN oder Stichwort“</b> ein, was du weißt: eine ISBN, einen Titel, einen Autor ...
Welche Suchfelder sichtbar sind, stellst du mit den Schaltern „Google - ISBN“, „Google - Titel“ usw. ein.</li>
<li>Klicke auf <b>Suchen</b>. Mit <b>Abbruch</b> hältst du eine laufende Suche an.</li>
<li>Die gefundenen Bücher erscheinen in der Ergebnisliste. Ein Klick auf eine Zeile überträgt Titel, Autor,
Verlag, Jahr, Preis, ISBN, Beschreibung und Links in die Felder und lädt das Titelbild. Ein Doppelklick
speichert das Buch sofort.</li>
</ol>
<h3>Felder und Speichern</h3>
<ul>
<li>Der <b>Titel</b> ist Pflicht; ohne Titel wird nichts gespeichert.</li>
<li>Autor, Verlag, Regal und Regalfach wählst du aus den Listen oder tippst einen neuen Namen ein – fehlende
Einträge legt das Programm beim Speichern selbst an.</li>
<li>Ein Datum im Format deines Systems (z. B. 12.07.2024) wird als Datum gespeichert, eine Jahreszahl oder
ein freier Text so, wie du ihn eingibst.</li>
<li>Bei der ISBN zählen nur die Ziffern. Gibst du nur die ISBN-10 an, berechnet das Programm die ISBN-13.</li>
<li>Ein Titelbild kannst du mit „Bild hinzufügen ..“ wählen oder mit „Bild löschen“ entfernen; ein Klick auf das
Bild vergrößert es.</li>
</ul>
<h3>Doppelte Bücher</h3>
<p>Beim Speichern sieht das Programm nach, ob es schon ein Buch mit demselben Titel oder derselben ISBN gibt.
Dann wird <b>nichts</b> gespeichert, sondern die vorhandenen Bücher werden in einer Liste gezeigt. Mit der
Abbrechen-Schaltfläche kehrst du zu deinen Eingaben zurück.</p>
<p>Ist die Option zum Leeren der Felder angehakt, ist die Seite nach dem Speichern gleich wieder leer für das
nächste Buch.</p>
<h3>Ein Buch löschen</h3>
<p>Wähle das Buch in der Buchliste, klicke mit der rechten Maustaste darauf und wähle Löschen. Nach deiner
Bestätigung wird nur das Buch entfernt; Autor, Verlag und Regal bleiben erhalten.</p>
</article></section>)kavu";

// Article 4, changing a book. It says that an empty field keeps the stored value and explains the
// dialog shown when several authors match the typed name. It also says that a first name without a
// surname leaves the author unchanged and that a changed cover image is only taken over on save.
const char kHelpArticleBody04[] = R"kavu(<section><article>
<h2>Ein Buch ändern ..</h2>
<p>Wähle in der Buchliste das Buch aus, das du ändern möchtest, und klicke auf das Bearbeiten-Symbol der
Navigationsleiste – oder klicke mit der rechten Maustaste auf die Zeile und wähle Bearbeiten.</p>
<ol>
<li>Die Seite zeigt die Nummer des Buches und alle Angaben in Textfeldern; der Autor ist in Nachname und
Vorname geteilt.</li>
<li>Ändere, was du möchtest, und speichere. Es wird genau das Buch mit der angezeigten Nummer geändert, auch
wenn du zwischendurch in der Liste weitergeblättert hast.</li>
</ol>
<h3>Gut zu wissen</h3>
<ul>
<li>Ein <b>leeres</b> Feld löscht nichts: der gespeicherte Wert bleibt erhalten. Nur der Titel darf nicht leer
sein.</li>
<li>Tippst du den Namen eines vorhandenen Autors ein, wird das Buch mit ihm verknüpft; ein neuer Name legt einen
neuen Autor an. Passen mehrere Autoren zu deiner Eingabe, fragt dich ein Fenster: <b>„Autor aus der Liste
nutzen“</b> oder <b>„Neuen Autor erstellen“</b>, dann <b>Auswählen</b>. Mit <b>Abbrechen</b> bleibt der bisherige
Autor, alles andere wird trotzdem gespeichert.</li>
<li>Ein Vorname ohne Nachname ändert den Autor nicht.</li>
<li>Verlag, Regal, Regalfach und Beschreibung werden – wie beim Hinzufügen – bei Bedarf neu angelegt.</li>
<li>Das Titelbild fügst du mit den Knöpfen neben dem Bild hinzu, ersetzt oder entfernst es. Die Änderung am Bild
wird erst beim Speichern übernommen. Ein Klick auf das Bild zeigt es groß.</li>
</ul>
</article></section>)kavu";

// Article 5, adding an author. It lists the fields and asks for at least a surname or first name.
// A name that already exists switches the page to change mode. It also describes the bundled list
// of over 6000 authors, which is appended without a duplicate check unless the user agrees to
// delete the existing authors first.
const char kHelpArticleBody05[] = R"kavu(<section><article>
<h2>Einen Autor hinzufügen ..</h2>
<p>Auf der Autorenseite siehst du rechts alle Autoren in einer Tabelle und links die Felder für einen Autor:
<i>Nachname</i>, <i>Vorname</i>, <i>Geburtsdatum</i>, <i>Geburtsort</i>, <i>Sterbedatum</i>, <i>Internetseite</i>
und <i>Anmerkungen</i>.</p>
<ol>
<li>Trage mindestens den Nachnamen oder den Vornamen ein. Die Daten kannst du frei eintippen (z. B. „um 1500“)
oder mit den Kalendern daneben wählen.</li>
<li>Klicke auf <b>„Autor hinzufügen / ändern“</b> oder drücke in einem der Felder die Eingabetaste.</li>
<li>Gibt es den Autor noch nicht, wird er gespeichert. Gibt es schon einen Autor mit diesem Namen, wechselt die
Seite in den Änderungsmodus (siehe „Autor ändern“).</li>
</ol>
<p><b>„Felder leeren“</b> leert Nachname, Vorname, Geburtsdatum, Geburtsort und Sterbedatum. In den
Einstellungen kannst du festlegen, dass die Felder nach jedem Speichern geleert werden.</p>
<h3>Die mitgelieferte Autorenliste</h3>
<p>Mit <b>„Autoren einlesen ..“</b> übernimmst du über 6000 bekannte Autoren mit Lebensdaten in deine Datenbank.
Vorher fragt das Programm, ob die vorhandenen Autoren gelöscht werden sollen; bei „Nein“ werden die neuen
hinten angehängt, ohne auf doppelte Namen zu achten. Das Einlesen dauert einen Moment; der Balken zeigt den
Fortschritt.</p>
<p><b>„Autoren löschen“</b> entfernt nach einer Rückfrage alle Autoren. Deine Bücher bleiben dabei erhalten.</p>
<p>Autoren entstehen übrigens auch automatisch, wenn du ein Buch mit einem neuen Autorennamen speicherst.</p>
</article></section>)kavu";

// Article 6, changing an author. It covers the delayed table filter and restricting it to first or
// last name, with the whole-filter option. It then describes the change flow through the list of
// matching authors, in which empty fields are taken over as well, and notes that books follow a
// renamed author because they link by number.
const char kHelpArticleBody06[] = R"kavu(<section><article>
<h2>Einen Autor ändern ..</h2>
<p>Klicke in der Autorentabelle auf einen Autor: seine Angaben erscheinen links in den Feldern.</p>
<h3>Autor suchen</h3>
<p>Tippe über der Tabelle in das Feld <i>„Autoren filtern ..“</i> und schalte den Filter ein. Kurz nach dem
letzten Tastendruck zeigt die Tabelle nur noch passende Autoren. Mit <b>Vorname</b> und <b>Nachname</b> schränkst
du ein, wo gesucht wird; ohne beide wird in allen Feldern gesucht. Mit <b>Ganzen Filter</b> muss ein Feld genau
deinem Suchtext entsprechen.</p>
<h3>Angaben ändern</h3>
<ol>
<li>Ändere die Felder und klicke auf <b>„Autor hinzufügen / ändern“</b>.</li>
<li>Da der Name schon vorhanden ist, zeigt das Programm alle passenden Autoren in einer Liste.</li>
<li>Wähle dort die Zeile des Autors, den du ändern willst, und klicke auf <b>„Autor jetzt ändern“</b>. Alle
Felder werden übernommen – auch leere.</li>
<li>Mit <b>„Auktualisieren abbrechen“</b> verlässt du den Änderungsmodus, ohne etwas zu ändern.</li>
</ol>
<p>Deine Bücher sind über die Nummer mit dem Autor verbunden. Eine Namensänderung erscheint deshalb sofort bei
allen Büchern dieses Autors.</p>
</article></section>)kavu";

// Article 7, adding a publisher. It says that publishers are usually created automatically when a
// book is saved, lists the fields and gives the three steps. It mentions the icon that opens the
// publisher's web page and the bundled list of over 1300 publishers, which has the same
// delete-or-append question as the author list.
const char kHelpArticleBody07[] = R"kavu(<section><article>
<h2>Einen Verlag hinzufügen ..</h2>
<p>Verlage entstehen meistens ganz von selbst: speicherst du ein Buch mit einem Verlagsnamen, den es noch nicht
gibt, legt das Programm den Verlag an.</p>
<p>Auf der Verlagsseite kannst du die Verlage ausführlicher beschreiben. Links stehen die Felder
<i>Name / Bezeichnung</i>, <i>Ort</i>, <i>Gründungsjahr</i>, <i>Verlagsende / Übernahme</i>,
<i>Themenschwerpunkte</i>, <i>Internetseite</i> und <i>Anmerkungen</i>, rechts die Tabelle aller Verlage.</p>
<ol>
<li>Klicke auf <b>„Felder leeren“</b>.</li>
<li>Trage mindestens den Namen ein.</li>
<li>Klicke auf <b>„Verlag hinzufügen / ändern“</b>.</li>
</ol>
<p>Über das Symbol neben der Internetseite öffnest du die Seite des Verlags im Browser.</p>
<h3>Die mitgelieferte Verlagsliste</h3>
<p><b>„Verlage einlesen ..“</b> übernimmt über 1300 Verlage mit Ort, Gründungsjahr und Schwerpunkten. Vorher
fragt das Programm, ob die vorhandenen Verlage gelöscht werden sollen; bei „Nein“ werden die neuen angehängt,
auch wenn es sie schon gibt. <b>„Verlage löschen“</b> entfernt nach einer Rückfrage alle Verlage; deine Bücher
bleiben erhalten.</p>
</article></section>)kavu";

// Article 8, changing a publisher and the shortest article. It points out that moving a book to
// another publisher is done on the book page, not here.
const char kHelpArticleBody08[] = R"kavu(<section><article>
<h2>Einen Verlag ändern ..</h2>
<ol>
<li>Klicke in der Verlagstabelle auf den Verlag. Seine Angaben erscheinen links in den Feldern.</li>
<li>Ändere Ort, Gründungsjahr, Verlagsende oder Übernahme, Themenschwerpunkte, Internetseite oder Anmerkungen.</li>
<li>Klicke auf <b>„Verlag hinzufügen / ändern“</b>.</li>
</ol>
<p>Bücher sind über die Nummer mit ihrem Verlag verbunden. Änderst du den Namen eines Verlags, erscheint der
neue Name bei allen seinen Büchern.</p>
<p>Gehört ein Buch zu einem anderen Verlag, änderst du das nicht hier, sondern beim Buch selbst
(siehe „Buch ändern“).</p>
</article></section>)kavu";

// Article 9, the settings page, section by section. It says that a new language applies without a
// restart, that the apply-to-all button copies a row's font and alignment to every column of its
// group, and how saving, reloading and the defaults differ.
const char kHelpArticleBody09[] = R"kavu(<section><article>
<h2>Die Einstellungen ..</h2>
<p>Auf der Seite <b>„- Einstellungen -“</b> passt du das Programm an. Links springst du mit den Symbolen zu den
Abschnitten:</p>
<ul>
<li><b>Allgemein</b> – Startbild, Speichern beim Beenden, weniger Rückfragen, Mauszeiger-Tipps, Versionsnummer im
Fenstertitel, Hervorhebung der Navigation und die <b>Sprache</b>: wähle sie bei „Sprache wählen:“ und klicke auf
„Sprache übernehmen“ – ein Neustart ist nicht nötig;</li>
<li><b>Aussehen: Autor</b> und <b>Aussehen: Bücher</b> – Schriften, Ausrichtung („Links“, „Mitte“, „Rechts“) und
abwechselnde Zeilenfarben der Tabellen;</li>
<li><b>Aussehen: Details</b> – welche Zeilen, Bilder und Texte die Detailansicht zeigt und in welcher Schrift;</li>
<li><b>Anpassung: Ausdruck</b> – Druck und PDF-Export: Titel, Autor, Kennwörter, Rechte und die Anzeige im
PDF-Betrachter;</li>
<li><b>Aussehen: Menüs</b> – Farben, Schrift und Trennlinien der Kontextmenüs, mit fertigen Schemata wie
„Schema: Gold“ oder „Schema: Blau“. Ein Klick auf das „Testfeld für Mausmenü“ zeigt dir das Ergebnis.</li>
</ul>
<p>Ein Klick auf eine Schriftprobe öffnet die Schriftauswahl. <b>„Für alle übernehmen“</b> überträgt Schrift und
Ausrichtung einer Zeile auf alle Spalten der Gruppe.</p>
<h3>Speichern</h3>
<p>Die meisten Änderungen wirken sofort. Dauerhaft gespeichert werden sie mit <b>„Einstellungen speichern“</b>
oder beim Beenden, wenn das Speichern beim Beenden eingeschaltet ist. <b>„Einstellungen neu laden“</b> holt den
zuletzt gespeicherten Stand zurück, <b>„Standardeinstellungen“</b> setzt alles auf die Anfangswerte.</p>
</article></section>)kavu";

// Article 10, reading in an ISBN list. Unlike articles 1 to 9 it addresses the reader with the
// formal Sie, as the batch explanation below does. It gives concrete numbers: a 500 ms default
// input pause, up to five retries, and a wait of about two seconds on too many requests. It also
// covers saving only books found exactly once and not yet present, and the UTF-8 text file with
// one ISBN per line and a dated file name suggestion.
const char kHelpArticleBody10[] = R"kavu(<section><article>
<h2>Eine ISBN-Liste einlesen ..</h2>
<p>Mit <b>Buch ++</b> erfassen Sie viele Bücher in einem Durchgang. Sie sammeln zuerst nur die ISBN und lassen
das Programm danach alle Bücher auf einmal im Internet suchen und speichern.</p>
<h3>Vorteile</h3>
<ul>
<li>Ein Barcode-Scanner genügt: Buch in die Hand, scannen, nächstes Buch.</li>
<li>Fehlerhafte und doppelte ISBN werden sofort erkannt und nicht in die Liste übernommen.</li>
<li>Bücher, die schon in Ihrer Sammlung stehen, werden nicht noch einmal angelegt.</li>
<li>Die Liste lässt sich als Textdatei speichern und später weiterbearbeiten.</li>
</ul>
<h3>So gehen Sie vor</h3>
<ol>
<li>Tippen oder scannen Sie eine ISBN in das Feld <i>„ISBN-10 / ISBN-13“</i>. Nach einer kurzen Pause (einstellbar,
500 Millisekunden zu Beginn) wird sie geprüft, mit Bindestrichen in die Liste übernommen, und ein Ton bestätigt
dies. Das Feld ist danach wieder leer für die nächste ISBN.</li>
<li>Ein Klick auf einen Eintrag der Liste zeigt rechts, was der Suchdienst zu dieser ISBN kennt. Mit einem
Doppelklick korrigieren Sie einen Eintrag.</li>
<li>Klicken Sie auf <b>„Alle ISBN einlesen“</b>. Das Programm fragt zuerst alle ISBN beim Suchdienst ab und
speichert danach die gefundenen Bücher. Der Balken zeigt beide Durchgänge.</li>
<li>Mit den Häkchen neben den Ergebnisfeldern bestimmen Sie, welche Angaben (Autor, Verlag, Preis, Beschreibung,
Titelbild ...) übernommen werden.</li>
</ol>
<h3>Fehler und Abbruch</h3>
<ul>
<li>Gespeichert wird nur ein Buch, das der Suchdienst <b>genau einmal</b> findet und das es in Ihrer Sammlung
noch nicht gibt (gleicher Titel oder gleiche ISBN). Gespeicherte und schon vorhandene Bücher verschwinden aus
der Liste.</li>
<li>In der Liste bleiben die ISBN, zu denen nichts oder mehr als ein Buch gefunden wurde oder deren Abfrage
fehlschlug. Sie können sie später erneut einlesen.</li>
<li>Schlägt eine Abfrage fehl, wiederholt das Programm sie bis zu fünfmal („Einlesen bei Fehler wiederholen“).
Meldet der Dienst zu viele Anfragen, wartet es jeweils gut zwei Sekunden.</li>
<li><b>„Einlesen abbrechen“</b> beendet den ersten Durchgang sofort; es wird dann kein Buch gespeichert und die
Liste bleibt unverändert.</li>
</ul>
<h3>Import und Export als Textdatei</h3>
<p>Mit den Symbolen unter der Liste laden, speichern oder leeren Sie die Liste. Eine Textdatei enthält eine ISBN
pro Zeile in UTF-8. Beim Laden werden die Zeilen ungeprüft angehängt; beim Speichern schlägt das Programm den
Namen <i>batch-isbn-JJJJ-MM-TT.txt</i> mit dem heutigen Datum vor.</p>
</article></section>)kavu";

// The short explanation shown on the batch page itself. It summarizes article 10 and refers the
// user to that help entry. It is not in helpArticleBody's table, so it is reached only by its own
// name.
const char kAddBatchExplanationBody[] = R"kavu(<section><article>
<h2>Stapelverarbeitung ..</h2>
<p>Hier erfassen Sie viele Bücher auf einmal. Sammeln Sie zuerst die ISBN, dann sucht das Programm alle Bücher
im Internet und speichert sie.</p>
<ol>
<li>ISBN in das Feld <i>„ISBN-10 / ISBN-13“</i> tippen oder mit dem Barcode-Scanner einlesen. Gültige ISBN
erscheinen in der Liste, ungültige und doppelte werden abgewiesen.</li>
<li>Ein Klick auf einen Eintrag zeigt das gefundene Buch; ein Doppelklick ändert den Eintrag.</li>
<li><b>„Alle ISBN einlesen“</b> startet die Suche, <b>„Einlesen abbrechen“</b> hält sie an.</li>
</ol>
<p>Gespeichert wird jedes Buch, das genau einmal gefunden wurde und noch nicht in Ihrer Sammlung steht. Alle
anderen ISBN bleiben in der Liste. Die Liste lässt sich als Textdatei (eine ISBN pro Zeile) laden und
speichern. Mehr dazu steht in der Hilfe unter „Batch - Liste“.</p>
</article></section>)kavu";

// Maps 1..10 onto the table by subtracting one, so number 3 gives bodies[2], the add-a-book
// article. Zero, negatives and 11 upward give nullptr, which callers must check before use.
const char *helpArticleBody(int number)
{
    // The order must match the article numbering; the table is built once on first call and holds
    // only pointers to the literals above.
    static const char *const bodies[] = {
        kHelpArticleBody01, kHelpArticleBody02, kHelpArticleBody03, kHelpArticleBody04, kHelpArticleBody05,
        kHelpArticleBody06, kHelpArticleBody07, kHelpArticleBody08, kHelpArticleBody09, kHelpArticleBody10};
    // The upper bound 10 equals the table's element count, so adding an article means changing
    // both.
    if (number < 1 || number > 10)
        return nullptr;
    return bodies[number - 1];
}
