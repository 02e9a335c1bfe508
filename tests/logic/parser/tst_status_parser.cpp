/*
 * Tests StatusParser, which turns a Status into span lists: the author line, the content, repost
 * levels split off at markers, the client line, relative and absolute times, and the mentions in
 * the text. Inline cases build one status with statusJson and compare a compact text form of each
 * list. Fixture cases gather every status in the fake service's answer files, nested ones
 * included, and compare them with a table keyed by status id. initTestCase fixes English texts and
 * the Asia/Shanghai zone before any case runs, because the expected date text and the localized
 * words depend on both.
 */
#include "core/errors/DecodingFailure.h"
#include "core/l10n/AppLocalizations.h"
#include "logic/parser/StatusParser.h"
#include "tests/common/UseLocalTimeZone.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaEnum>
#include <QSet>
#include <QTest>

using namespace tavlo;

namespace {

// The smallest status the decoder takes; extra adds keys or overwrites these defaults, such as
// source or repost_status.
QJsonObject statusJson(const QString& id, const QString& text, const QJsonObject& extra = {})
{
    QJsonObject json {
        {"id", id},
        {"rawid", 1},
        {"text", text},
        {"created_at", "Sat Dec 12 08:00:00 +0000 2026"},
        {"user", QJsonObject {{"id", "author"}, {"unique_id", "~author"}, {"screen_name", "Author"}}},
    };
    for (auto it = extra.begin(); it != extra.end(); ++it)
        json.insert(it.key(), it.value());
    return json;
}

// The name is both the link text and the path of the profile URL; class "former" is what marks the
// anchor as a mention.
QString mention(const QString& name)
{
    return QStringLiteral("<a href=\"http://fanfou.com/%1\" class=\"former\">%1</a>").arg(name);
}

// "Role(text)" per span, "[...]" around a group's children, "@" for a
// one-point smaller span; spans separated by spaces.
QString describe(const QList<StatusSpan>& spans)
{
    // Role names come from the meta-enum, so Role must be registered with Qt's meta-object system
    // for valueToKey to return them.
    const QMetaEnum roles = QMetaEnum::fromType<StatusSpan::Role>();
    QStringList parts;
    for (const StatusSpan& span : spans) {
        QString part = QString::fromLatin1(roles.valueToKey(int(span.role)));
        // Groups print only their bracketed children and icons print no text, so "RepostIcon"
        // appears bare.
        if (span.role == StatusSpan::Role::Group)
            part = QStringLiteral("[%1]").arg(describe(span.children));
        else if (!span.isIcon())
            part += QStringLiteral("(%1)").arg(span.text);
        if (span.fontSizeDelta < 0)
            part += u'@';
        parts.append(part);
    }
    return parts.join(u' ');
}

// Walks arrays and objects depth-first and takes any object having both rawid and text as a
// status. It still descends into a taken object, so a repost_status inside it is collected too.
void collectStatuses(const QJsonValue& value, QList<QJsonObject>& statuses)
{
    if (value.isArray()) {
        for (const QJsonValue element : value.toArray())
            collectStatuses(element, statuses);
        return;
    }
    const QJsonObject object = value.toObject();
    if (object.contains("rawid") && object.contains("text"))
        statuses.append(object);
    for (const QJsonValue inner : object)
        collectStatuses(inner, statuses);
}

// Every status the fake service answers with, nested ones included, that
// the model decoder accepts (some answers are broken on purpose).
QList<Status> fixtureStatuses()
{
    QList<QJsonObject> objects;
    const QDir answers(QStringLiteral(TAVLO_ANSWERS_DIR));
    // Every .json file in the answers directory is read; an unreadable one stops the whole run
    // through qFatal.
    for (const QString& name : answers.entryList({"*.json"})) {
        QFile file(answers.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            qFatal("unreadable fixture %s", qPrintable(name));
        const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
        collectStatuses(
            document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object()), objects);
    }
    QList<Status> statuses;
    for (const QJsonObject& object : std::as_const(objects)) {
        // A rejected object is skipped here, so the table only needs entries for statuses the
        // decoder accepts.
        try {
            statuses.append(Status::fromJson(object));
        } catch (const DecodingFailure&) {
        }
    }
    return statuses;
}

// Each mention prints as text=href, joined by spaces, the form the table's mentions column uses.
QString describe(const QList<StatusLinkMetaData>& mentions)
{
    QStringList parts;
    for (const StatusLinkMetaData& mention : mentions)
        parts.append(mention.text + u'=' + mention.href);
    return parts.join(u' ');
}

// The spans every fixture status parses into, by status id.
struct FixtureSpans {
    QString id;
    QString userInfo;
    QString content;
    QString reposts;
    QString mentions;
    QString source;
    // The content of the embedded repost status; "none" without one.
    QString embedded;
};

const QList<FixtureSpans>& documentedFixtureSpans()
{
    // A client given as plain text yields two Timestamp spans; a client given as a link yields a
    // SourceLink span with its text.
    const QString web = "Timestamp(via ) Timestamp(网页)";
    const QString tavlo = "Timestamp(via ) SourceLink(Tavlo)";
    const QString apiQuestion
        = "Content(有人用过 ) Link(https://example.org/fanfou-api) Content( 里的新接口吗？)";
    const QString sunset = "Content(今天的晚霞像一幅油画 #) Tag(晚霞) Content(#)";
    // Built once on first use and shared by the row list and the completeness check.
    static const QList<FixtureSpans> spans {
        {"Ff2kLp9WmQa", "UserInfo(Dave Chen)", apiQuestion, "", "", web, "none"},
        {"340002000", "UserInfo(Dave Chen)", apiQuestion, "", "", web, "none"},
        {"Mn4bVc8XzAq", "UserInfo(王兴)",
            "Content(@) Mentions(兰州拉面) Content( @) Mentions(さくら) Content( 周末一起去 #) "
            "Tag(798艺术区) "
            "Content(# 看展？详情 ) Link(http://fanfou.com/statuses/Ff2kLp9WmQa)",
            "", "兰州拉面=http://fanfou.com/lanzhou さくら=http://fanfou.com/sakura_k", web, "none"},
        {"6zJqkGsRbWw", "UserInfo(さくら)", sunset, "", "", web, "none"},
        {"Up1oAd2PhOt", "UserInfo(测试账号)", "Content(新拍的照片)", "", "", tavlo, "none"},
        {"Ph9oTo2PiCs", "UserInfo(さくら)", "Content(窗外下雪了 ❄️)", "", "", web, "none"},
        // The only level repeats the embedded status and gives way to it.
        {"Bp8wXn2VfRs", "UserInfo(王兴)", "Content(太美了)", "", "さくら=http://fanfou.com/sakura_k", web,
            sunset},
        // The embedded status is the middle level, so the last one stays.
        {"Kd3mPq7YtZe", "UserInfo(兰州拉面)", "Content(收藏了)",
            "[Mentions(王兴)@ Content( 太美了)@]@ "
            "[Mentions(さくら)@ Content( 今天的晚霞像一幅油画 #)@ Tag(晚霞)@ Content(#)@]@",
            "王兴=http://fanfou.com/wangxing さくら=http://fanfou.com/sakura_k", tavlo, "Content(太美了)"},
        {"Rr7nVb3XcUe", "UserInfo(王兴) Content( ) ReplyIcon",
            "Content(@) Mentions(Dave Chen) Content( 用过，分页参数要带 since_id，别忘了 & 转义 <b>)", "",
            "Dave Chen=http://fanfou.com/techdave", web, "none"},
        {"Tq1wEr2TyUi", "UserInfo(测试账号)", "Content(第一次用 #) Tag(Tavlo) Content(# 发消息)", "", "",
            tavlo, "none"},
        {"Pz5tGh1JkLm", "UserInfo(兰州拉面)", "Content(新年计划写好了，明天开始执行)", "", "", web, "none"},
        {"Nw0pOs7TeDa", "UserInfo(测试账号) Content( ) ReplyIcon",
            "Content(回复 @) Mentions(王兴) Content( 说得对)", "", "王兴=http://fanfou.com/wangxing", tavlo,
            "none"},
    };
    return spans;
}

} // namespace

// Lets FixtureSpans be a QTest data column and be fetched with QFETCH.
Q_DECLARE_METATYPE(FixtureSpans)

class TestStatusParser : public QObject {
    Q_OBJECT
private slots:
    // English texts and a zone eight hours ahead of UTC are set before any parse, so 08:00 UTC
    // appears as 16:00:00 in the date span.
    void initTestCase()
    {
        AppLocalizations::global().setLanguage(AppLanguage::English);
        useLocalTimeZone("Asia/Shanghai");
    }

    void parsesText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("classic");
        QTest::addColumn<QString>("userInfo");
        QTest::addColumn<QString>("content");
        QTest::addColumn<QString>("reposts");

        // Columns are the text, the classic flag and the expected forms of the author line, the
        // content and the repost levels.
        QTest::newRow("plain text") << "hello" << false << "UserInfo(Author)"
                                    << "Content(hello)"
                                    << "";
        QTest::newRow("tag and link")
            << "#<a href=\"/q/cat\">cat</a># <a href=\"https://example.org/x\">x</a>" << false
            << "UserInfo(Author)"
            << "Content(#) Tag(cat) Content(# ) Link(x)"
            << "";
        // Class "former" decides over a tag-search href: the anchor becomes a mention, not a tag.
        QTest::newRow("former with a tag link is a mention")
            << "<a href=\"/q/cat\" class=\"former\">cat</a>" << false << "UserInfo(Author)"
            << "Mentions(cat)"
            << "";
        // "@" before a mention with no repost marker stays inline in the content.
        QTest::newRow("mention without marker stays inline")
            << "@" + mention("A") + " hi" << false << "UserInfo(Author)"
            << "Content(@) Mentions(A) Content( hi)"
            << "";
        // With nothing before the marker the content is empty, and the author line gets a space
        // and a RepostIcon instead.
        QTest::newRow("marker alone marks the author line")
            << "转@" + mention("A") + " hi" << false << "UserInfo(Author) Content( ) RepostIcon"
            << ""
            << "[Mentions(A)@ Content( hi)@]@";
        // Each marker opens a level of smaller spans; the comment before the first keeps its text
        // and loses its trailing space ("c", not "c ").
        QTest::newRow("comment and two levels")
            << "c 转@" + mention("A") + " a 转@" + mention("B") + " b" << false << "UserInfo(Author)"
            << "Content(c)"
            << "[Mentions(A)@ Content( a)@]@ [Mentions(B)@ Content( b)@]@";
        // Level A has no words of its own before the next marker, so it shows a space and a
        // RepostIcon.
        QTest::newRow("level without comment gets the icon")
            << "c 转@" + mention("A") + "转@" + mention("B") + " b" << false << "UserInfo(Author)"
            << "Content(c)"
            << "[Mentions(A)@ Content( )@ RepostIcon@]@ [Mentions(B)@ Content( b)@]@";
        // The traditional form of the marker counts even with an ideographic space between it and
        // the "@".
        QTest::newRow("traditional marker with white space")
            << "c 轉 　@" + mention("A") + " a" << false << "UserInfo(Author)"
            << "Content(c)"
            << "[Mentions(A)@ Content( a)@]@";
        // After the opening quote marker, the closing quote stays as part of the level's text.
        QTest::newRow("quote marker") << "c「@" + mention("A") + " a」" << false << "UserInfo(Author)"
                                      << "Content(c)"
                                      << "[Mentions(A)@ Content( a」)@]@";
        QTest::newRow("RT marker") << "c RT@" + mention("A") + " a" << false << "UserInfo(Author)"
                                   << "Content(c)"
                                   << "[Mentions(A)@ Content( a)@]@";
        // A space between RT and "@" stops it being a marker, so everything stays inline.
        QTest::newRow("RT with a space is no marker")
            << "c RT @" + mention("A") + " a" << false << "UserInfo(Author)"
            << "Content(c RT @) Mentions(A) Content( a)"
            << "";
        // With classic true no levels are split off, and the marker stays in the content.
        QTest::newRow("classic mode keeps markers inline")
            << "c 转@" + mention("A") + " a" << true << "UserInfo(Author)"
            << "Content(c 转@) Mentions(A) Content( a)"
            << "";
        // Every pending-review mark is removed, not just the first.
        QTest::newRow("pending review marks are dropped")
            << "draft【审核中】【审核中】" << false << "UserInfo(Author)"
            << "Content(draft)"
            << "";
        // Tags never reach the text: "bold" becomes its own span, and the escaped "<i>" is shown
        // decoded as text.
        QTest::newRow("markup is never text") << "<b>bold</b> &lt;i&gt;" << false << "UserInfo(Author)"
                                              << "Content(bold) Content( <i>)"
                                              << "";

        // A tile lays out at most the bound's characters of a status's own
        // text and repost levels, then an ellipsis.
        const qsizetype bound = StatusParser::kMaxShownTextLength;
        // 35,000 copies of a ten-character phrase, less the last space, plus a period is 350,000
        // characters.
        const QString huge = QStringLiteral("long word ").repeated(35000).chopped(1) + u'.';
        QTest::newRow("350,000 characters") << huge << false << "UserInfo(Author)"
                                            << "Content(" + huge.first(bound) + "…)"
                                            << "";
        // Exactly the bound fits, so no ellipsis is added.
        QTest::newRow("just within") << QString(bound, u'x') << false << "UserInfo(Author)"
                                     << "Content(" + QString(bound, u'x') + ")"
                                     << "";
        // The bound counts across spans: bound - 1 x's leave room for one character of the link,
        // "l" then the ellipsis, and " tail" is dropped.
        QTest::newRow("spans after the cut are dropped")
            << QString(bound - 1, u'x') + "<a href=\"https://example.org/\">link</a> tail" << false
            << "UserInfo(Author)"
            << "Content(" + QString(bound - 1, u'x') + ") Link(l…)"
            << "";
        // Each emoji is two UTF-16 units after the one-unit "a"; a cut that would split a pair is
        // placed before the pair, so the expected text holds 999 emojis.
        QTest::newRow("never half a surrogate pair")
            << "a" + QStringLiteral("😀").repeated(bound) << false << "UserInfo(Author)"
            << "Content(a" + QStringLiteral("😀").repeated(999) + "…)"
            << "";
        // Levels draw from the same bound: bound - 3 c's, "A" and " l" add up to exactly the
        // bound. The space before the marker is trimmed away and not counted.
        QTest::newRow("repost levels share the bound")
            << QString(bound - 3, u'c') + " 转@" + mention("A") + " " + huge << false << "UserInfo(Author)"
            << "Content(" + QString(bound - 3, u'c') + ")"
            << "[Mentions(A)@ Content( l…)@]@";
        // When the comment alone uses up the bound, no repost level is produced.
        QTest::newRow("a cut comment drops the levels")
            << huge + " 转@" + mention("A") + " a" << false << "UserInfo(Author)"
            << "Content(" + huge.first(bound) + "…)"
            << "";
        QTest::newRow("classic mode is bounded too") << huge << true << "UserInfo(Author)"
                                                     << "Content(" + huge.first(bound) + "…)"
                                                     << "";
    }

    void parsesText()
    {
        QFETCH(QString, text);
        QFETCH(bool, classic);
        QFETCH(QString, userInfo);
        QFETCH(QString, content);
        QFETCH(QString, reposts);
        // Every row goes through the same statusJson default, so the author line starts with
        // UserInfo(Author).
        StatusParser parser(StatusListItem(Status::fromJson(statusJson("s1", text))));
        const StatusTextSpan& result = parser.parse(classic);
        QCOMPARE(describe(result.userInfoSpans), userInfo);
        QCOMPARE(describe(result.contentSpans), content);
        QCOMPARE(describe(result.repostSpans), reposts);
        // The status has no repost_status, so no embedded result is built.
        QVERIFY(!result.repostTextSpan);
        // Any cut must leave valid UTF-16, which the surrogate row depends on.
        QVERIFY(QStringView(plainTextOf(result.contentSpans)).isValidUtf16());
        // The status itself keeps its whole text.
        QCOMPARE(result.item.status().text, std::optional(text));
    }

    // Mentions are gathered from the content and the levels in text order; a former anchor with no
    // href gives an empty href.
    void collectsMentionsInTextOrder()
    {
        StatusParser parser(StatusListItem(Status::fromJson(
            statusJson("s1", "@" + mention("A") + " x 转@" + mention("B") + " <a class=\"former\">C</a>"))));
        const QList<StatusLinkMetaData> mentions = parser.parse(false).mentions;
        const QList<StatusLinkMetaData> expected {
            {"A", "http://fanfou.com/A"}, {"B", "http://fanfou.com/B"}, {"C", ""}};
        QCOMPARE(mentions, expected);
    }

    // A reply id and a location each add a space span and an icon, reply first. The author span
    // links to the user's id, not to its unique_id.
    void authorLineCarriesReplyAndLocation()
    {
        StatusParser parser(StatusListItem(Status::fromJson(
            statusJson("s1", "hi", {{"in_reply_to_status_id", "s0"}, {"location", "39.9,116.4"}}))));
        QCOMPARE(describe(parser.parse(false).userInfoSpans),
            "UserInfo(Author) Content( ) ReplyIcon Content( ) LocationIcon");
        // parse is called a second time here and returns the kept result.
        QCOMPARE(parser.parse(false).userInfoSpans.constFirst().href, "author");
    }

    // The last level is dropped when it repeats the embedded status's text, ignoring differences
    // in white space; different text keeps one level.
    void embeddedRepostReplacesTheSameLastLevel_data()
    {
        QTest::addColumn<QString>("embeddedText");
        QTest::addColumn<int>("levels");
        QTest::newRow("same text") << "original words #<a href=\"/q/t\">t</a>#" << 0;
        QTest::newRow("same text but white space") << "original  words#<a href=\"/q/t\">t</a>#" << 0;
        QTest::newRow("different text") << "other words" << 1;
    }

    void embeddedRepostReplacesTheSameLastLevel()
    {
        QFETCH(QString, embeddedText);
        QFETCH(int, levels);
        const QJsonObject embedded = statusJson("s0", embeddedText);
        // The extra constructor argument 3 appears as the content spans' fontSizeDelta, while the
        // embedded status's content has 1.
        StatusParser parser(StatusListItem(Status::fromJson(statusJson("s1",
                                "nice 「@" + mention("A") + " original words #<a href=\"/q/t\">t</a>#」」",
                                {{"repost_status", embedded}}))),
            3);
        const StatusTextSpan& result = parser.parse(false);
        QCOMPARE(result.repostSpans.size(), levels);
        QVERIFY(result.repostTextSpan);
        QCOMPARE(result.repostTextSpan->contentSpans.constFirst().fontSizeDelta, 1);
        QCOMPARE(result.contentSpans.constFirst().fontSizeDelta, 3);
    }

    // A plain-text source gives two Timestamp spans. A link source gives a SourceLink carrying its
    // href, without the target attribute.
    void clientLineAndTimes()
    {
        StatusParser web(StatusListItem(Status::fromJson(statusJson("s1", "x", {{"source", "网页"}}))));
        QCOMPARE(describe(web.parse(false).sourceSpans), "Timestamp(via ) Timestamp(网页)");
        StatusParser app(StatusListItem(Status::fromJson(statusJson(
            "s1", "x", {{"source", "<a href=\"https://example.org/app\" target=\"_blank\">App</a>"}}))));
        const StatusTextSpan& result = app.parse(false);
        QCOMPARE(describe(result.sourceSpans), "Timestamp(via ) SourceLink(App)");
        QCOMPARE(result.sourceSpans.at(1).href, "https://example.org/app");
        QCOMPARE(result.relativeTimeSpans.size(), 1);
        QVERIFY(!result.relativeTimeSpans.constFirst().text.isEmpty());
        QCOMPARE(result.dateTimeSpans.size(), 1);
        // One relative time and one absolute date are produced, the date in the zone set in
        // initTestCase.
        QCOMPARE(result.dateTimeSpans.constFirst().text, "2026/12/12 16:00:00");
    }

    // Everything that came as text or href is escaped; the service's own
    // markup never passes through.
    void markupEscapesTextAndLinks()
    {
        StatusParser parser(StatusListItem(Status::fromJson(statusJson("s1",
            "<a href=\"https://example.org/?a=1&amp;b=&quot;x&quot;\">&lt;script&gt;</a> 1 &lt; 2\n"
            "<img src=x onerror=alert(1)>next",
            {{"source", "<a href=\"https://example.org/\" onclick=\"x()\">A&amp;B</a>"}}))));
        const StatusTextSpan& result = parser.parse(false);
        // The href keeps its escaped quotes and ampersand, the link text stays escaped, the
        // newline becomes <br>, and the img element is gone entirely.
        QCOMPARE(result.contentMarkup(),
            "<a href=\"https://example.org/?a=1&amp;b=&quot;x&quot;\">&lt;script&gt;</a> 1 &lt; 2<br>next");
        // Only the source link's href is carried over; onclick is dropped and the entity is
        // escaped again.
        QCOMPARE(result.sourceMarkup(), "via <a href=\"https://example.org/\">A&amp;B</a>");
    }

    // After the first parse, calling parse again returns the same object even with a different
    // classic flag, so the kept result still has its one repost level.
    void resultIsKept()
    {
        StatusParser parser(
            StatusListItem(Status::fromJson(statusJson("s1", "c 转@" + mention("A") + " a"))));
        const StatusTextSpan* first = &parser.parse(false);
        QCOMPARE(&parser.parse(true), first);
        QCOMPARE(first->repostSpans.size(), 1);
    }

    // The embedded repost is bounded on its own, and a level repeating it
    // still gives way to it however long both are.
    void boundsAnEmbeddedRepost()
    {
        // Here huge keeps its trailing space, and the embedded status's text is the same 350,000
        // characters.
        const QString huge = QStringLiteral("long word ").repeated(35000);
        StatusParser parser(StatusListItem(Status::fromJson(statusJson(
            "s1", "nice 转@" + mention("A") + " " + huge, {{"repost_status", statusJson("s0", huge)}}))));
        const StatusTextSpan& result = parser.parse(false);
        // The level after the marker repeats the embedded text, so it gives way and only the
        // comment is left in the content.
        QCOMPARE(describe(result.contentSpans), "Content(nice)");
        QCOMPARE(result.repostSpans.size(), 0);
        QVERIFY(result.repostTextSpan);
        QCOMPARE(plainTextOf(result.repostTextSpan->contentSpans),
            huge.first(StatusParser::kMaxShownTextLength) + u'…');
        // Only the shown spans are cut; the embedded status keeps its full text.
        QCOMPARE(result.repostTextSpan->item.status().text, std::optional(huge));
    }

    // One row per table entry, named by its status id.
    void fixtureStatusParsesIntoItsSpans_data()
    {
        QTest::addColumn<FixtureSpans>("expected");
        for (const FixtureSpans& spans : documentedFixtureSpans())
            QTest::newRow(qPrintable(spans.id)) << spans;
    }

    // Every accepted fixture status with this id is parsed and must match the entry, since nested
    // copies share an id. The check at the end fails an entry that matches no status.
    void fixtureStatusParsesIntoItsSpans()
    {
        QFETCH(FixtureSpans, expected);
        int parsed = 0;
        for (const Status& status : fixtureStatuses()) {
            if (status.id != expected.id)
                continue;
            StatusParser parser((StatusListItem(status)));
            const StatusTextSpan& result = parser.parse(false);
            QCOMPARE(describe(result.userInfoSpans), expected.userInfo);
            QCOMPARE(describe(result.contentSpans), expected.content);
            QCOMPARE(describe(result.repostSpans), expected.reposts);
            QCOMPARE(describe(result.mentions), expected.mentions);
            QCOMPARE(describe(result.sourceSpans), expected.source);
            QCOMPARE(result.repostTextSpan ? describe(result.repostTextSpan->contentSpans) : "none",
                expected.embedded);
            QCOMPARE(result.relativeTimeSpans.size(), 1);
            QCOMPARE(result.dateTimeSpans.size(), 1);
            QVERIFY(!result.dateTimeSpans.constFirst().text.isEmpty());
            ++parsed;
        }
        QVERIFY2(parsed > 0, "no fixture status has this id");
    }

    // Over 40 accepted statuses against twelve table ids means ids repeat across files and
    // nesting; the lower bound also fails the test if the answers directory yields little or
    // nothing.
    void everyFixtureStatusIsDocumented()
    {
        QSet<QString> documented;
        for (const FixtureSpans& spans : documentedFixtureSpans())
            documented.insert(spans.id);
        const QList<Status> statuses = fixtureStatuses();
        QVERIFY(statuses.size() > 40);
        for (const Status& status : statuses)
            QVERIFY2(documented.contains(status.id), qPrintable(status.id));
    }
};

QTEST_GUILESS_MAIN(TestStatusParser)
#include "tst_status_parser.moc"
