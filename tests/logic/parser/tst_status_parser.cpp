#include "logic/parser/StatusParser.h"
#include "shell/l10n/AppLocalizations.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaEnum>
#include <QTest>

using namespace tavlo;

namespace {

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

QString mention(const QString& name)
{
    return QStringLiteral("<a href=\"http://fanfou.com/%1\" class=\"former\">%1</a>").arg(name);
}

// "Role(text)" per span, "[...]" around a group's children, "@" for a
// one-point smaller span; spans separated by spaces.
QString describe(const QList<StatusSpan>& spans)
{
    const QMetaEnum roles = QMetaEnum::fromType<StatusSpan::Role>();
    QStringList parts;
    for (const StatusSpan& span : spans) {
        QString part = QString::fromLatin1(roles.valueToKey(int(span.role)));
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

QList<QJsonObject> fixtureStatuses()
{
    QList<QJsonObject> statuses;
    const QDir answers(QStringLiteral(TAVLO_ANSWERS_DIR));
    for (const QString& name : answers.entryList({"*.json"})) {
        QFile file(answers.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            qFatal("unreadable fixture %s", qPrintable(name));
        const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
        for (const QJsonValue value : document.array()) {
            if (value.toObject().contains("rawid"))
                statuses.append(value.toObject());
        }
    }
    return statuses;
}

} // namespace

class TestStatusParser : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { AppLocalizations::global().setLanguage(AppLanguage::English); }

    void parsesText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("classic");
        QTest::addColumn<QString>("userInfo");
        QTest::addColumn<QString>("content");
        QTest::addColumn<QString>("reposts");

        QTest::newRow("plain text") << "hello" << false << "UserInfo(Author)"
                                    << "Content(hello)"
                                    << "";
        QTest::newRow("tag and link")
            << "#<a href=\"/q/cat\">cat</a># <a href=\"https://example.org/x\">x</a>" << false
            << "UserInfo(Author)"
            << "Content(#) Tag(cat) Content(# ) Link(x)"
            << "";
        QTest::newRow("former with a tag link is a mention")
            << "<a href=\"/q/cat\" class=\"former\">cat</a>" << false << "UserInfo(Author)"
            << "Mentions(cat)"
            << "";
        QTest::newRow("mention without marker stays inline")
            << "@" + mention("A") + " hi" << false << "UserInfo(Author)"
            << "Content(@) Mentions(A) Content( hi)"
            << "";
        QTest::newRow("marker alone marks the author line")
            << "转@" + mention("A") + " hi" << false << "UserInfo(Author) Content( ) RepostIcon"
            << ""
            << "[Mentions(A)@ Content( hi)@]@";
        QTest::newRow("comment and two levels")
            << "c 转@" + mention("A") + " a 转@" + mention("B") + " b" << false << "UserInfo(Author)"
            << "Content(c)"
            << "[Mentions(A)@ Content( a)@]@ [Mentions(B)@ Content( b)@]@";
        QTest::newRow("level without comment gets the icon")
            << "c 转@" + mention("A") + "转@" + mention("B") + " b" << false << "UserInfo(Author)"
            << "Content(c)"
            << "[Mentions(A)@ Content( )@ RepostIcon@]@ [Mentions(B)@ Content( b)@]@";
        QTest::newRow("traditional marker with white space")
            << "c 轉 　@" + mention("A") + " a" << false << "UserInfo(Author)"
            << "Content(c)"
            << "[Mentions(A)@ Content( a)@]@";
        QTest::newRow("quote marker") << "c「@" + mention("A") + " a」" << false << "UserInfo(Author)"
                                      << "Content(c)"
                                      << "[Mentions(A)@ Content( a」)@]@";
        QTest::newRow("RT marker") << "c RT@" + mention("A") + " a" << false << "UserInfo(Author)"
                                   << "Content(c)"
                                   << "[Mentions(A)@ Content( a)@]@";
        QTest::newRow("RT with a space is no marker")
            << "c RT @" + mention("A") + " a" << false << "UserInfo(Author)"
            << "Content(c RT @) Mentions(A) Content( a)"
            << "";
        QTest::newRow("classic mode keeps markers inline")
            << "c 转@" + mention("A") + " a" << true << "UserInfo(Author)"
            << "Content(c 转@) Mentions(A) Content( a)"
            << "";
        QTest::newRow("pending review marks are dropped")
            << "draft【审核中】【审核中】" << false << "UserInfo(Author)"
            << "Content(draft)"
            << "";
        QTest::newRow("markup is never text") << "<b>bold</b> &lt;i&gt;" << false << "UserInfo(Author)"
                                              << "Content(bold) Content( <i>)"
                                              << "";
    }

    void parsesText()
    {
        QFETCH(QString, text);
        QFETCH(bool, classic);
        QFETCH(QString, userInfo);
        QFETCH(QString, content);
        QFETCH(QString, reposts);
        StatusParser parser(StatusListItem(Status::fromJson(statusJson("s1", text))));
        const StatusTextSpan& result = parser.parse(classic);
        QCOMPARE(describe(result.userInfoSpans), userInfo);
        QCOMPARE(describe(result.contentSpans), content);
        QCOMPARE(describe(result.repostSpans), reposts);
        QVERIFY(!result.repostTextSpan);
    }

    void collectsMentionsInTextOrder()
    {
        StatusParser parser(StatusListItem(Status::fromJson(
            statusJson("s1", "@" + mention("A") + " x 转@" + mention("B") + " <a class=\"former\">C</a>"))));
        const QList<StatusLinkMetaData> mentions = parser.parse(false).mentions;
        const QList<StatusLinkMetaData> expected {
            {"A", "http://fanfou.com/A"}, {"B", "http://fanfou.com/B"}, {"C", ""}};
        QCOMPARE(mentions, expected);
    }

    void authorLineCarriesReplyAndLocation()
    {
        StatusParser parser(StatusListItem(Status::fromJson(
            statusJson("s1", "hi", {{"in_reply_to_status_id", "s0"}, {"location", "39.9,116.4"}}))));
        QCOMPARE(describe(parser.parse(false).userInfoSpans),
            "UserInfo(Author) Content( ) ReplyIcon Content( ) LocationIcon");
        QCOMPARE(parser.parse(false).userInfoSpans.constFirst().href, "author");
    }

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
        QVERIFY(result.dateTimeSpans.constFirst().text.startsWith("2026/12/12"));
    }

    void resultIsKept()
    {
        StatusParser parser(
            StatusListItem(Status::fromJson(statusJson("s1", "c 转@" + mention("A") + " a"))));
        const StatusTextSpan* first = &parser.parse(false);
        QCOMPARE(&parser.parse(true), first);
        QCOMPARE(first->repostSpans.size(), 1);
    }

    void everyFixtureStatusParses()
    {
        const QList<QJsonObject> statuses = fixtureStatuses();
        QVERIFY(statuses.size() > 10);
        for (const QJsonObject& json : statuses) {
            const StatusListItem item(Status::fromJson(json));
            StatusParser parser(item);
            const StatusTextSpan& result = parser.parse(false);
            const QString text = plainTextOf(result.contentSpans) + plainTextOf(result.repostSpans);
            QVERIFY2(
                !text.contains(u'<') || json.value("text").toString().contains("&lt;"), qPrintable(text));
            QCOMPARE(result.userInfoSpans.constFirst().text, item.status().user.screenName);
            QCOMPARE(bool(result.repostTextSpan), bool(item.repostItem()));
            QVERIFY(!result.contentSpans.isEmpty() || !result.repostSpans.isEmpty() || text.isEmpty());
        }
    }

    void fixtureRepostChainIsSplit()
    {
        for (const QJsonObject& json : fixtureStatuses()) {
            if (json.value("id") != "Kd3mPq7YtZe")
                continue;
            StatusParser parser(StatusListItem(Status::fromJson(json)));
            const StatusTextSpan& result = parser.parse(false);
            QCOMPARE(describe(result.contentSpans), "Content(收藏了)");
            QCOMPARE(describe(result.repostSpans),
                "[Mentions(王兴)@ Content( 太美了)@]@ [Mentions(さくら)@ Content( 今天的晚霞像一幅油画 #)@ "
                "Tag(晚霞)@ "
                "Content(#)@]@");
            QCOMPARE(describe(result.repostTextSpan->contentSpans), "Content(太美了)");
            return;
        }
        QFAIL("the fixture with a repost chain is missing");
    }
};

QTEST_GUILESS_MAIN(TestStatusParser)
#include "tst_status_parser.moc"
