/*
 * Unit-checks the widget's network client and its text helpers with no live service: OAuth header
 * signing and layout, nonce creation, status text cleaning, mapping decoded statuses to browse
 * entries with filters, and strict page decoding. The last test drives the whole fetch against a
 * local fake service, where the answer's status, body and delay vary, and counts both the statuses
 * returned and the requests the fake saw. The fixture helper builds one decoded status from a JSON
 * object through the same page decoder the client uses.
 */
#include "FanfouClient.h"
#include "StatusText.h"

#include "FakeService.h"
#include "KnownTokens.h"
#include "tests/common/AwaitTask.h"

#include "common/BuiltInKeys.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QMessageAuthenticationCode>
#include <QNetworkAccessManager>
#include <QTest>

using namespace tavlo;

namespace {

// Wraps one JSON object in brackets and decodes it as a page, so fixtures pass the same strict
// decoding as real answers; anything but exactly one decoded status stops the test run.
FanfouClient::APIStatus apiStatus(const QByteArray& json)
{
    const auto page = FanfouClient::APIStatus::decodePage("[" + json + "]");
    if (!page || page->size() != 1)
        qFatal("bad fixture");
    return page->first();
}

} // namespace

class TestWidgetClient : public QObject {
    Q_OBJECT

private slots:
    // The signature recomputed here from the base string written out by hand.
    void signsAKnownRequest()
    {
        // The third argument sets the scheme used in the signature base string: the URL is https,
        // yet the expected base string below starts with http.
        const QString header = FanfouClient::oauthAuthorizationHeader(
            QUrl(QStringLiteral("https://api.example.com/statuses/public_timeline.json")),
            QStringLiteral("GET"), QStringLiteral("http"), {{"mode", "lite"}, {"count", "20"}},
            QStringLiteral("ck"), QStringLiteral("cs"), QStringLiteral("tk"), QStringLiteral("ts!"),
            QStringLiteral("123"), QStringLiteral("1700000000"));
        // Parameters in the base string are sorted by name, so count and mode come before the
        // oauth_ ones; the whole list is percent-encoded once more as a single value, turning each
        // = into %3D and each & into %26.
        const QByteArray base = "GET&http%3A%2F%2Fapi.example.com%2Fstatuses%2Fpublic_timeline.json&"
                                "count%3D20%26mode%3Dlite%26oauth_consumer_key%3Dck%26oauth_nonce%3D123%26"
                                "oauth_signature_method%3DHMAC-SHA1%26oauth_timestamp%3D1700000000%26"
                                "oauth_token%3Dtk%26oauth_version%3D1.0";
        // The signing key is the consumer secret and the percent-encoded token secret joined by &,
        // so "ts!" becomes "ts%21".
        const QByteArray signature
            = QMessageAuthenticationCode::hash(base, "cs&ts%21", QCryptographicHash::Sha1).toBase64();
        // The Base64 signature is percent-encoded before it goes in the header, since Base64 may
        // contain + / and =.
        const QString expected
            = QStringLiteral(
                "OAuth oauth_consumer_key=\"ck\", oauth_nonce=\"123\", oauth_signature=\"%1\", "
                "oauth_signature_method=\"HMAC-SHA1\", oauth_timestamp=\"1700000000\", oauth_token=\"tk\", "
                "oauth_version=\"1.0\"")
                  .arg(QString::fromLatin1(QUrl::toPercentEncoding(QString::fromLatin1(signature))));
        QCOMPARE(header, expected);
    }

    void headerLayout_data()
    {
        QTest::addColumn<QString>("consumerKey");
        QTest::addColumn<QString>("queryName");
        QTest::addColumn<QString>("contains");
        QTest::addColumn<QString>("lacks");
        // Each of the five characters !*'() is percent-encoded in a header value; the raw "a!"
        // must not appear.
        QTest::newRow("strict encoding in the header") << "a!*'()"
                                                       << "q"
                                                       << "oauth_consumer_key=\"a%21%2A%27%28%29\""
                                                       << "a!";
        // A query parameter named oauth_nonce is dropped in favour of the OAuth value "n", so
        // "evil" never reaches the header.
        QTest::newRow("the OAuth value wins") << "ck"
                                              << "oauth_nonce"
                                              << "oauth_nonce=\"n\""
                                              << "evil";
        // Query parameters count in the signature only; the header holds just the seven OAuth
        // fields.
        QTest::newRow("query parameters stay out") << "ck"
                                                   << "q"
                                                   << "oauth_version=\"1.0\""
                                                   << "q=";
    }

    void headerLayout()
    {
        QFETCH(QString, consumerKey);
        QFETCH(QString, queryName);
        QFETCH(QString, contains);
        QFETCH(QString, lacks);
        const QString header = FanfouClient::oauthAuthorizationHeader(QUrl("http://h/p"), "GET", "http",
            {{queryName, "evil"}}, consumerKey, "cs", "tk", "ts", "n", "1");
        QVERIFY2(header.contains(contains), qPrintable(header));
        QVERIFY2(!header.contains(lacks), qPrintable(header));
        // Seven OAuth fields give six separating commas, so any query parameter leaking into the
        // header would raise this count.
        QCOMPARE(header.count(u','), 6);
        // The same signature as with no query parameter named like an OAuth one.
        if (queryName == u"oauth_nonce") {
            const QString plain = FanfouClient::oauthAuthorizationHeader(
                QUrl("http://h/p"), "GET", "http", {}, consumerKey, "cs", "tk", "ts", "n", "1");
            QCOMPARE(header, plain);
        }
    }

    void noncesDifferWithinAMillisecond()
    {
        // The nonce starts with the given time, yet two nonces made for the same millisecond still
        // differ.
        QVERIFY(FanfouClient::makeNonce(1000).startsWith(u"1000"));
        QVERIFY(FanfouClient::makeNonce(1000) != FanfouClient::makeNonce(1000));
    }

    void cleansText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("clean");
        // Entities are decoded once only: "&amp;lt;" becomes "&lt;", not "<".
        QTest::newRow("one decoding pass") << "&amp;lt;"
                                           << "&lt;";
        // Tags written as entities are decoded first and then stripped like real tags.
        QTest::newRow("encoded tags stripped") << "&lt;b&gt;bold&lt;/b&gt;"
                                               << "bold";
        QTest::newRow("bare less-than") << "a < b"
                                        << "a < b";
        QTest::newRow("unknown entity") << "&foo;"
                                        << "&foo;";
        // A hexadecimal reference above the basic plane decodes to the full character; references
        // to a lone surrogate or past the last code point are left as written.
        QTest::newRow("astral reference") << "&#x1F600;" << QString::fromUcs4(U"\U0001F600", 1);
        QTest::newRow("surrogate stays") << "&#xD800;"
                                         << "&#xD800;";
        QTest::newRow("beyond unicode stays") << "&#1114112;"
                                              << "&#1114112;";
        // Link markup is stripped down to its text, and the trailing space is trimmed.
        QTest::newRow("link") << "<a href=\"x\">@名</a> hi "
                              << "@名 hi";
        QTest::newRow("review markers") << "hi【审核中】【审核中】"
                                        << "hi";
        // Repeated markers are all removed, even when nothing else is left.
        QTest::newRow("markers only") << "【审核中】【审核中】"
                                      << "";
        // An opening bracket with no closing one is not treated as a tag.
        QTest::newRow("unclosed tag") << "<b oops"
                                      << "<b oops";
    }

    void cleansText()
    {
        QFETCH(QString, text);
        QFETCH(QString, clean);
        QCOMPARE(statusText::cleanStatusText(text), clean);
    }

    void mapsStatuses_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("applyFilters");
        QTest::addColumn<QString>("expected"); // id|photo|createdAt, or "" when dropped
        const auto f = true;
        QTest::newRow("plain") << QByteArray(
            "{\"id\":\"s1\",\"text\":\"hi\",\"created_at\":\"Sun Mar 29 02:30:00 +0000 2026\", "
            "\"user\":{\"id\":\"u1\",\"name\":\"N\"}}")
                               << f << "s1||1774751400000";
        // The offset in the date text is applied: 10:30 at +0800 is the same instant as 02:30 at
        // +0000, so both rows expect the same milliseconds.
        QTest::newRow("zone from the text")
            << QByteArray("{\"id\":\"s1\",\"text\":\"hi\",\"created_at\":\"Sun Mar 29 10:30:00 +0800 2026\"}")
            << f << "s1||1774751400000";
        // A date that does not parse maps to 0 instead of dropping the status.
        QTest::newRow("unparsable date")
            << QByteArray("{\"id\":\"s1\",\"text\":\"hi\",\"created_at\":\"yesterday\"}") << f << "s1||0";
        QTest::newRow("repost photo") << QByteArray(
            "{\"id\":\"s1\",\"text\":\"hi\",\"repost_status\":{\"photo\":{\"largeurl\":\"L\"}}}")
                                      << f << "s1|L|0";
        // The status's own photo object wins even when it has no URLs, so the repost's photo is
        // not used and the photo comes out empty.
        QTest::newRow("photo without urls") << QByteArray(
            "{\"id\":\"s1\",\"text\":\"hi\",\"photo\":{},\"repost_status\":{\"photo\":{\"largeurl\":\"L\"}}}")
                                            << f << "s1||0";
        // With both URLs present the thumbnail is chosen over the large one.
        QTest::newRow("thumb before large")
            << QByteArray("{\"id\":\"s1\",\"text\":\"hi\",\"photo\":{\"largeurl\":\"L\",\"thumburl\":\"T\"}}")
            << f << "s1|T|0";
        QTest::newRow("no text") << QByteArray("{\"id\":\"s1\"}") << f << "";
        QTest::newRow("filtered status") << QByteArray("{\"id\":\"bad\",\"text\":\"hi\"}") << f << "";
        QTest::newRow("filtered repost user")
            << QByteArray("{\"id\":\"s1\",\"text\":\"hi\",\"repost_user_id\":\"troll\"}") << f << "";
        QTest::newRow("keyword") << QByteArray("{\"id\":\"s1\",\"text\":\"spam here\"}") << f << "";
        QTest::newRow("unfiltered source")
            << QByteArray("{\"id\":\"bad\",\"text\":\"spam\"}") << false << "bad||0";
    }

    void mapsStatuses()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, applyFilters);
        QFETCH(QString, expected);
        // The three lists filter by status id, by user id and by keyword pattern; "spa+m" matches
        // "spam here", while the empty pattern drops nothing, as the "hi" rows show.
        const CatalogFilters filters {{"bad"}, {"troll"}, {"", "spa+m"}};
        const std::optional<BrowseStatus> status
            = FanfouClient::mapStatus(apiStatus(json), applyFilters, filters);
        QCOMPARE(status
                ? QStringLiteral("%1|%2|%3").arg(status->id, status->photo).arg(qint64(status->createdAt))
                : QString(),
            expected);
    }

    // A keyword list that does not compile filters nothing; ids still do.
    void badKeywordPatternFiltersNothing()
    {
        const CatalogFilters filters {{"bad"}, {}, {"a(b", ""}};
        // An invalid pattern turns keyword filtering off for the whole list, so "a(b" passes,
        // while the id filter still drops "bad".
        QVERIFY(FanfouClient::mapStatus(apiStatus("{\"id\":\"s1\",\"text\":\"a(b\"}"), true, filters));
        QVERIFY(!FanfouClient::mapStatus(apiStatus("{\"id\":\"bad\",\"text\":\"x\"}"), true, filters));
    }

    void decodingIsStrict_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("decodes");
        QTest::newRow("empty array") << QByteArray("[]") << true;
        // Null fields are accepted, but a field of the wrong type rejects the whole page, as does
        // a top-level object.
        QTest::newRow("nulls") << QByteArray("[{\"id\":null,\"photo\":null}]") << true;
        QTest::newRow("numeric id") << QByteArray("[{\"id\":1}]") << false;
        QTest::newRow("user as text") << QByteArray("[{\"user\":\"x\"}]") << false;
        QTest::newRow("photo url as number") << QByteArray("[{\"photo\":{\"imageurl\":1}}]") << false;
        QTest::newRow("object") << QByteArray("{}") << false;
    }

    void decodingIsStrict()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, decodes);
        QCOMPARE(FanfouClient::APIStatus::decodePage(body).has_value(), decodes);
    }

    void againstTheFake_data()
    {
        QTest::addColumn<QString>("account");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("delay");
        QTest::addColumn<int>("requests");
        QTest::addColumn<int>("statuses"); // -1: nothing
        // requests counts calls the fake received; statuses is the number mapped, or -1 when the
        // fetch yields nothing.
        QTest::newRow("empty page") << "42" << 200 << QByteArray("[]") << 0 << 1 << 0;
        QTest::newRow("one status") << "42" << 200 << QByteArray("[{\"id\":\"s\",\"text\":\"t\"}]") << 0 << 1
                                    << 1;
        QTest::newRow("server error") << "42" << 500 << QByteArray("[]") << 0 << 1 << -1;
        // The fake answers after 2000 ms, past the 200 ms timeout set below, so the fetch fails
        // although the one request was sent.
        QTest::newRow("time-out") << "42" << 200 << QByteArray("[]") << 2000 << 1 << -1;
        // Account "7" has no tokens in the known set, so the fetch fails before any request is
        // sent.
        QTest::newRow("no tokens") << "7" << 200 << QByteArray("[]") << 0 << 0 << -1;
    }

    void againstTheFake()
    {
        QFETCH(QString, account);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(int, delay);
        QFETCH(int, requests);
        QFETCH(int, statuses);
        fake::FakeService service;
        QVERIFY(service.listen());
        service.setAnswer("GET", "/search/public_timeline.json",
            fake::FakeAnswer::text(status, body, "application/json")
                .withDelay(std::chrono::milliseconds(delay)));
        QNetworkAccessManager network;
        FanfouClient client(network, &knownTokens, service.baseUrl());
        client.setTimeout(200);
        const auto result = awaitTask(
            client.fetchStatuses({account, WidgetSourceKind::Search, QStringLiteral("咖啡 & tea")}, {}));
        QCOMPARE(result ? int(result->size()) : -1, statuses);
        const QList<fake::FakeRequest> sent = service.requestsTo("/search/public_timeline.json");
        QCOMPARE(int(sent.size()), requests);
    }
};

QTEST_GUILESS_MAIN(TestWidgetClient)
#include "tst_widget_client.moc"
