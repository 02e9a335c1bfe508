/*
 * Tests OAuth 1.0 HMAC-SHA1 signing: the signature base string, the signing key, the Authorization
 * header built by AuthorizationHeaderBuilder, and Credentials conversions. The header helper
 * configures the builder with fixed client credentials and an optional token. Tests parse the
 * result back with headerEntries to check entry order and the values as written. One test hands
 * the whole header to fake::SignatureCheck, which verifies it from the raw request. Error paths
 * are checked by exception type and exact message.
 */
#include "data/auth/AuthorizationHeaderBuilder.h"
#include "data/auth/OAuthSignature.h"

#include "SignatureCheck.h"

#include <QRegularExpression>
#include <QTest>

#include <stdexcept>

using namespace tavlo;

namespace {

using TextMap = QMap<QString, QString>;

const ClientCredentials kClient {QStringLiteral("consumer-key"), QStringLiteral("consumer secret")};
const Credentials kToken {QStringLiteral("access-token"), QStringLiteral("access/secret")};

// The entries of a header value, in order, values as written (still encoded).
QList<QPair<QString, QString>> headerEntries(const QString& header)
{
    QList<QPair<QString, QString>> entries;
    // The first entry follows "OAuth " and every later one follows ", "; group 1 is the name up to
    // '=' and group 2 the quoted value, left percent-encoded.
    static const QRegularExpression entry(QStringLiteral("(?:^OAuth |, )([^=]+)=\"([^\"]*)\""));
    for (auto it = entry.globalMatch(header); it.hasNext();) {
        const auto match = it.next();
        entries.append({match.captured(1), match.captured(2)});
    }
    return entries;
}

QStringList names(const QList<QPair<QString, QString>>& entries)
{
    QStringList result;
    for (const auto& entry : entries)
        result.append(entry.first);
    return result;
}

// When no clock is passed, clock is default-constructed and handed to the builder as it is.
AuthorizationHeader header(std::optional<Credentials> credentials, const QString& method, const QString& url,
    OrderedParameters parameters, MillisecondClock clock = {})
{
    return AuthorizationHeaderBuilder()
        .setSignatureMethod(SignatureMethods::hmacSha1())
        .setClientCredentials(kClient)
        .setCredentials(std::move(credentials))
        .setMethod(method)
        .setUrl(url)
        .setAdditionalParameters(std::move(parameters))
        .setClock(std::move(clock))
        .build();
}

} // namespace

class OAuthSignerTest : public QObject {
    Q_OBJECT

private slots:
    // RFC 5849, section 1.2: the photos.example.net request.
    void publishedSignatureExample()
    {
        const OrderedParameters params {
            {"oauth_consumer_key", "dpx95u4j0o4d8s18"},
            {"oauth_token", "nnpp935s01sl7vtp"},
            {"oauth_signature_method", "HMAC-SHA1"},
            {"oauth_timestamp", "137131202"},
            {"oauth_nonce", "chapoH"},
        };
        const QString url
            = QStringLiteral("http://photos.example.net/photos?file=vacation.jpg&size=original");
        // Lowercase "get" appears as "GET", the query moves out of the base URI, and its two
        // parameters are merged with params and sorted by name, so file comes first and size last.
        QCOMPARE(signatureBaseString("get", url, params),
            QStringLiteral("GET&http%3A%2F%2Fphotos.example.net%2Fphotos&file%3Dvacation.jpg%26"
                           "oauth_consumer_key%3Ddpx95u4j0o4d8s18%26oauth_nonce%3DchapoH%26"
                           "oauth_signature_method%3DHMAC-SHA1%26oauth_timestamp%3D137131202%26"
                           "oauth_token%3Dnnpp935s01sl7vtp%26size%3Doriginal"));
        const ClientCredentials client {"dpx95u4j0o4d8s18", "kd24iq12o263ja94"};
        const Credentials token {"nnpp935s01sl7vtp", "pfsferu6ol9j7j98"};
        QCOMPARE(oauthSignature(SignatureMethods::hmacSha1(), client, token, "GET", url, params),
            QStringLiteral("MdpQcU8iPSUjWoN/UDMsK2sui9I="));
    }

    void baseStringOfServiceRequest()
    {
        const QString base = signatureBaseString(
            "GET", "http://api.fanfou.com/statuses/home_timeline.json?count=60", {{"oauth_version", "1.0"}});
        // The base URI ends at the path; count=60 from the query shows up only as an encoded
        // parameter.
        QVERIFY(base.startsWith("GET&http%3A%2F%2Fapi.fanfou.com%2Fstatuses%2Fhome_timeline.json&"));
        QVERIFY(!base.contains('?'));
        QVERIFY(base.contains("count%3D60"));
    }

    void baseStringPortAndEmptyParameters()
    {
        // The default port 80 is dropped for http, while 8443 is kept for https, with its colon
        // written as %3A.
        QVERIFY(
            signatureBaseString("GET", "http://h:80/p", {{"a", "b"}}).startsWith("GET&http%3A%2F%2Fh%2Fp&"));
        QVERIFY(signatureBaseString("GET", "https://h:8443/p", {{"a", "b"}})
                    .startsWith("GET&https%3A%2F%2Fh%3A8443%2Fp&"));
        try {
            // An empty parameter map throws invalid_argument even though the URL has no query to
            // supply parameters.
            signatureBaseString("GET", "http://h/p", {});
            QFAIL("an empty parameter map must fail");
        } catch (const std::invalid_argument& error) {
            QCOMPARE(QString::fromUtf8(error.what()), QStringLiteral("params is empty."));
        }
    }

    void signingKey_data()
    {
        QTest::addColumn<bool>("withCredentials");
        QTest::addColumn<QString>("key");
        // The key is the encoded consumer secret, '&', then the encoded token secret. Without a
        // token the trailing '&' stays; the space becomes %20 and '/' becomes %2F.
        QTest::newRow("without credentials") << false << "consumer%20secret&";
        QTest::newRow("with credentials") << true << "consumer%20secret&access%2Fsecret";
    }

    void signingKey()
    {
        QFETCH(bool, withCredentials);
        QFETCH(QString, key);
        // std::optional(kToken) deduces std::optional<Credentials>, so both branches of the
        // conditional have the same type.
        QCOMPARE(tavlo::signingKey(kClient, withCredentials ? std::optional(kToken) : std::nullopt), key);
    }

    void headerLayout_data()
    {
        QTest::addColumn<bool>("withCredentials");
        QTest::addColumn<OrderedParameters>("parameters");
        QTest::addColumn<QStringList>("order");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("writtenValue");
        // The five entries the builder writes first, in this order, before any additional
        // parameter.
        const QStringList head {"oauth_nonce", "oauth_signature_method", "oauth_timestamp",
            "oauth_consumer_key", "oauth_version"};
        // Additional parameters follow the head in insertion order, and oauth_signature comes
        // last.
        QTest::newRow("query order, no credentials")
            << false << OrderedParameters {{"count", "60"}, {"format", "html"}}
            << head + QStringList {"count", "format", "oauth_signature"} << "count"
            << "60";
        // With credentials, oauth_token is inserted right after oauth_version, ahead of the
        // additional parameters.
        QTest::newRow("oauth_token after oauth_version")
            << true << OrderedParameters {{"count", "60"}, {"format", "html"}}
            << head + QStringList {"oauth_token", "count", "format", "oauth_signature"} << "oauth_token"
            << "access-token";
        // In the header the value is percent-encoded but '!' stays as written, unlike in the base
        // string.
        QTest::newRow("component encoding in the header")
            << false << OrderedParameters {{"q", "a b!"}} << head + QStringList {"q", "oauth_signature"}
            << "q"
            << "a%20b!";
        // Parameter names are written into the header without encoding, so "a b" keeps its space.
        QTest::newRow("key written unencoded") << false << OrderedParameters {{"a b", "1"}}
                                               << head + QStringList {"a b", "oauth_signature"} << "a b"
                                               << "1";
        // A given oauth_version replaces the default value in its head position instead of being
        // added again.
        QTest::newRow("existing key keeps its place")
            << false << OrderedParameters {{"oauth_version", "2.0"}} << head + QStringList {"oauth_signature"}
            << "oauth_version"
            << "2.0";
        // A given oauth_signature is written in place of a computed one and keeps its position
        // before x instead of moving to the end.
        QTest::newRow("given signature is used")
            << false << OrderedParameters {{"oauth_signature", "given"}, {"x", "y"}}
            << head + QStringList {"oauth_signature", "x"} << "oauth_signature"
            << "given";
    }

    void headerLayout()
    {
        QFETCH(bool, withCredentials);
        QFETCH(OrderedParameters, parameters);
        QFETCH(QStringList, order);
        QFETCH(QString, name);
        QFETCH(QString, writtenValue);
        const QString value = header(withCredentials ? std::optional(kToken) : std::nullopt, "GET",
            "http://api.fanfou.com/statuses/home_timeline.json", parameters)
                                  .toString();
        QVERIFY(value.startsWith("OAuth "));
        const auto entries = headerEntries(value);
        QCOMPARE(names(entries), order);
        // Only the value of the named entry is compared; the order check above covers the rest.
        for (const auto& entry : entries) {
            if (entry.first == name)
                QCOMPARE(entry.second, writtenValue);
        }
    }

    void parameterEncodingInSignature()
    {
        const QString base = signatureBaseString("GET", "http://h/p", {{"q", "a b!"}});
        // The value is encoded twice: as a parameter "a b!" becomes a%20b%21, and encoding the
        // whole pair turns each '%' into %25.
        QVERIFY(base.endsWith("q%3Da%2520b%2521"));
    }

    void wholeHeaderCheckedIndependently_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("query");
        QTest::addColumn<bool>("withCredentials");
        QTest::newRow("GET with query and token") << "GET"
                                                  << "count=60&format=html&q=%E9%A5%AD%20a%2Bb!" << true;
        QTest::newRow("POST without token") << "POST"
                                            << "" << false;
    }

    void wholeHeaderCheckedIndependently()
    {
        QFETCH(QString, method);
        QFETCH(QString, query);
        QFETCH(bool, withCredentials);
        // The query is appended only when present, so the POST row signs the bare path.
        const QString signedUrl
            = "http://127.0.0.1:8080/statuses/update.json" + (query.isEmpty() ? "" : "?" + query);
        OrderedParameters parameters;
        // The query is decoded into parameters the way a server would read it, so the signed
        // parameters match what the check rebuilds; section('=', 1) keeps everything after the
        // first '='.
        for (const QString& pair : query.split('&', Qt::SkipEmptyParts))
            parameters.set(QUrl::fromPercentEncoding(pair.section('=', 0, 0).toUtf8()),
                QUrl::fromPercentEncoding(pair.section('=', 1).toUtf8()));

        fake::FakeRequest request;
        request.method = method.toUtf8();
        request.path = "/statuses/update.json";
        request.rawQuery = query.toUtf8();
        const QString authorization
            = header(withCredentials ? std::optional(kToken) : std::nullopt, method, signedUrl, parameters)
                  .toString();
        // The host header carries the host and port that signedUrl uses.
        request.headers = {{"host", "127.0.0.1:8080"}, {"authorization", authorization.toUtf8()}};
        // The check knows the client key and secret and one token pair; an empty string from
        // problemWith means the request was accepted.
        const fake::SignatureCheck check(
            kClient.consumerKey, kClient.consumerSecret, {{kToken.token, kToken.tokenSecret}});
        QCOMPARE(check.problemWith(request), QString());
    }

    void freshNonceAndTimestampPerCall()
    {
        // Milliseconds since the epoch.
        qint64 now = 1'700'000'000'123;
        // The lambda captures now by reference, so changing now later changes what the
        // already-built header reports. This shows that the clock is read on each toString call,
        // not at build.
        const AuthorizationHeader fixed = header(kToken, "GET", "http://h/p", {}, [&now] { return now; });
        const auto first = headerEntries(fixed.toString());
        const auto second = headerEntries(fixed.toString());
        // Entry 2 is oauth_timestamp in the head order: 1700000000123 ms truncates to 1700000000
        // seconds, and a second call in the same second gives the same value.
        QCOMPARE(first.at(2).second, QStringLiteral("1700000000"));
        QCOMPARE(second.at(2).second, first.at(2).second);
        // Entry 0 is oauth_nonce: it starts with the millisecond time, is all digits, and differs
        // between two calls at the same instant.
        QVERIFY(first.at(0).second.startsWith("1700000000123"));
        QVERIFY(first.at(0).second != second.at(0).second);
        QVERIFY(QRegularExpression("^[0-9]+$").match(first.at(0).second).hasMatch());
        // Adding 1000 ms moves the timestamp to 1700000001 without rebuilding the header.
        now += 1000;
        QCOMPARE(headerEntries(fixed.toString()).at(2).second, QStringLiteral("1700000001"));
    }

    void builderRequiresFields_data()
    {
        QTest::addColumn<int>("missing");
        QTest::addColumn<QString>("message");
        QTest::newRow("signature method") << 0 << "signatureMethod is not set";
        QTest::newRow("client credentials") << 1 << "clientCredentials is not set";
        QTest::newRow("method") << 2 << "method is not set";
        QTest::newRow("url") << 3 << "url is not set";
    }

    void builderRequiresFields()
    {
        // missing selects the one setter to skip; all the others are called, so build can only
        // fail on that field.
        QFETCH(int, missing);
        QFETCH(QString, message);
        AuthorizationHeaderBuilder builder;
        if (missing != 0)
            builder.setSignatureMethod(SignatureMethods::hmacSha1());
        if (missing != 1)
            builder.setClientCredentials(kClient);
        if (missing != 2)
            builder.setMethod("GET");
        if (missing != 3)
            builder.setUrl("http://h/p");
        try {
            builder.build();
            QFAIL("build must fail");
        } catch (const std::logic_error& error) {
            QCOMPARE(QString::fromUtf8(error.what()), message);
        }
    }

    void credentialsFromMap_data()
    {
        QTest::addColumn<TextMap>("params");
        QTest::addColumn<QString>("error");
        // An empty error means fromMap is expected to succeed with token t and secret s.
        QTest::newRow("both") << TextMap {{"oauth_token", "t"}, {"oauth_token_secret", "s"}} << "";
        QTest::newRow("no token") << TextMap {{"oauth_token_secret", "s"}}
                                  << "params doesn't have a key 'oauth_token'";
        QTest::newRow("no secret") << TextMap {{"oauth_token", "t"}}
                                   << "params doesn't have a key 'oauth_token_secret'";
        // When both keys are absent, the missing token is reported first.
        QTest::newRow("neither, token first") << TextMap() << "params doesn't have a key 'oauth_token'";
    }

    void credentialsFromMap()
    {
        QFETCH(TextMap, params);
        QFETCH(QString, error);
        try {
            const Credentials credentials = Credentials::fromMap(params);
            QVERIFY(error.isEmpty());
            QCOMPARE(credentials, (Credentials {"t", "s"}));
            // toString writes the token first, then the secret, in query form.
            QCOMPARE(credentials.toString(), QStringLiteral("oauth_token=t&oauth_token_secret=s"));
        } catch (const std::invalid_argument& failure) {
            QCOMPARE(QString::fromUtf8(failure.what()), error);
        }
    }

    void credentialsJson()
    {
        const Credentials credentials {"t", "s"};
        QCOMPARE(Credentials::fromJson(credentials.toJson()), credentials);
        QCOMPARE(credentials.toJson(), (QJsonObject {{"token", "t"}, {"tokenSecret", "s"}}));
        // A wrong type and a missing tokenSecret give default Credentials instead of throwing.
        QCOMPARE(Credentials::fromJson(QJsonObject {{"token", 5}}), Credentials());
    }
};

QTEST_GUILESS_MAIN(OAuthSignerTest)
#include "tst_oauth_signer.moc"
