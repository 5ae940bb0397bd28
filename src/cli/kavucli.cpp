/*
 * Implements the command-line front end. ParseCliArguments turns the argument list into a
 * TCliCommand, checked against a static table of command specs, and RunKavuCli dispatches on the
 * command name either to the run functions here or to the books list, import and export commands.
 * Every printed row goes through CliLine and CliField, which build tab-separated UTF-8 lines with
 * line breaks and control characters neutralised. Errors go through CliFailure with a fixed
 * prefix. Commands that touch the catalogue open it through OpenCliCatalogue and close it with
 * CloseDatabase, and commands that ask the service load the installation configuration first.
 */
#include "cli/kavucli.h"

#include "cli/bookslistcommand.h"
#include "cli/importcommand.h"

#include "base/appstate.h"
#include "base/installconfig.h"
#include "features/catalogue/bookfilter.h"
#include "features/catalogue/authorservice.h"
#include "features/catalogue/bookwriter.h"
#include "cli/exportcommand.h"
#include "db/covers.h"
#include "db/database.h"
#include "db/kavutable.h"
#include "base/boundedread.h"
#include "lookup/booksearch.h"
#include "lookup/googlerequest.h"
#include "lookup/httpstatus.h"
#include "lookup/isbn.h"
#include "lookup/lookupflags.h"
#include "lookup/volumes.h"

#include <QFileInfo>
#include <QIODevice>
#include <QRegularExpression>

#include <algorithm>

namespace {

// One row of the command table. Option names are stored without their leading dashes, and after
// the command word or words the parser accepts only these names besides the global options.
struct CommandSpec
{
    QString name;
    QStringList values; // options that take a value
    QStringList flags;  // options without a value
    int minOperands = 0;
    int maxOperands = 0; // -1: no upper bound
    QString operandText; // how the usage calls the operands
};

const QList<CommandSpec> &commandSpecs()
{
    // Built once on the first call. A name may be two words, such as "isbn check", and the parser
    // matches it against the typed words joined by one space. The export row takes its option
    // names from the export command itself.
    static const QList<CommandSpec> specs = {
        {QStringLiteral("isbn check"), {}, {}, 1, -1, QStringLiteral("TEXT")},
        {QStringLiteral("isbn digits"), {}, {}, 1, -1, QStringLiteral("TEXT")},
        {QStringLiteral("isbn format"), {}, {}, 1, -1, QStringLiteral("TEXT")},
        {QStringLiteral("isbn pair"), {}, {}, 2, 2, QStringLiteral("SOURCE10 SOURCE13")},
        {QStringLiteral("parse"), {}, {}, 1, 1, QStringLiteral("FILE")},
        {QStringLiteral("lookup"), {QStringLiteral("isbn")}, {}, 0, 0, {}},
        {QStringLiteral("search"),
         {QStringLiteral("general"), QStringLiteral("isbn"), QStringLiteral("title"),
          QStringLiteral("author"), QStringLiteral("publisher"), QStringLiteral("subject"),
          QStringLiteral("language"), QStringLiteral("limit")},
         {QStringLiteral("webreader"), QStringLiteral("pdf"), QStringLiteral("epub"),
          QStringLiteral("preview")},
         0,
         0,
         {}},
        {QStringLiteral("books list"),
         {QStringLiteral("filter")},
         {QStringLiteral("title"), QStringLiteral("author"), QStringLiteral("publisher"),
          QStringLiteral("borrower"), QStringLiteral("case"), QStringLiteral("whole")},
         0,
         0,
         {}},
        {QStringLiteral("books add"),
         {QStringLiteral("title"), QStringLiteral("author"), QStringLiteral("publisher"),
          QStringLiteral("date"), QStringLiteral("price"), QStringLiteral("isbn10"), QStringLiteral("isbn13"),
          QStringLiteral("shelf"), QStringLiteral("compartment"), QStringLiteral("description"),
          QStringLiteral("cover")},
         {},
         0,
         0,
         {}},
        {QStringLiteral("import-isbns"), {QStringLiteral("tries")}, {}, 1, 1, QStringLiteral("FILE")},
        {QStringLiteral("export"), ExportCommandValues(), ExportCommandFlags(), 0, 0, {}},
    };
    return specs;
}

// Exact, linear match. The returned pointer points into the static table, so it stays valid for
// the rest of the run.
const CommandSpec *findSpec(const QString &name)
{
    for (const CommandSpec &spec : commandSpecs()) {
        if (spec.name == name)
            return &spec;
    }
    return nullptr;
}

// Words that only start a command ("isbn check", "books list").
bool isCommandGroup(const QString &word)
{
    return word == QLatin1String("isbn") || word == QLatin1String("books");
}

// Lists the second words of a group in table order. Example: "isbn" gives "check, digits, format,
// pair" and "books" gives "list, add".
QString groupChoices(const QString &group)
{
    QStringList words;
    for (const CommandSpec &spec : commandSpecs()) {
        if (spec.name.startsWith(group + QLatin1Char(' ')))
            words << spec.name.mid(group.size() + 1);
    }
    return words.join(QStringLiteral(", "));
}

// The four field flags of books list. Both the filter mapping and the list of filter-only flags
// are built from them.
const QStringList BookFilterFields = {QStringLiteral("title"), QStringLiteral("author"),
                                      QStringLiteral("publisher"), QStringLiteral("borrower")};

// A thin writer over one device with no flushing. Every path through cells passes through CliLine,
// so each cell is folded before it is written.
class Output
{
public:
    explicit Output(QIODevice &device) : m_device(device) {}
    void line(const QString &text)
    {
        m_device.write(text.toUtf8());
        m_device.write("\n", 1);
    }
    void cells(const QStringList &cells) { line(CliLine(cells)); }
    void raw(const QByteArray &bytes) { m_device.write(bytes); }
    QIODevice &device() const { return m_device; }

private:
    QIODevice &m_device;
};

// Bundles the parsed command with both output streams for the run functions. fail writes the
// message to err and returns the Failure exit code.
struct Context
{
    const TCliCommand &command;
    Output out;
    Output err;

    int fail(const QString &message) { return CliFailure(err.device(), message); }
};

// Returns the table object stored under index in the global table list; callers pass KT_
// constants.
KavuTable *table(int index)
{
    return MyABS_Tables.atable_construct[size_t(index)].Table;
}

// --- isbn -------------------------------------------------------------------------------------------

int runIsbn(Context &c)
{
    // For "isbn pair" the spec guarantees exactly two operands, and the result is one line holding
    // both ISBNs. The other isbn commands print one line per operand, in input order.
    const QString &name = c.command.Name;
    const QStringList &texts = c.command.Operands;
    if (name == QLatin1String("isbn pair")) {
        const TsArrayResult pair = BuildISBNPair(texts.at(0), texts.at(1));
        c.out.cells({pair.sISBN10, pair.sISBN13});
        return int(TCliExit::Success);
    }
    for (const QString &text : texts) {
        if (name == QLatin1String("isbn check"))
            c.out.line(CheckISBN(text) ? QStringLiteral("valid") : QStringLiteral("invalid"));
        else if (name == QLatin1String("isbn digits"))
            c.out.line(CliField(ISBNDigits(text)));
        else
            c.out.line(CliField(FormatISBN(text)));
    }
    return int(TCliExit::Success);
}

// --- parse / lookup / search ---------------------------------------------------------------------

void printVolumes(Output &out, const TMyJSON &json)
{
    // The first row is always totalItems, followed by one row per item.
    out.cells({QStringLiteral("totalItems"), QString::number(json.TotalItems)});
    // The parser keeps one empty element after the items.
    const qsizetype items = json.ItemsArray.isEmpty() ? 0 : json.ItemsArray.size() - 1;
    for (qsizetype i = 0; i < items; ++i)
        out.cells(ResultGridRow(json.ItemsArray.at(i)));
}

// Saved answers and covers may come from a pipe (a process substitution); they are read up to the
// same cap as a service answer and no further.
constexpr qint64 MaxAnswerBytes = 32LL * 1024 * 1024;

int runParse(Context &c)
{
    // The parse spec allows exactly one operand, so operand 0 exists.
    const QString path = c.command.Operands.at(0);
    TBoundedReadOptions options;
    options.MaxBytes = MaxAnswerBytes;
    options.AllowStreams = true;
    const TBoundedReadResult read = ReadBoundedFile(path, options);
    if (read.TooLarge)
        return c.fail(QStringLiteral("%1 is larger than %2 MB").arg(path).arg(MaxAnswerBytes / (1024 * 1024)));
    if (!read.Ok)
        return c.fail(QStringLiteral("cannot read %1: %2").arg(path, read.Error));
    QByteArray bytes = read.Bytes;
    // Saved answers may carry a byte-order mark, which is no part of the JSON text.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    // A non-empty ParseError means the text was no volumes answer; nothing is printed beyond the
    // failure line.
    const TMyJSON json = ParseVolumes(QString::fromUtf8(bytes));
    if (!json.ParseError.isEmpty())
        return c.fail(QStringLiteral("%1 is no answer of the book-search service: %2").arg(path, json.ParseError));
    printVolumes(c.out, json);
    return int(TCliExit::Success);
}

// The installation configuration: the named file must exist; the one beside the program may not.
bool loadConfig(Context &c)
{
    // Same rule as the import command: only an explicitly named file is checked for existence
    // first.
    const QString path = c.command.ConfigFile.isEmpty() ? InstallConfigPath() : c.command.ConfigFile;
    if (!c.command.ConfigFile.isEmpty() && !QFileInfo(path).isFile()) {
        c.fail(QStringLiteral("configuration file %1 not found").arg(path));
        return false;
    }
    QString error;
    if (!LoadInstallConfig(path, &error)) {
        c.fail(error.isEmpty() ? QStringLiteral("cannot read the configuration file %1").arg(path) : error);
        return false;
    }
    return true;
}

int runLookup(Context &c)
{
    if (!loadConfig(c))
        return int(TCliExit::Failure);
    // The parser has already refused a missing or blank --isbn.
    const TMyGoogleRequestResult result = RequestBookByISBN(c.command.value(QStringLiteral("isbn")));
    const TStatusCode status = HttpStatusText(result.StatusCode);
    // A transfer that broke off leaves no body and an error text other than the status's phrase.
    const bool answered =
        result.StatusCode > 0 && !(result.JSONString.isEmpty() && result.ErrorMessage != status.aMessage);
    if (!answered) {
        QString why = result.ErrorMessage;
        // ErrorEMessage is appended in parentheses only when it adds something beyond
        // ErrorMessage.
        if (!result.ErrorEMessage.isEmpty() && result.ErrorEMessage != why)
            why += QStringLiteral(" (") + result.ErrorEMessage + QLatin1Char(')');
        return c.fail(QStringLiteral("no answer from %1: %2").arg(InstallConfig().ServiceOrigin, why));
    }
    // The status row comes first, even for a non-200 answer, so the code is printed before any
    // items.
    c.out.cells({QStringLiteral("status"), QString::number(result.StatusCode)});
    const TMyJSON json = ParseVolumes(result.JSONString);
    // A parse error ends the command only for status 200. For other statuses printVolumes still
    // runs on the parsed result, and the command then fails with the status.
    if (result.StatusCode == 200 && !json.ParseError.isEmpty())
        return c.fail(QStringLiteral("the answer of %1 is no book-search answer: %2")
                          .arg(InstallConfig().ServiceOrigin, json.ParseError));
    printVolumes(c.out, json);
    if (result.StatusCode != 200) {
        // Example of the resulting text: "404 Not Found: detail". Each part is added only when it
        // is non-empty.
        QString why = QString::number(result.StatusCode);
        if (!result.ErrorMessage.isEmpty())
            why += QLatin1Char(' ') + result.ErrorMessage;
        if (!result.ErrorEMessage.isEmpty())
            why += QStringLiteral(": ") + result.ErrorEMessage;
        return c.fail(QStringLiteral("the service answered %1").arg(why));
    }
    return int(TCliExit::Success);
}

int runSearch(Context &c)
{
    if (!loadConfig(c))
        return int(TCliExit::Failure);
    const TCliCommand &cmd = c.command;
    TBookSearchOptions options;
    options.Request.General = cmd.value(QStringLiteral("general"));
    options.Request.ISBN = cmd.value(QStringLiteral("isbn"));
    options.Request.Title = cmd.value(QStringLiteral("title"));
    options.Request.Author = cmd.value(QStringLiteral("author"));
    options.Request.Publisher = cmd.value(QStringLiteral("publisher"));
    options.Request.Kategory = cmd.value(QStringLiteral("subject"));
    options.Request.Language = cmd.value(QStringLiteral("language"));
    // At parse time --limit was checked to be a whole number of 0 or more. When it is absent, the
    // default from TBookSearchOptions stays in place.
    if (cmd.Values.contains(QStringLiteral("limit")))
        options.Limit = cmd.value(QStringLiteral("limit")).toInt();
    options.FilterWebReader = cmd.has(QStringLiteral("webreader"));
    options.FilterPdf = cmd.has(QStringLiteral("pdf"));
    options.FilterEpub = cmd.has(QStringLiteral("epub"));
    options.FilterPreview = cmd.has(QStringLiteral("preview"));

    // Created and run on this thread, so every signal arrives directly and in order.
    BookSearch search(options);
    search.setServiceOrigin(InstallConfig().ServiceOrigin);
    QStringList messages;
    QString failure;
    // Rows are printed as they arrive. Messages are collected and printed after the search.
    // failure holds the last text from requestFailed or answerRefused, with a later signal
    // overwriting an earlier one.
    QObject::connect(&search, &BookSearch::rowFound, &search,
                     [&c](int, const QStringList &cells) { c.out.cells(cells); });
    QObject::connect(
        &search, &BookSearch::messageRequested, &search,
        [&messages](const QString &, const QString &text, const QString &) { messages << text; });
    QObject::connect(&search, &BookSearch::requestFailed, &search,
                     [&failure](const QString &error) { failure = error; });
    QObject::connect(&search, &BookSearch::answerRefused, &search,
                     [&failure](const QString &reason) { failure = QStringLiteral("the service answered ") + reason; });

    // The shared atomic flags are set around the call, and LookupRequested is reset afterwards
    // whether or not the search ran.
    LookupStop.store(false);
    LookupRequested.store(true);
    const bool ran = search.SearchBooksOnline();
    LookupRequested.store(false);

    for (const QString &message : std::as_const(messages))
        c.out.cells({QStringLiteral("message"), CliPlainMessage(message)});
    // When SearchBooksOnline returns false and no signal supplied a reason, the printed reason is
    // that another search is running.
    if (!failure.isEmpty() || !ran)
        return c.fail(QStringLiteral("the search failed: %1")
                          .arg(failure.isEmpty() ? QStringLiteral("another search is running") : failure));
    return int(TCliExit::Success);
}

// --- books -----------------------------------------------------------------------------------------

// Opens (creating when missing) the catalogue for one command and closes it again afterwards.
class CatalogueSession
{
public:
    // The destructor calls CloseDatabase whether or not open succeeded, so every return after the
    // session is built ends with the catalogue closed.
    CatalogueSession(Context &c, TCatalogueAccess access) : m_context(c), m_access(access) {}
    ~CatalogueSession() { CloseDatabase(); }

    // Opens with an empty table list. On failure the error is written to err, and the caller only
    // has to return Failure.
    bool open()
    {
        QString error;
        if (OpenCliCatalogue(m_context.command, m_access, {}, &error))
            return true;
        m_context.fail(error);
        return false;
    }

private:
    Context &m_context;
    TCatalogueAccess m_access;
};

// The name a link column of a book points to; empty when there is no link or the row is gone.
QString linkedText(const KavuTable *books, int index, int column, int tableIndex, const QString &field)
{
    // A null link column gives an empty name. Otherwise the stored id is looked up in the linked
    // table, and the named field of that row is returned.
    if (books->isNullAt(index, column))
        return {};
    const KavuTable *t = table(tableIndex);
    return t->textById(books->cell(index, column).toLongLong(), t->fieldIndex(field));
}

QString authorName(const KavuTable *books, int index)
{
    // The author is stored as an id, and its last and first names are read from the authors table
    // and combined by AuthorListText.
    if (books->isNullAt(index, BC_book_author))
        return {};
    const KavuTable *authors = table(KT_Authors);
    const qint64 id = books->cell(index, BC_book_author).toLongLong();
    const QString last = authors->textById(id, authors->fieldIndex(QStringLiteral("author_lastname")));
    const QString first = authors->textById(id, authors->fieldIndex(QStringLiteral("author_firstname")));
    return AuthorListText(last, first);
}

// One book of the table (by position among all rows) as the cells books list prints.
QStringList bookCells(const KavuTable *books, int index)
{
    // Every column is first filled with its raw cell text. The four link columns, author,
    // publisher, shelf and compartment, are then replaced by names, so those cells show text
    // instead of ids.
    QStringList cells;
    cells.reserve(BC_Count);
    for (int column = 0; column < BC_Count; ++column)
        cells << books->cell(index, column).toString();
    cells[BC_book_author] = authorName(books, index);
    cells[BC_book_publisher] =
        linkedText(books, index, BC_book_publisher, KT_Publishers, QStringLiteral("publisher_name"));
    cells[BC_book_regal] = linkedText(books, index, BC_book_regal, KT_Shelves, QStringLiteral("regal_name"));
    cells[BC_book_regalfach] =
        linkedText(books, index, BC_book_regalfach, KT_Compartments, QStringLiteral("regalfach_name"));
    return cells;
}

int runBooksAdd(Context &c)
{
    const TCliCommand &cmd = c.command;
    TAddBookInput input;
    input.Title = cmd.value(QStringLiteral("title"));
    input.Author = cmd.value(QStringLiteral("author"));
    input.Publisher = cmd.value(QStringLiteral("publisher"));
    input.PublishDate = cmd.value(QStringLiteral("date"));
    input.Price = cmd.value(QStringLiteral("price"));
    input.ISBN10 = cmd.value(QStringLiteral("isbn10"));
    input.ISBN13 = cmd.value(QStringLiteral("isbn13"));
    input.Regal = cmd.value(QStringLiteral("shelf"));
    input.RegalFach = cmd.value(QStringLiteral("compartment"));
    input.Description = cmd.value(QStringLiteral("description"));

    // The cover is read up to kMaxCoverBytes, with streams allowed, and checked to be a picture
    // before the catalogue is opened. A bad cover therefore fails without touching the catalogue.
    if (cmd.Values.contains(QStringLiteral("cover"))) {
        const QString path = cmd.value(QStringLiteral("cover"));
        TBoundedReadOptions options;
        options.MaxBytes = kMaxCoverBytes;
        options.AllowStreams = true;
        const TBoundedReadResult read = ReadBoundedFile(path, options);
        if (read.TooLarge)
            return c.fail(QStringLiteral("the cover %1 is larger than %2 MB")
                              .arg(path)
                              .arg(kMaxCoverBytes / (1024 * 1024)));
        if (!read.Ok)
            return c.fail(QStringLiteral("cannot read the cover %1: %2").arg(path, read.Error));
        input.Cover = read.Bytes;
        QString why;
        if (!IsCoverPicture(input.Cover, &why))
            return c.fail(QStringLiteral("the cover %1 is no picture: %2").arg(path, why));
    }

    // The session is built only after all input checks, and it closes the catalogue on every
    // return below.
    CatalogueSession session(c, TCatalogueAccess::Write);
    if (!session.open())
        return int(TCliExit::Failure);
    QString error;
    const QList<TBookDuplicate> duplicates =
        FindDuplicateBooks(input.Title, input.ISBN10, input.ISBN13, &error);
    if (!error.isEmpty())
        return c.fail(error);
    if (!duplicates.isEmpty()) {
        // Shown like the rows of books list, so that names stand where the catalogue keeps ids.
        const KavuTable *books = table(KT_Books);
        for (const TBookDuplicate &duplicate : duplicates) {
            // When the duplicate's id is no longer among the table's rows, the cells carried with
            // the duplicate are printed instead.
            const int index = books->indexOfId(duplicate.Id);
            c.out.cells(index >= 0 ? bookCells(books, index) : duplicate.Cells);
        }
        // The command fails after listing the duplicates. The message is singular for one and
        // plural otherwise, for example "3 books with this title or ISBN".
        return c.fail(
            duplicates.size() == 1
                ? QStringLiteral("not saved: a book with this title or ISBN is already in the catalogue")
                : QStringLiteral("not saved: %1 books with this title or ISBN are already in the catalogue")
                      .arg(duplicates.size()));
    }
    const TInsertBookResult result = InsertBook(input);
    if (!result.Inserted)
        return c.fail(result.Error.isEmpty() ? QStringLiteral("the book was not saved") : result.Error);
    // On success the only output line is the new book id.
    c.out.line(QString::number(result.BookId));
    return int(TCliExit::Success);
}

// --- argument parsing --------------------------------------------------------------------------------

bool isIntegerText(const QString &text, int *value)
{
    bool ok = false;
    *value = text.trimmed().toInt(&ok);
    return ok;
}

} // namespace

// Keeps a value on one line and inside one cell. A CR LF pair becomes one space, tab and the other
// line separators become a space, and the remaining C0 controls, DEL and the C1 range become
// U+FFFD. Example: "a\r\nb\tc" becomes "a b c".
QString CliField(const QString &value)
{
    QString result;
    result.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar ch = value.at(i);
        switch (ch.unicode()) {
        case '\r':
            // Skipping the LF lets CR LF give one space instead of two; a lone CR still gives one
            // space.
            if (i + 1 < value.size() && value.at(i + 1) == QLatin1Char('\n'))
                ++i;
            result += QLatin1Char(' ');
            break;
        case '\t':
        case '\n':
        case '\v':
        case '\f':
        case 0x85:
        case 0x2028:
        case 0x2029:
            result += QLatin1Char(' ');
            break;
        default:
            // Other control characters (ESC, BEL, NUL, C1) could drive the user's terminal.
            if (ch.unicode() < 0x20 || (ch.unicode() >= 0x7F && ch.unicode() < 0xA0))
                result += QChar(0xFFFD);
            else
                result += ch;
        }
    }
    return result;
}

// Each cell is folded before joining, and folding turns tabs into spaces, so a line of n cells
// always holds exactly n - 1 tabs.
QString CliLine(const QStringList &cells)
{
    QStringList folded;
    folded.reserve(cells.size());
    for (const QString &cell : cells)
        folded << CliField(cell);
    return folded.join(QLatin1Char('\t'));
}

// Turns an HTML message into one plain line. Each <br> form becomes a space, all other tags are
// removed, five entities are decoded, and the result is folded like any cell.
QString CliPlainMessage(const QString &html)
{
    QString text = html;
    static const QRegularExpression lineBreak(QStringLiteral("<br\\s*/?>"),
                                              QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    text.replace(lineBreak, QStringLiteral(" "));
    text.remove(tag);
    text.replace(QLatin1String("&lt;"), QLatin1String("<"));
    text.replace(QLatin1String("&gt;"), QLatin1String(">"));
    text.replace(QLatin1String("&quot;"), QLatin1String("\""));
    text.replace(QLatin1String("&nbsp;"), QLatin1String(" "));
    // &amp; is decoded last, so "&amp;lt;" ends as "&lt;" and not "<".
    text.replace(QLatin1String("&amp;"), QLatin1String("&"));
    return CliField(text);
}

// Maps the books list options onto the filter. --case and --whole map straight to the two check
// boxes.
TBookFilterOptions CliBookFilterOptions(const TCliCommand &cmd)
{
    TBookFilterOptions filter;
    filter.Edit_books_filter = cmd.value(QStringLiteral("filter"));
    filter.CheckBox_books_filter_bigsmall = cmd.has(QStringLiteral("case"));
    filter.CheckBox_books_filter_wholeword = cmd.has(QStringLiteral("whole"));
    // Without a field named, the filter looks at all four, which is what a search box promises.
    const bool anyField = std::any_of(BookFilterFields.cbegin(), BookFilterFields.cend(),
                                      [&cmd](const QString &f) { return cmd.has(f); });
    // Example: --filter x --author searches only authors, while --filter x alone searches all four
    // fields.
    filter.CheckBox_books_filter_name = !anyField || cmd.has(QStringLiteral("title"));
    filter.CheckBox_books_filter_author = !anyField || cmd.has(QStringLiteral("author"));
    filter.CheckBox_books_filter_publisher = !anyField || cmd.has(QStringLiteral("publisher"));
    filter.CheckBox_books_filter_borrow = !anyField || cmd.has(QStringLiteral("borrower"));
    return filter;
}

QStringList CliBookFilterFlags()
{
    // The six names the parser accepts only together with --filter.
    return BookFilterFields + QStringList{QStringLiteral("case"), QStringLiteral("whole")};
}

QString CliUsage()
{
    // Written to out for --help and to err after a parse error.
    return QStringLiteral(
        "Usage: kavu-cli [--catalogue DIR] [--config FILE] COMMAND [OPTIONS]\n"
        "\n"
        "  --catalogue DIR  folder that holds buch3.wuf (default: the program's data folder)\n"
        "  --config FILE    installation configuration (default: kavu3.ini beside the program)\n"
        "  --help, -h       show this text\n"
        "\n"
        "Commands:\n"
        "  isbn check TEXT...             valid or invalid, one line per TEXT\n"
        "  isbn digits TEXT...            the significant characters of each TEXT\n"
        "  isbn format TEXT...            each TEXT with hyphens\n"
        "  isbn pair SOURCE10 SOURCE13    the completed ISBN-10 and ISBN-13\n"
        "  parse FILE                     a saved answer of the book-search service\n"
        "  lookup --isbn X                ask the book-search service for one ISBN\n"
        "  search [--general T] [--isbn T] [--title T] [--author T] [--publisher T]\n"
        "         [--subject T] [--language T] [--limit N] [--webreader] [--pdf] [--epub] [--preview]\n"
        "                                 the interactive online search (default limit 10)\n"
        "  books list [--filter TEXT] [--title] [--author] [--publisher] [--borrower] [--case] [--whole]\n"
        "                                 the catalogue's books; the filter looks at the named fields,\n"
        "                                 at all four when none is named\n"
        "  books add --title T [--author A] [--publisher P] [--date D] [--price P] [--isbn10 X]\n"
        "         [--isbn13 X] [--shelf S] [--compartment C] [--description D] [--cover FILE]\n"
        "                                 adds one book and prints its id\n"
        "  import-isbns FILE [--tries N]  looks up every ISBN of the list file (one a line) and adds\n"
        "                                 each book found once; one line per ISBN as it is handled\n"
        "\n"
        "Output is UTF-8, one tab-separated line per row. Exit code 0 on success, 1 on failure,\n"
        "2 on bad arguments. Use -- before texts that begin with a dash.\n");
}

// Reads the arguments in one pass. The command is reset first. Until the command word or words
// match a spec, only the global options and --help are known. After the match, every non-option
// argument becomes an operand. A "--" ends option handling, so every later argument counts as a
// word or an operand. The checks that need the complete command come after the loop.
bool ParseCliArguments(const QStringList &arguments, TCliCommand *command, QString *error)
{
    *command = TCliCommand();
    auto bad = [error](const QString &why) {
        *error = why;
        return false;
    };
    const CommandSpec *spec = nullptr;
    QStringList words;
    bool optionsEnded = false;

    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &arg = arguments.at(i);
        // Only arguments longer than one character that start with '-' are options, so a lone "-"
        // is treated as a word or an operand.
        const bool isOption = !optionsEnded && arg.size() > 1 && arg.startsWith(QLatin1Char('-'));
        if (!optionsEnded && arg == QLatin1String("--")) {
            optionsEnded = true;
            continue;
        }
        if (isOption) {
            // --help is accepted anywhere and parsing goes on, so an error found later in the loop
            // still wins over the help request.
            if (arg == QLatin1String("-h") || arg == QLatin1String("--help")) {
                command->Help = true;
                continue;
            }
            // Among single-dash arguments only -h is known; every other one is refused.
            if (!arg.startsWith(QLatin1String("--")))
                return bad(QStringLiteral("unknown option %1").arg(arg));
            QString name = arg.mid(2);
            QString inlineValue;
            bool hasInlineValue = false;
            // Example: "--tries=3" gives the name tries and the value "3", while "--tries 3" takes
            // the next argument as the value.
            const qsizetype eq = name.indexOf(QLatin1Char('='));
            if (eq >= 0) {
                inlineValue = name.mid(eq + 1);
                name.truncate(eq);
                hasInlineValue = true;
            }
            // Without an inline value the next argument is consumed by advancing i, even when it
            // begins with a dash: "--title -x" gives the title "-x".
            auto takeValue = [&](QString *target) {
                if (hasInlineValue) {
                    *target = inlineValue;
                    return true;
                }
                if (i + 1 >= arguments.size())
                    return false;
                *target = arguments.at(++i);
                return true;
            };
            // Command options are known only once the spec is found. Example: "--tries 3
            // import-isbns f" fails with the hint that options follow the command.
            const bool global = name == QLatin1String("catalogue") || name == QLatin1String("config");
            const bool takesValue = global || (spec && spec->values.contains(name));
            if (takesValue) {
                QString value;
                if (!takeValue(&value))
                    return bad(QStringLiteral("--%1 needs a value").arg(name));
                if (global) {
                    QString &target =
                        name == QLatin1String("catalogue") ? command->CatalogueFolder : command->ConfigFile;
                    // An unset global is a null QString, so a second occurrence is caught even
                    // when the first value was empty. Blank values are refused in any case.
                    if (!target.isNull())
                        return bad(QStringLiteral("--%1 is given twice").arg(name));
                    if (value.trimmed().isEmpty())
                        return bad(QStringLiteral("--%1 needs a value").arg(name));
                    target = value;
                } else {
                    if (command->Values.contains(name))
                        return bad(QStringLiteral("--%1 is given twice").arg(name));
                    command->Values.insert(name, value);
                }
                continue;
            }
            // A flag written as --name=value is refused rather than having its value ignored.
            if (spec && spec->flags.contains(name)) {
                if (hasInlineValue)
                    return bad(QStringLiteral("--%1 takes no value").arg(name));
                command->Flags.insert(name);
                continue;
            }
            if (!spec)
                return bad(
                    QStringLiteral("unknown option %1 (options of a command follow the command)").arg(arg));
            return bad(QStringLiteral("unknown option %1 for %2").arg(arg, spec->name));
        }
        if (spec) {
            command->Operands << arg;
            continue;
        }
        words << arg;
        // A group word waits for its second word, so "isbn check" is looked up as one name.
        if (words.size() == 1 && isCommandGroup(arg))
            continue;
        spec = findSpec(words.join(QLatin1Char(' ')));
        if (!spec) {
            // Example: "isbn foo" gives "unknown command isbn foo (isbn takes check, digits,
            // format, pair)". A single word that is no group fails at once.
            if (words.size() == 2)
                return bad(QStringLiteral("unknown command %1 %2 (%1 takes %3)")
                               .arg(words.at(0), words.at(1), groupChoices(words.at(0))));
            return bad(QStringLiteral("unknown command %1").arg(arg));
        }
        command->Name = spec->name;
    }

    // With --help, no command or operands are needed.
    if (command->Help)
        return true;
    if (!spec) {
        // Example: "books" alone gives "books needs one of list, add".
        if (words.size() == 1)
            return bad(QStringLiteral("%1 needs one of %2").arg(words.at(0), groupChoices(words.at(0))));
        return bad(QStringLiteral("no command given"));
    }
    const int operands = int(command->Operands.size());
    if (operands < spec->minOperands)
        return bad(QStringLiteral("%1 needs %2").arg(spec->name, spec->operandText));
    if (spec->maxOperands >= 0 && operands > spec->maxOperands) {
        // Example: "lookup --isbn 1 extra" gives "lookup takes no further arguments: extra".
        if (spec->maxOperands == 0)
            return bad(
                QStringLiteral("%1 takes no further arguments: %2").arg(spec->name, command->Operands.at(0)));
        return bad(QStringLiteral("%1 takes only %2").arg(spec->name, spec->operandText));
    }

    // Command-specific rules are checked only after the generic operand counts.
    if (spec->name == QLatin1String("lookup") && command->value(QStringLiteral("isbn")).trimmed().isEmpty())
        return bad(QStringLiteral("lookup needs --isbn X"));
    if (spec->name == QLatin1String("books add") &&
        command->value(QStringLiteral("title")).trimmed().isEmpty())
        return bad(QStringLiteral("books add needs a --title that is not empty"));
    // CheckExportArguments fills in the error text itself.
    if (spec->name == QLatin1String("export") && !CheckExportArguments(*command, error))
        return false;
    // The field, case and whole-word flags are refused when there is no --filter for them to apply
    // to.
    if ((spec->name == QLatin1String("books list") || spec->name == QLatin1String("export")) &&
        !command->Values.contains(QStringLiteral("filter"))) {
        for (const QString &f : CliBookFilterFlags()) {
            if (command->Flags.contains(f))
                return bad(QStringLiteral("--%1 only applies together with --filter").arg(f));
        }
    }
    if (command->Values.contains(QStringLiteral("limit"))) {
        int limit = 0;
        // " 7 " passes. "-1", "x" and an empty value are refused.
        if (!isIntegerText(command->value(QStringLiteral("limit")), &limit) || limit < 0)
            return bad(QStringLiteral("--limit needs a whole number from 0 up"));
    }
    return true;
}

int CliFailure(QIODevice &err, const QString &message)
{
    // The message is folded onto one line and gets the fixed prefix. Unlike the import command's
    // fail, nothing is flushed here.
    err.write((QStringLiteral("kavu-cli: ") + CliField(message) + QLatin1Char('\n')).toUtf8());
    return int(TCliExit::Failure);
}

bool OpenCliCatalogue(const TCliCommand &command, TCatalogueAccess access, const QList<int> &tables,
                      QString *error)
{
    // The default folder is derived from the program folder, and an explicit folder is used as
    // given.
    const QString folder = command.CatalogueFolder.isEmpty() ? KavuFolderWithSeparator(KavuProgramFolder())
                                                             : command.CatalogueFolder;
    // A path that exists but is not a folder is refused. A missing path goes on to OpenDatabase.
    if (QFileInfo(folder).exists() && !QFileInfo(folder).isDir()) {
        *error = QStringLiteral("%1 is not a folder").arg(folder);
        return false;
    }
    // OpenTables runs only after OpenDatabase succeeds. On any failure the database's last error
    // is preferred, and the catalogue is closed, so callers need not close it themselves.
    if (!OpenDatabase(folder, kDatabaseFileName, access) || !OpenTables(tables)) {
        *error = MyABS_Database.aLastError.isEmpty() ? QStringLiteral("cannot open the catalogue in %1").arg(folder)
                                                     : MyABS_Database.aLastError;
        CloseDatabase();
        return false;
    }
    return true;
}

int RunKavuCli(const QStringList &arguments, QIODevice &out, QIODevice &err)
{
    TCliCommand command;
    QString error;
    Output errOut(err);
    // A parse error writes the error line, a blank line and the full usage, all to err, and
    // returns BadArguments.
    if (!ParseCliArguments(arguments, &command, &error)) {
        errOut.line(QStringLiteral("kavu-cli: ") + error);
        errOut.line(QString());
        err.write(CliUsage().toUtf8());
        return int(TCliExit::BadArguments);
    }
    if (command.Help) {
        out.write(CliUsage().toUtf8());
        return int(TCliExit::Success);
    }

    // books list, import-isbns and export receive the raw devices. The final fall-through is
    // reached only by "books add", the one spec name not matched above.
    Context context{command, Output(out), errOut};
    const QString &name = command.Name;
    if (name.startsWith(QLatin1String("isbn ")))
        return runIsbn(context);
    if (name == QLatin1String("parse"))
        return runParse(context);
    if (name == QLatin1String("lookup"))
        return runLookup(context);
    if (name == QLatin1String("search"))
        return runSearch(context);
    if (name == QLatin1String("books list"))
        return RunBooksListCommand(command, out, err);
    if (name == QLatin1String("import-isbns"))
        return RunImportIsbnsCommand(command, out, err);
    if (name == QLatin1String("export"))
        return RunExportCommand(command, out, err);
    return runBooksAdd(context);
}
