/*
 * Checks HtmlFragment::parse, which turns status HTML into a flat list of the body's top-level
 * nodes: text runs, anchors with their class and href, and other elements reduced to the text of
 * everything inside them. The cases cover entity decoding, skipped comments, repair of an unclosed
 * anchor, head elements left out of the body, and very long input. Past kMaxElements elements the
 * whole input becomes one text node, with tags dropped and entities decoded.
 */
#include "logic/parser/HtmlFragment.h"

#include <QTest>

using namespace tavlo;

namespace {

// One line per node: kind letter (T text, A anchor, E other element), then
// text, class and href, separated by "|".
QStringList describe(const HtmlFragment& fragment)
{
    QStringList lines;
    for (const HtmlFragment::Node& node : fragment.nodes()) {
        // Anything that is neither text nor an anchor, such as b or i, is reported as E.
        const char kind = node.kind == HtmlFragment::Node::Kind::Text ? 'T'
            : node.kind == HtmlFragment::Node::Kind::Anchor           ? 'A'
                                                                      : 'E';
        // Empty fields still print, so a text node reads "T|hello||" with two trailing bars.
        lines.append(
            QStringLiteral("%1|%2|%3|%4").arg(QChar(kind), node.text, node.classAttribute, node.href));
    }
    return lines;
}

} // namespace

class TestHtmlFragment : public QObject {
    Q_OBJECT
private slots:
    void parsesTopLevelNodesOfTheBody_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QStringList>("nodes");
        QTest::newRow("plain text") << "hello" << QStringList {"T|hello||"};
        QTest::newRow("entities are decoded") << "a &amp; &lt;b&gt;" << QStringList {"T|a & <b>||"};
        QTest::newRow("anchor with class and href")
            << "@<a href=\"http://fanfou.com/x\" class=\"former\">X</a> hi"
            << QStringList {"T|@||", "A|X|former|http://fanfou.com/x", "T| hi||"};
        // An element's children are not separate nodes; their text joins into one E node.
        QTest::newRow("nested text of an element")
            << "<b>bold <i>and</i> more</b>" << QStringList {"E|bold and more||"};
        QTest::newRow("comments are skipped") << "a<!-- no -->b" << QStringList {"T|a||", "T|b||"};
        // The anchor left open runs to the end of the input and still keeps its href.
        QTest::newRow("unclosed anchor is repaired")
            << "<a href=\"/q/tag\">tag" << QStringList {"A|tag||/q/tag"};
        QTest::newRow("head elements stay out of the body") << "<title>t</title>x" << QStringList {"T|x||"};
        // A frameset document has no body, so no nodes result.
        QTest::newRow("no body at all") << "<frameset></frameset>" << QStringList {};
        QTest::newRow("empty") << "" << QStringList {};
    }

    void parsesTopLevelNodesOfTheBody()
    {
        QFETCH(QString, html);
        QFETCH(QStringList, nodes);
        QCOMPARE(describe(HtmlFragment::parse(html)), nodes);
    }

    // Length alone is harmless: a long status keeps its mentions and links.
    void longTextIsParsed()
    {
        // Six UTF-16 units repeated 8000 times gives 48,000 characters ahead of the anchor, with
        // no element bound reached.
        const QString filler = QStringLiteral("很长的消息 ").repeated(8000);
        const QString html = filler + "<a href=\"http://fanfou.com/x\" class=\"former\">X</a> &amp;";
        QCOMPARE(describe(HtmlFragment::parse(html)),
            (QStringList {"T|" + filler + "||", "A|X|former|http://fanfou.com/x", "T| &||"}));
    }

    void tooManyElementsLeaveTheirText_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("text");
        // One element past the bound triggers the fallback in every row below.
        const int count = HtmlFragment::kMaxElements + 1;
        QTest::newRow("deep nesting")
            << QStringLiteral("<div>x").repeated(count) << QString("x").repeated(count);
        // The comment is removed, a lone "<" not starting a tag stays, and "&lt;i&gt;" is decoded
        // to "<i>" without being read as a tag.
        QTest::newRow("entities decoded, tags dropped") << QStringLiteral("<b>&amp;</b>").repeated(count)
                + "<!-- c --> a < b &lt;i&gt;" << QString("&").repeated(count) + " a < b <i>";
        // The trailing "<a href" never closes, so it is dropped and "z" ends the text.
        QTest::newRow("unterminated tag at the end")
            << QStringLiteral("<i>y</i>").repeated(count) + "z<a href" << QString("y").repeated(count) + "z";
    }

    void tooManyElementsLeaveTheirText()
    {
        QFETCH(QString, html);
        QFETCH(QString, text);
        QCOMPARE(describe(HtmlFragment::parse(html)), QStringList {"T|" + text + "||"});
    }

    // At exactly the bound each <i>y</i> stays its own E node, so the node count equals
    // kMaxElements.
    void elementsUpToTheBoundAreParsed()
    {
        const QString html = QStringLiteral("<i>y</i>").repeated(HtmlFragment::kMaxElements);
        QCOMPARE(describe(HtmlFragment::parse(html)).size(), HtmlFragment::kMaxElements);
    }
};

QTEST_GUILESS_MAIN(TestHtmlFragment)
#include "tst_html_fragment.moc"
