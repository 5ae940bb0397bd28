/*
 * Fills a catalogue with generated authors, publishers, shelves, compartments, descriptions and
 * books. It uses the program's own database functions, so the rows land in the real schema. Every
 * random value comes from one generator seeded with options.seed and drawn in a fixed order, so
 * the same options give the same values. All inserts run in one transaction, with the existing
 * indexes dropped first and rebuilt by CreateMissingIndexes at the end. The work then commits,
 * runs ANALYZE and closes the database. Book rows refer to the other tables through ids drawn from
 * 1 to the count inserted of each.
 */
#include "testcatalogue.h"

#include "db/database.h"
#include "db/indexes.h"

#include <QRandomGenerator>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

namespace {

// The name lists contain umlauts and other non-ASCII letters, so the generated text exercises more
// than plain ASCII in sorting and export.
const QStringList kFirstNames = {
    "Anna",    "Bernd",    "Clara",   "Dieter",    "Elisabeth", "Friedrich", "Gisela", "Hans",     "Ingrid",
    "Jürgen",  "Karin",    "Lothar",  "Margarete", "Norbert",   "Olga",      "Peter",  "Renate",   "Sabine",
    "Thomas",  "Ursula",   "Volker",  "Waltraud",  "Xaver",     "Yvonne",    "Zoë",    "Agnes",    "Björn",
    "Cäcilie", "Detlef",   "Erich",   "Franziska", "Günter",    "Hildegard", "Ilse",   "Jörg",     "Käthe",
    "Ludwig",  "Marlene",  "Nils",    "Ottilie",   "Paul",      "Rüdiger",   "Sophie", "Theodor",  "Uwe",
    "Vera",    "Wilhelm",  "Alice",   "Benjamin",  "Charlotte", "David",     "Emily",  "George",   "Henry",
    "Isabel",  "James",    "Kathryn", "Laura",     "Michael",   "Nathaniel", "Oliver", "Patricia", "Rachel",
    "Samuel",  "Virginia", "William", "Edgar",     "Herman",    "Mark",      "Jane",   "Mary",     "Joseph"};

const QStringList kLastNames = {
    "Müller",   "Schmidt",    "Schneider", "Fischer",    "Weber",  "Meyer",    "Wagner",    "Becker",
    "Schulz",   "Hoffmann",   "Schäfer",   "Koch",       "Bauer",  "Richter",  "Klein",     "Wolf",
    "Schröder", "Neumann",    "Schwarz",   "Zimmermann", "Braun",  "Krüger",   "Hofmann",   "Hartmann",
    "Lange",    "Schmitt",    "Werner",    "Krause",     "Meier",  "Lehmann",  "Köhler",    "Herrmann",
    "König",    "Walter",     "Mayer",     "Huber",      "Kaiser", "Fuchs",    "Peters",    "Lang",
    "Scholz",   "Möller",     "Weiß",      "Jung",       "Hahn",   "Vogel",    "Friedrich", "Keller",
    "Günther",  "Frank",      "Berger",    "Winkler",    "Roth",   "Beck",     "Lorenz",    "Baumann",
    "Franke",   "Albrecht",   "Schuster",  "Simon",      "Ludwig", "Böhm",     "Winter",    "Kraus",
    "Martin",   "Schumacher", "Krämer",    "Vogt",       "Stein",  "Jäger",    "Otto",      "Sommer",
    "Groß",     "Seidel",     "Heinrich",  "Brandt",     "Haas",   "Smith",    "Johnson",   "Williams",
    "Brown",    "Jones",      "Miller",    "Davis",      "Wilson", "Anderson", "Taylor",    "Thomas",
    "Moore",    "Jackson",    "White",     "Harris",     "Clark",  "Lewis",    "Robinson",  "Walker",
    "Young",    "Allen",      "Wright",    "Scott",      "Green",  "Baker",    "Adams",     "Nelson",
    "Hill",     "Campbell",   "Mitchell",  "Roberts",    "Carter", "Phillips", "Evans",     "Turner",
    "Parker",   "Collins",    "Edwards",   "Stewart",    "Morris", "Mann",     "Hesse",     "Grass",
    "Böll",     "Kästner",    "Fontane",   "Storm",      "Brecht", "Zweig"};

const QStringList kGermanAdjectives = {"alte",      "kleine", "große",   "dunkle", "stille",
                                       "verlorene", "letzte", "schöne",  "grüne",  "fremde",
                                       "weiße",     "süße",   "geheime", "müde"};
const QStringList kGermanNouns = {"Haus",    "Stadt",    "Brücke",     "Reise",    "Nacht",      "Straße",
                                  "Mädchen", "Garten",   "Zeit",       "Insel",    "Stimme",     "Küste",
                                  "Spiegel", "Wüste",    "Erinnerung", "Hoffnung", "Grenze",     "Schule",
                                  "Kirche",  "Hütte",    "Mühle",      "Sprache",  "Geschichte", "Übung",
                                  "Ärztin",  "Bäckerei", "Ölmühle",    "Tür"};
const QStringList kEnglishAdjectives = {"Silent", "Lost",   "Last", "Golden", "Hidden", "Broken",  "Distant",
                                        "Little", "Secret", "Wild", "Quiet",  "Winter", "Crimson", "Endless"};
const QStringList kEnglishNouns = {"House",   "River",   "Garden",   "Road",    "Island", "Kingdom", "Voice",
                                   "Mirror",  "Letter",  "Mountain", "Harbour", "Storm",  "Forest",  "Memory",
                                   "Journey", "Promise", "Empire",   "Shadow",  "Bridge", "Library"};
const QStringList kTopics = {"Physik",     "Chemie",     "Geschichte", "Philosophie",
                             "Mathematik", "Biologie",   "Astronomie", "Botanik",
                             "Economics",  "Psychology", "Music",      "Architecture"};
const QStringList kCities = {"Berlin",   "München",   "Hamburg",   "Köln",      "Frankfurt am Main",
                             "Leipzig",  "Stuttgart", "Zürich",    "Wien",      "London",
                             "New York", "Oxford",    "Göttingen", "Düsseldorf"};
const QStringList kPublisherWords = {"Verlag",   "Buchverlag",     "& Söhne",    "Press",
                                     "Books",    "Verlagsanstalt", "Publishing", "Edition",
                                     "Bücherei", "Literaturverlag"};

// bounded(n) yields 0 to n-1, so the index always falls inside the list.
QString pick(QRandomGenerator &random, const QStringList &list)
{
    return list.at(int(random.bounded(quint32(list.size()))));
}

QString title(QRandomGenerator &random)
{
    // The eight title patterns are equally likely; the default branch is pattern 7, whose volume
    // number bounded(1, 12) runs from 1 to 11.
    switch (random.bounded(8)) {
    case 0:
        return QStringLiteral("Das %1 %2").arg(pick(random, kGermanAdjectives), pick(random, kGermanNouns));
    case 1:
        return QStringLiteral("Die %1 %2").arg(pick(random, kGermanAdjectives), pick(random, kGermanNouns));
    case 2:
        return QStringLiteral("%1 und %2").arg(pick(random, kGermanNouns), pick(random, kGermanNouns));
    case 3:
        return QStringLiteral("The %1 %2").arg(pick(random, kEnglishAdjectives), pick(random, kEnglishNouns));
    case 4:
        return QStringLiteral("A History of the %1").arg(pick(random, kEnglishNouns));
    case 5:
        return QStringLiteral("Einführung in die %1").arg(pick(random, kTopics));
    case 6:
        return QStringLiteral("%1 in %2").arg(pick(random, kGermanNouns), pick(random, kCities));
    default:
        return QStringLiteral("%1 of %2, Band %3")
            .arg(pick(random, kEnglishNouns), pick(random, kEnglishNouns))
            .arg(random.bounded(1, 12));
    }
}

QString isbn13(QRandomGenerator &random)
{
    // Twelve digits are built as 978 plus nine random ones, then the check digit is appended. The
    // weights alternate 1 and 3. For 978000000000 the sum is 9 + 21 + 8 = 38, giving check (10 -
    // 8) % 10 = 2. The outer % 10 turns a remainder of 0 into check 0 instead of 10.
    QString digits = QStringLiteral("978");
    for (int i = 0; i < 9; ++i)
        digits += QChar(u'0' + random.bounded(10));
    int sum = 0;
    for (int i = 0; i < 12; ++i)
        sum += (digits.at(i).unicode() - u'0') * (i % 2 ? 3 : 1);
    digits += QChar(u'0' + (10 - sum % 10) % 10);
    return digits;
}

QString isbn10(const QString &isbn13)
{
    // The ISBN-10 reuses the nine digits after the 978 prefix, weighted 10 down to 2. For core
    // 000000001 the sum is 2, so the check is (11 - 2) % 11 = 9. A check of 10 is written as X.
    QString core = isbn13.mid(3, 9);
    int sum = 0;
    for (int i = 0; i < 9; ++i)
        sum += (core.at(i).unicode() - u'0') * (10 - i);
    const int check = (11 - sum % 11) % 11;
    return core + (check == 10 ? QStringLiteral("X") : QString::number(check));
}

// Runs one statement and, on failure, copies the driver's error text into *error.
bool run(QSqlQuery &query, const QString &sql, QString *error)
{
    if (query.exec(sql))
        return true;
    *error = query.lastError().text();
    return false;
}

} // namespace

// 100,000 books give 20,000 authors, 5,000 publishers and 2,000 descriptions, matching the
// struct's defaults. Small counts never fall to zero: 10 books give 2 authors, 1 publisher and 1
// description.
TTestCatalogueOptions TestCatalogueOptionsFor(int books)
{
    TTestCatalogueOptions options;
    options.books = qMax(1, books);
    options.authors = qMax(1, options.books / 5);
    options.publishers = qMax(1, options.books / 20);
    options.descriptions = qMax(1, options.books / 50);
    return options;
}

bool GenerateTestCatalogue(const QString &folder, const TTestCatalogueOptions &options, QString *error)
{
    // The database is closed on failure too, so a failed call leaves no connection open.
    if (!OpenDatabase(folder) || !OpenTables()) {
        *error = MyABS_Database.aLastError;
        CloseDatabase();
        return false;
    }
    QRandomGenerator random(options.seed);
    // No handle of the connection outlives this function's queries: CloseDatabase removes it.
    QSqlDatabase &db = MyABS_Database.aDataBase;
    QSqlQuery query(db);
    // One transaction covers everything up to the commit. A failure in any step rolls back all of
    // it, and the single commit avoids a disk sync per row.
    bool ok = db.transaction();

    // Rows go in faster without indexes to keep in step; they are built once at the end.
    QStringList indexes;
    // SQLite's automatic indexes for UNIQUE and PRIMARY KEY constraints have no sql text and
    // cannot be dropped, so the query keeps only explicitly created ones.
    ok = ok && query.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index' AND sql IS NOT NULL"));
    // The names are collected before any DROP runs, because the DROP statements reuse the same
    // query object and would end the SELECT.
    while (ok && query.next())
        indexes << query.value(0).toString();
    for (const QString &index : std::as_const(indexes))
        ok = ok && query.exec(QStringLiteral("DROP INDEX \"%1\"").arg(index));

    ok = ok && query.prepare(QStringLiteral("INSERT INTO table_author (author_lastname, author_firstname, "
                                            "author_birthdate, author_birthplace) VALUES (?, ?, ?, ?)"));
    // Each loop tests ok in its condition, so it stops at the first failed insert; query.lastError
    // then still describes that failure.
    for (int i = 0; ok && i < options.authors; ++i) {
        query.addBindValue(pick(random, kLastNames));
        query.addBindValue(pick(random, kFirstNames));
        // The birth year, 1800 to 1999, is stored as text.
        query.addBindValue(QString::number(1800 + random.bounded(200)));
        query.addBindValue(pick(random, kCities));
        ok = query.exec();
    }
    ok = ok && query.prepare(QStringLiteral(
                   "INSERT INTO table_publisher (publisher_name, publisher_location, publisher_foundingyear) "
                   "VALUES (?, ?, ?)"));
    for (int i = 0; ok && i < options.publishers; ++i) {
        query.addBindValue(
            QStringLiteral("%1 %2").arg(pick(random, kLastNames), pick(random, kPublisherWords)));
        query.addBindValue(pick(random, kCities));
        // The founding year, 1700 to 2019, is stored as text.
        query.addBindValue(QString::number(1700 + random.bounded(320)));
        ok = query.exec();
    }
    ok = ok && query.prepare(QStringLiteral("INSERT INTO table_regal (regal_name) VALUES (?)"));
    for (int i = 0; ok && i < options.shelves; ++i) {
        query.addBindValue(QStringLiteral("Regal %1").arg(i + 1));
        ok = query.exec();
    }
    ok = ok && query.prepare(QStringLiteral("INSERT INTO table_regalfach (regalfach_name) VALUES (?)"));
    for (int i = 0; ok && i < options.compartments; ++i) {
        query.addBindValue(QStringLiteral("Fach %1").arg(i + 1));
        ok = query.exec();
    }
    ok = ok && query.prepare(QStringLiteral("INSERT INTO table_description (description_memo) VALUES (?)"));
    for (int i = 0; ok && i < options.descriptions; ++i) {
        query.addBindValue(QStringLiteral("%1. %2 erzählt von %3 und %4.")
                               .arg(title(random), pick(random, kFirstNames), pick(random, kGermanNouns),
                                    pick(random, kEnglishNouns)));
        ok = query.exec();
    }
    ok = ok &&
         query.prepare(QStringLiteral(
             "INSERT INTO table_book (book_name, book_publishdate, book_price, book_author, book_publisher, "
             "book_borrowto, book_borrowdate, book_isbn10, book_isbn13, book_description, book_regal, "
             "book_regalfach, book_rating) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    // A typed null, bound for a reference whose table received no rows, e.g. every book's
    // publisher when options.publishers is 0.
    const QVariant none(QMetaType(QMetaType::LongLong));
    for (int i = 0; ok && i < options.books; ++i) {
        const QString isbn = isbn13(random);
        // Lending starts with book 0. With lendEvery 25, books 0, 25, 50 and so on are lent, and 0
        // lends none.
        const bool lent = options.lendEvery > 0 && i % options.lendEvery == 0;
        query.addBindValue(title(random));
        query.addBindValue(QString::number(1900 + random.bounded(125)));
        // The price is 5 to 59 euros, with cents zero-padded to two digits, e.g. "12,05 €".
        query.addBindValue(QStringLiteral("%1,%2 €")
                               .arg(random.bounded(5, 60))
                               .arg(random.bounded(0, 100), 2, 10, QLatin1Char('0')));
        // The id runs from 1 to options.authors inclusive, since bounded's upper bound is
        // exclusive.
        query.addBindValue(options.authors > 0 ? QVariant(random.bounded(1, options.authors + 1)) : none);
        query.addBindValue(options.publishers > 0 ? QVariant(random.bounded(1, options.publishers + 1))
                                                  : none);
        query.addBindValue(
            lent ? QVariant(QStringLiteral("%1 %2").arg(pick(random, kFirstNames), pick(random, kLastNames)))
                 : QVariant(QMetaType(QMetaType::QString)));
        // The lending date text has a month from 01 to 09 and a day from 10 to 19. Books not lent
        // get a typed null string for both the borrower and the date.
        query.addBindValue(
            lent ? QVariant(QStringLiteral("2024-0%1-1%2").arg(random.bounded(1, 10)).arg(random.bounded(10)))
                 : QVariant(QMetaType(QMetaType::QString)));
        query.addBindValue(isbn10(isbn));
        query.addBindValue(isbn);
        // Only every third book (i % 3 == 0) refers to a description; the rest get null.
        query.addBindValue(options.descriptions > 0 && i % 3 == 0
                               ? QVariant(random.bounded(1, options.descriptions + 1))
                               : none);
        query.addBindValue(options.shelves > 0 ? QVariant(random.bounded(1, options.shelves + 1)) : none);
        query.addBindValue(options.compartments > 0 ? QVariant(random.bounded(1, options.compartments + 1))
                                                    : none);
        // The rating runs from 0 to 5.
        query.addBindValue(random.bounded(6));
        ok = query.exec();
    }
    QString indexError;
    if (ok) {
        // The indexes are rebuilt once, inside the transaction, after all rows are in; a non-empty
        // string from CreateMissingIndexes means failure.
        indexError = CreateMissingIndexes();
        ok = indexError.isEmpty();
    }
    if (!ok) {
        *error = indexError.isEmpty() ? query.lastError().text() : indexError;
        db.rollback();
        // The query is released before CloseDatabase, so no query still refers to the connection
        // it removes.
        query = QSqlQuery();
        CloseDatabase();
        return false;
    }
    ok = db.commit();
    if (!ok)
        *error = db.lastError().text();
    // ANALYZE runs only after a successful commit, outside the transaction, and records table
    // statistics for the query planner.
    ok = ok && run(query, QStringLiteral("ANALYZE"), error);
    query = QSqlQuery();
    CloseDatabase();
    return ok;
}
