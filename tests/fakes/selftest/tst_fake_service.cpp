/*
 * Tests the fake service over real local HTTP. Requests are signed by the application's own
 * AuthorizationHeaderBuilder, and the fake must accept them; tampered, unsigned, unknown-token and
 * replayed requests must get 401. init makes a fresh FakeService for each test, after pointing its
 * request log into a temporary folder, and cleanup destroys it before clearing that variable.
 * Other tests cover answers queued per route with delays and dropped connections, and fixture
 * routes loaded from a folder. They also cover the rewriting of media addresses to the fake and
 * the JSON-lines request log.
 */
#include "data/auth/AuthorizationHeaderBuilder.h"

#include "FakeService.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>

using namespace tavlo;
using namespace tavlo::fake;

namespace {

// The defaults (status 0, empty body, NoError) are what a reply that never finishes leaves behind.
struct Answer {
    int status = 0;
    QByteArray body;
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
};

// sendCustomRequest allows any verb. QSignalSpy::wait runs the event loop for up to five seconds,
// which lets the fake in this same process answer. On timeout the default Answer comes back, so
// status checks see 0.
Answer fetch(QNetworkAccessManager& manager, const QNetworkRequest& request, const QByteArray& method = "GET",
    const QByteArray& body = {})
{
    QNetworkReply* reply = manager.sendCustomRequest(request, method, body);
    QSignalSpy finished(reply, &QNetworkReply::finished);
    if (!finished.wait(5000))
        return {};
    // deleteLater rather than delete, so the reply stays readable for the attribute, body and
    // error read just below.
    reply->deleteLater();
    return {
        reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll(), reply->error()};
}

// The URL's query items are handed to the builder as additional parameters, because the fake signs
// the query together with the header parameters. With std::nullopt no token goes into the header.
QNetworkRequest signedRequest(
    const QUrl& url, const QByteArray& method, std::optional<Credentials> credentials)
{
    OrderedParameters query;
    // The items are fully decoded, and the builder encodes them again. "q=a%20b%2Bc" is passed as
    // "a b+c" and must come back as "a%20b%2Bc" in both base strings.
    for (const auto& [name, value] : QUrlQuery(url).queryItems(QUrl::FullyDecoded))
        query.set(name, value);
    QNetworkRequest request(url);
    const QString header = AuthorizationHeaderBuilder()
                               .setSignatureMethod(SignatureMethods::hmacSha1())
                               .setClientCredentials(ClientCredentials::builtIn())
                               .setCredentials(std::move(credentials))
                               .setMethod(QString::fromLatin1(method))
                               .setUrl(url.toString(QUrl::FullyEncoded))
                               .setAdditionalParameters(query)
                               .build()
                               .toString();
    request.setRawHeader("Authorization", header.toUtf8());
    return request;
}

// The token and secret the tests expect the fake to accept; signing with any other pair is
// expected to give 401.
const Credentials kKnownToken {"test-access-token", "test-access-secret"};

} // namespace

class FakeServiceTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(m_logDir.isValid());
        // The variable is set before the service is constructed. requestLog then reads the file
        // back from m_logDir.
        qputenv("TAVLO_FAKE_SERVICE_LOG", m_logDir.filePath("requests.jsonl").toUtf8());
        m_fake = std::make_unique<FakeService>();
        QVERIFY(m_fake->listen());
    }

    void cleanup()
    {
        // The service is destroyed before the variable is removed, in the reverse order of init.
        m_fake.reset();
        qunsetenv("TAVLO_FAKE_SERVICE_LOG");
    }

    void signatureCheck_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("withToken");
        QTest::addColumn<QByteArray>("tamper");
        QTest::addColumn<int>("status");
        // A space and a '+' in the query check that both signers encode reserved characters the
        // same way.
        QTest::newRow("signed with token") << "/x.json?count=60&q=a%20b%2Bc" << true << QByteArray() << 200;
        QTest::newRow("signed without token") << "/x.json" << false << QByteArray() << 200;
        // The tamper text replaces "count=60" in the URL after signing, while the Authorization
        // header still signs the old value, so the signatures differ.
        QTest::newRow("query changed after signing")
            << "/x.json?count=60" << true << QByteArray("count=61") << 401;
        QTest::newRow("unsigned") << "/x.json" << true << QByteArray("no header") << 401;
    }

    void signatureCheck()
    {
        QFETCH(QString, path);
        QFETCH(bool, withToken);
        QFETCH(QByteArray, tamper);
        QFETCH(int, status);
        m_fake->setAnswer("GET", "/x.json", FakeAnswer::json(200, QJsonDocument(QJsonObject {{"ok", true}})));
        const QUrl url(m_fake->baseUrl().toString() + path);
        QNetworkRequest request
            = signedRequest(url, "GET", withToken ? std::optional(kKnownToken) : std::nullopt);
        // "no header" marks the row that blanks the Authorization header instead of editing the
        // URL.
        if (tamper == "no header")
            request.setRawHeader("Authorization", {});
        else if (!tamper.isEmpty())
            request.setUrl(QUrl(url.toString().replace("count=60", tamper)));
        QCOMPARE(fetch(m_manager, request).status, status);
    }

    void unknownTokenAndReplayedNonceRejected()
    {
        m_fake->setAnswer("GET", "/x.json", FakeAnswer::text(200, "ok"));
        const QUrl url = m_fake->baseUrl().resolved(QUrl("/x.json"));
        // A well-formed signature with a token the fake has no secret for is still refused.
        QCOMPARE(fetch(m_manager, signedRequest(url, "GET", Credentials {"stranger", "s"})).status, 401);
        const QNetworkRequest request = signedRequest(url, "GET", kKnownToken);
        QCOMPARE(fetch(m_manager, request).status, 200);
        // The same QNetworkRequest is sent again, with the same header and so the same nonce. The
        // fake is expected to refuse it with "Duplicate nonce" even though the signature is valid.
        const Answer replay = fetch(m_manager, request);
        QCOMPARE(replay.status, 401);
        QVERIFY(replay.body.contains("Duplicate nonce"));
    }

    void answersInTurnDelayAndDrop()
    {
        // The answers are given in turn, one per new signed request: a dropped connection, then a
        // 500 after 20 ms, then "ok".
        m_fake->setAnswers("GET", "/x.json",
            {FakeAnswer::dropped(), FakeAnswer::text(500, "boom").withDelay(std::chrono::milliseconds(20)),
                FakeAnswer::text(200, "ok")});
        const QUrl url = m_fake->baseUrl().resolved(QUrl("/x.json"));
        // Resends of the dropped request (same nonce) are dropped as well.
        QCOMPARE(fetch(m_manager, signedRequest(url, "GET", kKnownToken)).error,
            QNetworkReply::RemoteHostClosedError);
        // The second signed request gets the delayed 500.
        QCOMPARE(fetch(m_manager, signedRequest(url, "GET", kKnownToken)).status, 500);
        QCOMPARE(fetch(m_manager, signedRequest(url, "GET", kKnownToken)).body, QByteArray("ok"));
        // Once the queue is used up, its last answer keeps being served.
        QCOMPARE(fetch(m_manager, signedRequest(url, "GET", kKnownToken)).body, QByteArray("ok"));
        // Four signed requests were made here, and the test expects the fake to count exactly four
        // attempts to this path.
        QCOMPARE(m_fake->signedAttemptsTo("/x.json"), 4);
    }

    void droppedConnectionSendsNothing()
    {
        // The raw socket below sends no Authorization header, so this path must be open to
        // unsigned requests.
        m_fake->allowUnsigned("/d");
        m_fake->setAnswer("GET", "/d", FakeAnswer::dropped());
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, m_fake->port());
        QVERIFY(socket.waitForConnected(5000));
        // A minimal HTTP/1.1 request is written by hand, so no client can resend it.
        socket.write("GET /d HTTP/1.1\r\nHost: x\r\n\r\n");
        // QTRY_COMPARE spins the event loop until the fake closes the socket. No bytes may have
        // arrived, yet the fake must have recorded the request.
        QTRY_COMPARE(socket.state(), QAbstractSocket::UnconnectedState);
        QCOMPARE(socket.readAll(), QByteArray());
        QCOMPARE(m_fake->requestsTo("/d").size(), 1);
    }

    void fixtureRoutes()
    {
        QTemporaryDir folder;
        QFile routes(folder.filePath("routes.json"));
        QVERIFY(routes.open(QIODevice::WriteOnly));
        // Both "/r.json" entries share a path. The one with a "query" is expected to win when
        // page=2 matches, and the plain one serves any other query. The POST entry answers with a
        // text body and its own Content-Type.
        routes.write(R"([
            {"path": "/r.json", "body": {"which": "plain"}},
            {"path": "/r.json", "query": {"page": "2"}, "status": 201, "body": {"which": "page 2"}},
            {"method": "POST", "path": "/oauth/access_token", "text": "oauth_token=a&oauth_token_secret=b",
             "headers": {"Content-Type": "text/html"}}
        ])");
        routes.close();
        QVERIFY(m_fake->loadFixtures(folder.path()));
        const QUrl base = m_fake->baseUrl();
        Answer answer
            = fetch(m_manager, signedRequest(base.resolved(QUrl("/r.json?page=2")), "GET", kKnownToken));
        QCOMPARE(answer.status, 201);
        QCOMPARE(QJsonDocument::fromJson(answer.body)["which"].toString(), QStringLiteral("page 2"));
        answer = fetch(m_manager, signedRequest(base.resolved(QUrl("/r.json?page=1")), "GET", kKnownToken));
        QCOMPARE(QJsonDocument::fromJson(answer.body)["which"].toString(), QStringLiteral("plain"));
        // The access-token call is signed without a token. "POST" is also passed to fetch, because
        // signedRequest only signs the method and does not send with it.
        answer = fetch(m_manager,
            signedRequest(base.resolved(QUrl("/oauth/access_token")), "POST", std::nullopt), "POST");
        QCOMPARE(answer.body, QByteArray("oauth_token=a&oauth_token_secret=b"));

        // A second JSON file that cannot be parsed makes the whole load fail, and the problem text
        // starts with that file's name.
        QFile broken(folder.filePath("zz.json"));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("{not json");
        broken.close();
        QString problem;
        QVERIFY(!m_fake->loadFixtures(folder.path(), &problem));
        QVERIFY(problem.startsWith("zz.json"));
    }

    // Serving media (the default), the fixtures' photo and avatar addresses
    // point at the fake, which answers them with pictures of the kind the path
    // names; otherwise the addresses are left as they are.
    void mediaHostsServed()
    {
        QTemporaryDir folder;
        QFile routes(folder.filePath("routes.json"));
        QVERIFY(routes.open(QIODevice::WriteOnly));
        // Only the photo and avatar addresses are expected to be rewritten; the "page" address
        // must come back unchanged.
        const QJsonObject body {{"photo", "https://photo.fanfou.com/v1/a/snow.jpg@2048w"},
            {"avatar", "https://avatar.fanfou.com/l0/00/sa/sakura.jpg?1"}, {"page", "https://fanfou.com/x"}};
        routes.write(QJsonDocument(QJsonArray {QJsonObject {{"path", "/s.json"}, {"body", body}}}).toJson());
        routes.close();
        QVERIFY(m_fake->loadFixtures(folder.path()));
        const QUrl base = m_fake->baseUrl();
        const auto status = [&] {
            return QJsonDocument::fromJson(
                fetch(m_manager, signedRequest(base.resolved(QUrl("/s.json")), "GET", kKnownToken)).body);
        };
        const QJsonDocument served = status();
        QCOMPARE(served["page"].toString(), QStringLiteral("https://fanfou.com/x"));
        const QUrl photo(served["photo"].toString());
        const QUrl avatar(served["avatar"].toString());
        // The photo path keeps its original path, including "@2048w", under /media/photo/ on the
        // fake's base URL.
        QCOMPARE(photo, base.resolved(QUrl("/media/photo/v1/a/snow.jpg@2048w")));
        QImage photoImage = QImage::fromData(fetch(m_manager, QNetworkRequest(photo)).body, "JPEG");
        // The media addresses are fetched unsigned, and they must still decode as JPEG. The avatar
        // is expected at 96×96.
        QImage avatarImage = QImage::fromData(fetch(m_manager, QNetworkRequest(avatar)).body, "JPEG");
        QVERIFY(!photoImage.isNull());
        QCOMPARE(avatarImage.size(), QSize(96, 96));

        // With media serving off, the addresses stay as written. The media path then falls under
        // the signature check, so an unsigned fetch gets 401.
        m_fake->setServesMedia(false);
        QCOMPARE(
            status()["photo"].toString(), QStringLiteral("https://photo.fanfou.com/v1/a/snow.jpg@2048w"));
        QCOMPARE(fetch(m_manager, QNetworkRequest(base.resolved(QUrl("/media/avatar/a.jpg")))).status, 401);
    }

    void requestLog()
    {
        m_fake->setAnswer("POST", "/p.json", FakeAnswer::text(200, "ok"));
        // The request carries a percent-encoded query and a form body, so the log must show both
        // as sent.
        QNetworkRequest request
            = signedRequest(m_fake->baseUrl().resolved(QUrl("/p.json?a=1%202")), "POST", kKnownToken);
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
        QCOMPARE(fetch(m_manager, request, "POST", "a=1+2").status, 200);

        QFile log(m_logDir.filePath("requests.jsonl"));
        QVERIFY(log.open(QIODevice::ReadOnly));
        // trimmed drops the final newline before splitting, so the last element is the last logged
        // request and not an empty string.
        const QList<QByteArray> lines = log.readAll().trimmed().split('\n');
        const QJsonObject line = QJsonDocument::fromJson(lines.last()).object();
        QCOMPARE(line["method"].toString(), QStringLiteral("POST"));
        QCOMPARE(line["path"].toString(), QStringLiteral("/p.json"));
        // The query is logged still encoded, with "%20" and not a space.
        QCOMPARE(line["query"].toString(), QStringLiteral("a=1%202"));
        // The body is stored as Base64, and decoding it must give back the bytes sent, '+'
        // included.
        QCOMPARE(QByteArray::fromBase64(line["body"].toString().toLatin1()), QByteArray("a=1+2"));
        // Header names are expected in lower case in the log.
        QVERIFY(line["headers"].toObject()["authorization"].toString().startsWith("OAuth "));
        QCOMPARE(line["headers"].toObject()["content-type"].toString(),
            QStringLiteral("application/x-www-form-urlencoded"));
    }

private:
    // One log folder for the whole test object; init checks that it was created.
    QTemporaryDir m_logDir;
    QNetworkAccessManager m_manager;
    // Held by pointer so init and cleanup can make and destroy a service for each test.
    std::unique_ptr<FakeService> m_fake;
};

QTEST_GUILESS_MAIN(FakeServiceTest)
#include "tst_fake_service.moc"
