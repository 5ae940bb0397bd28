/*
 * Checks ParseHtmlMarkup, ParseHtmlMarkupColor and HtmlMarkupPlainText against short markup
 * strings. describe turns each parse into one comparable string, so the expected column of a row
 * reads as lines of quoted pieces with style letters and a six-digit hex colour. The data rows fix
 * the parser's rules: which tags change style, how <c> values are read, how <br> and a stray '<'
 * split lines, and that colour lasts across line breaks while any closing tag resets the style.
 * The remaining slots cover a non-default base style, the per-line EndStyle and flattening to
 * plain text.
 */
#include "features/markup/htmlmarkup.h"

#include <QtTest>

namespace {

// A compact picture of the parse: pieces as "text" with style letters b/i/u/d and "#colour"
// when set, lines separated by " | ".
QString describe(const QList<THtmlMarkupLine> &lines)
{
    // Each line is joined on its own, so a line with no pieces becomes an empty string between
    // separators; "line of tags only" therefore expects two spaces around the middle " | ".
    QStringList out;
    for (const THtmlMarkupLine &line : lines) {
        QStringList pieces;
        for (const THtmlMarkupPiece &p : line.Pieces) {
            // Letters are added in the fixed order b, i, u, d, so a piece that is both bold and
            // italic always reads "/bi", whatever order its tags had.
            QString flags;
            if (p.Style.Bold)
                flags += QLatin1Char('b');
            if (p.Style.Italic)
                flags += QLatin1Char('i');
            if (p.Style.Underline)
                flags += QLatin1Char('u');
            if (p.Style.StrikeOut)
                flags += QLatin1Char('d');
            QString s = QLatin1Char('"') + p.Text + QLatin1Char('"');
            if (!flags.isEmpty())
                s += QLatin1Char('/') + flags;
            // HasColor decides whether a colour is printed, not the value, so a colour 0 set by
            // <c>0</c> still shows as #000000 while text that never got a colour shows nothing;
            // 255 pads to "0000ff".
            if (p.HasColor)
                s += QStringLiteral("#%1").arg(p.Color, 6, 16, QLatin1Char('0'));
            pieces.append(s);
        }
        out.append(pieces.join(QLatin1Char(' ')));
    }
    return out.join(QStringLiteral(" | "));
}

} // namespace

class TestHtmlMarkup : public QObject
{
    Q_OBJECT
private slots:
    void parse_data()
    {
        QTest::addColumn<QString>("markup");
        QTest::addColumn<QString>("expected");
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("bold part") << "Hallo <b>TEST</b>"
                                   << R"("Hallo " "TEST"/b)";
        // The value between <c> and </c> only sets the colour and is not emitted as text; "$"
        // marks hex digits.
        QTest::newRow("colour value hidden") << "<c>$0000ff</c>Eintrag schon vorhanden."
                                             << R"("Eintrag schon vorhanden."#0000ff)";
        // Text before the first <c> has no colour at all, and "<c>0</c>" switches to colour 0
        // rather than clearing it.
        QTest::newRow("colour and back to black") << "Und <c>$0000ff</c>noch ein kleiner<c>0</c> Text"
                                                  << R"("Und " "noch ein kleiner"#0000ff " Text"#000000)";
        QTest::newRow("decimal colour") << "<c>255</c>rot"
                                        << R"("rot"#0000ff)";
        // "rot" is not a readable number, so the colour stays unset and the piece carries no "#".
        QTest::newRow("unreadable colour keeps the current one") << "<c>rot</c>x"
                                                                 << R"("x")";
        QTest::newRow("bold across lines") << "<b>eins<br>zwei</b> drei"
                                           << R"("eins"/b | "zwei"/b " drei")";
        // </b> clears italic as well, so "b" is plain even though only the bold tag was closed.
        QTest::newRow("any closing tag resets every style") << "<b><i>a</b>b"
                                                            << R"("a"/bi "b")";
        // Tag letters match in either case, and </I> ends the bold run because any closing tag
        // resets the style.
        QTest::newRow("tags in capitals") << "<B>fett</I>normal<U>u"
                                          << R"("fett"/b "normal" "u"/u)";
        // The row expects the rest of the line after a lone '<' to be dropped up to the next <br>,
        // so " nachher" is lost and "weiter" starts line two.
        QTest::newRow("lone less-than ends the line") << "vorher < nachher<br>weiter"
                                                      << R"("vorher " | "weiter")";
        // Unlike the style tags, <BR> does not split here; it is swallowed like an unknown tag and
        // both words stay on one line.
        QTest::newRow("separator in capitals is swallowed") << "eins<BR>zwei"
                                                            << R"("eins" "zwei")";
        // Leading, doubled and trailing <br> produce no empty lines, while a line holding only
        // tags still yields an empty line, as the last row shows.
        QTest::newRow("double separators give one break") << "<br>eins<br><br>zwei<br>"
                                                          << R"("eins" | "zwei")";
        QTest::newRow("unknown tags swallowed") << "a<x>b<p>c"
                                                << R"("a" "b" "c")";
        QTest::newRow("greater-than alone is text") << "a > b"
                                                    << R"("a > b")";
        QTest::newRow("strike-out and underline") << "<d>weg</d><u>unter"
                                                  << R"("weg"/d "unter"/u)";
        QTest::newRow("colour carries across lines") << "<c>$00ff00</c>a<br>b"
                                                     << R"("a"#00ff00 | "b"#00ff00)";
        QTest::newRow("line of tags only") << "a<br><b><br>c"
                                           << R"("a" |  | "c"/b)";
    }
    void parse()
    {
        QFETCH(QString, markup);
        QFETCH(QString, expected);
        // Every data row is parsed from a default base style, so styled pieces come only from
        // tags.
        QCOMPARE(describe(ParseHtmlMarkup(markup, THtmlMarkupStyle())), expected);
    }

    // With an italic base, </b> returns to the base style rather than to no style, so "y" keeps
    // italic and the only line ends with EndStyle equal to base.
    void closingTagReturnsToBaseStyle()
    {
        THtmlMarkupStyle base;
        base.Italic = true;
        const auto lines = ParseHtmlMarkup(QStringLiteral("<b>x</b>y"), base);
        QCOMPARE(describe(lines), QStringLiteral(R"("x"/bi "y"/i)"));
        QCOMPARE(lines.first().EndStyle, base);
    }

    void endStyleIsTheStyleAtTheLineEnd()
    {
        // Bold is opened before the <br>, so line one ends bold; </b> closes it before line two
        // ends, so EndStyle is taken at each line's end, not at its start.
        const auto lines = ParseHtmlMarkup(QStringLiteral("a<b><br>c</b>"), THtmlMarkupStyle());
        QCOMPARE(lines.size(), 2);
        QVERIFY(lines.at(0).EndStyle.Bold);
        QVERIFY(!lines.at(1).EndStyle.Bold);
    }

    void colorValues_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("value");
        QTest::newRow("hex red") << "$0000ff" << true << 0xff;
        QTest::newRow("hex blue") << "$FF0000" << true << 0xff0000;
        QTest::newRow("decimal") << "0" << true << 0;
        // Plain decimal text may be negative and is taken as it stands.
        QTest::newRow("negative scheme colour") << "-16777211" << true << -16777211;
        // Eight hex digits are read as a 32-bit pattern, so all ones gives -1, while a ninth digit
        // makes the text unreadable.
        QTest::newRow("32-bit pattern") << "$FFFFFFFF" << true << -1;
        QTest::newRow("too many digits") << "$1FFFFFFFF" << false << 0;
        QTest::newRow("dollar only") << "$" << false << 0;
        QTest::newRow("word") << "red" << false << 0;
        QTest::newRow("empty") << "" << false << 0;
    }
    void colorValues()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(int, value);
        int parsed = 0;
        // parsed is only compared on success; for failing rows its value is left unchecked.
        QCOMPARE(ParseHtmlMarkupColor(text, &parsed), ok);
        if (ok)
            QCOMPARE(parsed, value);
    }

    void plainText()
    {
        // Tags vanish, the colour values inside <c> vanish with them, and <br> becomes a newline.
        QCOMPARE(HtmlMarkupPlainText(QStringLiteral("Datensatz: <b>12</b> [<c>$0000ff</c>345<c>0</c>]<br>x")),
                 QStringLiteral("Datensatz: 12 [345]\nx"));
    }
};

QTEST_APPLESS_MAIN(TestHtmlMarkup)
#include "test_htmlmarkup.moc"
