/*
 * Exercises the HTTP stack of the API repository against a local FakeService and hand-written
 * transports. It covers status checks, JSON decoding with a repaired content type, the switch from
 * the system transport to libcurl after a transport failure, timeouts, redirects, cancellation and
 * request signing. init starts a new fake and a new NetworkTransport for each test and points
 * repositories at the fake through TAVLO_API_BASE_URL, which cleanup unsets. Many tests run once
 * per transport through a curl column. Counts of signed attempts and of log lines show how often a
 * request was replayed and reported.
 */
#include "core/errors/DecodingFailure.h"
#include "core/errors/Failure.h"
#include "core/l10n/AppTexts.h"
#include "core/log/Logger.h"
#include "data/http/AlwaysJSONTransformer.h"
#include "data/http/ApiRepository.h"
#include "data/http/FallbackInterceptor.h"
#include "data/http/NativeTimeoutFixAdapter.h"
#include "data/http/NetworkAccessTransport.h"
#include "data/http/NetworkTransport.h"
#include "data/http/ServiceBaseOverrides.h"
#include "data/http/SigningInterceptor.h"
#include "data/http/curl/CurlTransport.h"

#include "FakeService.h"
#include "SignatureCheck.h"
#include "tests/common/AwaitTask.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTcpServer>
#include <QTest>

using namespace tavlo;
using namespace tavlo::fake;
using namespace std::chrono_literals;
using Kind = HttpFailure::Kind;

namespace {

// Account token and secret used to sign requests. The last test checks that neither ever appears
// in the log.
const Credentials kAccount {"test-access-token", "test-access-secret"};

// Answers every request with one fixed response, without any network.
class CannedTransport : public Transport {
public:
    explicit CannedTransport(Response response)
        : m_response(std::move(response))
    {
    }
    // Returns a copy of the canned response with its request set to the options of this call.
    QCoro::Task<Response> fetch(RequestOptions options) override
    {
        Response response = m_response;
        response.request = options;
        co_return response;
    }

private:
    Response m_response;
};

// Keeps the options it was handed and fails as a transport that reached nobody.
class UnreachableTransport : public Transport {
public:
    QCoro::Task<Response> fetch(RequestOptions options) override
    {
        received = options;
        // The options are stored before the throw so a test can see what the layer above passed
        // down. The co_return after it only makes the function a coroutine, so the error surfaces
        // through the task.
        throw HttpError(HttpError::Kind::Unknown, options, QStringLiteral("network down"));
        co_return Response();
    }

    std::optional<RequestOptions> received;
};

// Fails as the system transport does when it reached nobody, counting its calls.
class FailingSystemTransport : public Transport {
public:
    QCoro::Task<Response> fetch(RequestOptions options) override
    {
        ++calls;
        // Both flags describe a failure before anything reached the server, the case the fallback
        // tests set up.
        HttpError error(HttpError::Kind::Unknown, options, QStringLiteral("network down"));
        error.raisedByTransport = true;
        error.mayHaveReachedServer = false;
        throw error;
        co_return Response();
    }

    int calls = 0;
};

// A transport whose library could not be loaded.
class MissingTransport : public Transport {
public:
    QCoro::Task<Response> fetch(RequestOptions) override
    {
        ++calls;
        co_return Response();
    }
    // Always reports the library missing and counts each lookup. missingFallbackNeverSwitchedTo
    // expects one lookup and no fetch.
    bool isAvailable() override
    {
        ++lookups;
        return false;
    }

    int calls = 0;
    int lookups = 0;
};

// Keeps the request options of the last error it saw.
class ErrorRecorder : public Interceptor {
public:
    // Records the failing request and passes the error on unchanged, so the chain's result stays
    // the failure.
    QCoro::Task<ErrorOutcome> onError(HttpError error, HttpClient& client) override
    {
        Q_UNUSED(client);
        seen = error.request;
        co_return error;
    }

    std::optional<RequestOptions> seen;
};

using Outcome = TaskOutcome<Response>;

// The options as the signing interceptor passes them on.
RequestOptions signedOptions(RequestOptions options)
{
    // Signs the options with the built-in client credentials and the test account. Reading
    // *outcome.value right after start relies on onRequest finishing at once without error, which
    // signsTheHttpUrlOfAnHttpsRequest checks through outcome.done.
    SigningInterceptor signer(ClientCredentials::builtIn(), kAccount);
    TaskOutcome<RequestOptions> outcome;
    outcome.start(signer.onRequest(std::move(options)));
    return *outcome.value;
}

QJsonDocument statusList()
{
    // A one-status JSON array whose first id is "a1", which statusOverTheWire reads back.
    return QJsonDocument(QJsonArray {QJsonObject {{"id", "a1"}, {"text", "hello"}}});
}

} // namespace

class HttpTransportTest : public QObject {
    Q_OBJECT

private:
    // Replaced in init and destroyed in cleanup, so answers and recorded requests never carry over
    // between tests.
    std::unique_ptr<FakeService> m_fake;
    // A new one per test: a fallback taken holds for the whole process.
    std::unique_ptr<NetworkTransport> m_network;

    void send(ApiRepository& repository, Outcome& outcome, const QByteArray& method, const QString& path,
        OrderedParameters query = {}, const QByteArray& body = "status=hi")
    {
        // Starts from the client's own defaults for method and path. For anything but GET it
        // attaches a form body. It only starts the task, so several sends can be in flight before
        // any wait.
        RequestOptions options = repository.httpClient()->newRequest(method, path);
        options.queryParameters = std::move(query);
        if (method != "GET") {
            options.contentType = "application/x-www-form-urlencoded";
            options.body = body;
        }
        outcome.start(repository.httpClient()->send(options));
    }

    Outcome sendAndWait(ApiRepository& repository, const QByteArray& method, const QString& path,
        OrderedParameters query = {}, const QByteArray& body = "status=hi")
    {
        // Blocks on the event loop until the task is done and hands back its value or error.
        Outcome outcome;
        send(repository, outcome, method, path, std::move(query), body);
        outcome.wait();
        return outcome;
    }

    static void rowPerTransport()
    {
        // A system row and a curl row for tests whose data function needs no other column.
        QTest::addColumn<bool>("curl");
        QTest::newRow("system") << false;
        QTest::newRow("curl") << true;
    }

    // The system transport, or libcurl alone.
    static NetworkTransport networkOver(bool curl)
    {
        return curl ? NetworkTransport(std::make_shared<CurlTransport>()) : NetworkTransport();
    }

    // Fetches over libcurl or the given system transport alone, without a client.
    Outcome fetchAndWait(bool curl, const RequestOptions& options,
        std::shared_ptr<Transport> system = std::make_shared<NetworkAccessTransport>(kSystemIdleTimeout))
    {
        // When curl is true the system argument is ignored. Otherwise, by default, the system
        // transport runs with kSystemIdleTimeout.
        const std::shared_ptr<Transport> transport
            = curl ? std::shared_ptr<Transport>(std::make_shared<CurlTransport>()) : std::move(system);
        Outcome outcome;
        outcome.start(transport->fetch(options));
        outcome.wait();
        return outcome;
    }

    static qsizetype logLinesWith(const QString& text)
    {
        // Counts logger events so far in the whole process whose joined lines contain text. Tests
        // compare values taken before and after, because earlier tests leave lines behind.
        const auto events = logger().recentEvents();
        return std::count_if(events.begin(), events.end(),
            [&](const OutputEvent& event) { return event.lines.join('\n').contains(text); });
    }

    static bool sawLogLine(const QString& start) { return logLinesWith(start) > 0; }

private slots:
    void init()
    {
        m_fake = std::make_unique<FakeService>();
        QVERIFY(m_fake->listen());
        m_network = std::make_unique<NetworkTransport>();
        // Every ApiRepository made after this point talks to the fresh fake.
        // replayedPostWhenNoConnectionWasMade overrides it with a closed port.
        qputenv("TAVLO_API_BASE_URL", m_fake->baseUrl().toString().toUtf8());
    }

    void cleanup()
    {
        m_fake.reset();
        // m_network is left as is, because the next init replaces it.
        qunsetenv("TAVLO_API_BASE_URL");
    }

    void statusValidation_data()
    {
        QTest::addColumn<std::optional<int>>("status");
        QTest::addColumn<bool>("success");
        // The rows bracket the 400 boundary: 399 still succeeds and 400 fails. A response with no
        // status code at all also fails.
        QTest::newRow("200") << std::optional(200) << true;
        QTest::newRow("399") << std::optional(399) << true;
        QTest::newRow("400") << std::optional(400) << false;
        QTest::newRow("503") << std::optional(503) << false;
        QTest::newRow("no status") << std::optional<int>() << false;
    }

    void statusValidation()
    {
        QFETCH(std::optional<int>, status);
        QFETCH(bool, success);
        Response canned;
        canned.statusCode = status;
        canned.body = "{\"error\":\"nope\"}";
        canned.headers = {{"content-type", "application/json"}};
        // The canned transport is the repository's only transport, so neither the network nor a
        // fallback is involved.
        ApiRepository repository(kAccount, NetworkTransport(std::make_shared<CannedTransport>(canned)));
        const Outcome outcome = sendAndWait(repository, "GET", "/x.json");
        QCOMPARE(outcome.value.has_value(), success);
        if (!success) {
            const auto failure = outcome.errorAs<HttpFailure>();
            QVERIFY(failure);
            QCOMPARE(failure->kind(), Kind::BadResponse);
            QCOMPARE(failure->status(), status);
            // The failure keeps the status and the raw body of the rejected response.
            QCOMPARE(failure->body(), canned.body);
        }
    }

    void statusOverTheWire_data()
    {
        QTest::addColumn<int>("status");
        QTest::newRow("399") << 399;
        QTest::newRow("400") << 400;
    }

    void statusOverTheWire()
    {
        QFETCH(int, status);
        // The same 399/400 boundary, this time through the fake over the system transport, with a
        // count parameter that must survive signing.
        m_fake->setAnswer("GET", "/x.json", FakeAnswer::json(status, statusList()));
        ApiRepository repository(kAccount, *m_network);
        const Outcome outcome = sendAndWait(repository, "GET", "/x.json", {{"count", "60"}});
        QCOMPARE(outcome.value.has_value(), status < 400);
        if (outcome.value)
            QCOMPARE(outcome.value->data.toArray().first().toObject().value("id").toString(),
                QStringLiteral("a1"));
        else
            QCOMPARE(outcome.errorAs<HttpFailure>()->status(), std::optional(status));
    }

    void contentTypeRepair_data()
    {
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<bool>("repairing");
        QTest::addColumn<bool>("decodedAsJson");
        // A trailing semicolon after the charset stops the standard transformer from decoding
        // JSON, while AlwaysJSONTransformer still decodes it. A text/html type is never turned
        // into JSON, not even by the repairing one.
        QTest::newRow("trailing semicolon, repaired")
            << QByteArray("application/json; charset=utf-8;") << true << true;
        QTest::newRow("trailing semicolon, standard decoder")
            << QByteArray("application/json; charset=utf-8;") << false << false;
        QTest::newRow("well-formed") << QByteArray("application/json; charset=utf-8") << false << true;
        QTest::newRow("text stays text") << QByteArray("text/html") << true << false;
    }

    void contentTypeRepair()
    {
        QFETCH(QByteArray, contentType);
        QFETCH(bool, repairing);
        QFETCH(bool, decodedAsJson);
        Response response;
        response.statusCode = 200;
        response.body = "{\"id\":\"x\"}";
        response.headers = {{"content-type", contentType}};
        // Each transformer works on the response in place, filling data from body.
        if (repairing)
            AlwaysJSONTransformer().transform(response);
        else
            ResponseTransformer().transform(response);
        QCOMPARE(response.data.isObject(), decodedAsJson);
    }

    void repairedContentTypeOverTheWire()
    {
        // The same broken header end to end: the repository's own response handling still yields
        // the decoded object.
        m_fake->setAnswer(
            "GET", "/x.json", FakeAnswer::text(200, "{\"id\":\"x\"}", "application/json; charset=utf-8;"));
        ApiRepository repository(kAccount, *m_network);
        const Outcome outcome = sendAndWait(repository, "GET", "/x.json");
        QVERIFY(outcome.value);
        QCOMPARE(outcome.value->data.toObject().value("id").toString(), QStringLiteral("x"));
    }

    void malformedJsonIsADecodingFailureAndNotReplayed()
    {
        // A body cut off mid-array fails as DecodingFailure. The single signed attempt shows a
        // decoding error is not replayed like a transport failure.
        m_fake->setAnswer("GET", "/x.json", FakeAnswer::text(200, "[{\"id\":", "application/json"));
        ApiRepository repository(kAccount, *m_network);
        const Outcome outcome = sendAndWait(repository, "GET", "/x.json");
        QVERIFY(outcome.errorAs<DecodingFailure>());
        QCOMPARE(m_fake->signedAttemptsTo("/x.json"), 1);
    }

    // Each row: the answers the fake gives in turn, what the caller sees, and
    // how many differently signed attempts reached the fake.
    void fallback_data()
    {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QList<FakeAnswer>>("answers");
        QTest::addColumn<bool>("success");
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<int>("attempts");
        const FakeAnswer ok = FakeAnswer::json(200, statusList());
        const QByteArray form = "status=hi";
        QTest::newRow("dropped GET replayed once over curl")
            << QByteArray("GET") << QByteArray() << QList {FakeAnswer::dropped(), ok} << true << Kind::Unknown
            << 2;
        // The caller gets the replay's failure and not the first one. A drop reads as
        // ConnectionError here because libcurl reports it that way, while the system transport
        // reports Unknown, as transportErrorKinds shows.
        QTest::newRow("dropped GET twice: the replay's failure")
            << QByteArray("GET") << QByteArray() << QList {FakeAnswer::dropped(), FakeAnswer::dropped(), ok}
            << false << Kind::ConnectionError << 2;
        QTest::newRow("POST answered at once")
            << QByteArray("POST") << form << QList {ok} << true << Kind::Unknown << 1;
        // A 502 is a bad response and not a transport failure, so the fake is asked only once.
        QTest::newRow("5xx never replayed")
            << QByteArray("GET") << QByteArray() << QList {FakeAnswer::text(502, "gateway"), ok} << false
            << Kind::BadResponse << 1;
        // A dropped connection may have reached the server, so the POST is not replayed and fails
        // with the system transport's kind.
        QTest::newRow("POST that reached the server not replayed")
            << QByteArray("POST") << form << QList {FakeAnswer::dropped(), ok} << false << Kind::Unknown << 1;
        // Without a body the method alone still rules out a replay.
        QTest::newRow("empty POST that reached the server not replayed")
            << QByteArray("POST") << QByteArray() << QList {FakeAnswer::dropped(), ok} << false
            << Kind::Unknown << 1;
    }

    void fallback()
    {
        QFETCH(QByteArray, method);
        QFETCH(QByteArray, body);
        QFETCH(QList<FakeAnswer>, answers);
        QFETCH(bool, success);
        QFETCH(Kind, kind);
        QFETCH(int, attempts);
        // The fake hands out the listed answers in turn, one per incoming request.
        m_fake->setAnswers(method, "/x.json", answers);
        // Taken as a difference because the logger keeps lines from earlier tests.
        const qsizetype loggedBefore = logLinesWith(QStringLiteral("Repository onError: "));
        ApiRepository repository(kAccount, *m_network);
        const Outcome outcome = sendAndWait(repository, method, "/x.json", {{"count", "60"}}, body);
        QCOMPARE(outcome.value.has_value(), success);
        if (!success)
            QCOMPARE(outcome.errorAs<HttpFailure>()->kind(), kind);
        QCOMPARE(m_fake->signedAttemptsTo("/x.json"), attempts);
        // One failure, one log line, however many attempts it took.
        QCOMPARE(logLinesWith(QStringLiteral("Repository onError: ")) - loggedBefore, success ? 0 : 1);
        // Nothing but GET is ever sent twice, not even by the transport's own resend.
        if (method != "GET") {
            QCOMPARE(m_fake->requestsTo("/x.json").size(), 1);
            QCOMPARE(m_fake->requestsTo("/x.json").first().body, body);
        }
        // Every attempt that reached the fake passed its signature check (a
        // failed check would have answered 401 instead).
        for (const FakeRequest& request : m_fake->requestsTo("/x.json"))
            QCOMPARE(request.queryParameter("count"), QStringLiteral("60"));
    }

    void secondTransportFailureOnTheSameClientNotReplayed()
    {
        // The first request is dropped and replayed over libcurl, which gets the 200. The second
        // goes to libcurl directly and its drop is reported without another replay, making three
        // signed attempts.
        m_fake->setAnswers("GET", "/x.json",
            {FakeAnswer::dropped(), FakeAnswer::json(200, statusList()), FakeAnswer::dropped()});
        ApiRepository repository(kAccount, *m_network);
        QVERIFY(sendAndWait(repository, "GET", "/x.json").value);
        const Outcome second = sendAndWait(repository, "GET", "/x.json");
        QCOMPARE(second.errorAs<HttpFailure>()->kind(), Kind::ConnectionError);
        QCOMPARE(m_fake->signedAttemptsTo("/x.json"), 3);
    }

    // With nothing to fall back to, the failure stands and every client
    // keeps the system transport, so a later request still tries the
    // network; the fallback is looked for, and found missing, once.
    void missingFallbackNeverSwitchedTo()
    {
        auto system = std::make_shared<FailingSystemTransport>();
        auto missing = std::make_shared<MissingTransport>();
        // One switch is shared by both clients, so a single lookup of the missing fallback covers
        // them both.
        const auto fallbackSwitch = std::make_shared<FallbackSwitch>(system, missing);
        const QString missingLine = QStringLiteral("the built-in socket HTTP client is not available");
        const qsizetype loggedBefore = logLinesWith(missingLine);
        // Two clients of two requests each all go to the system transport, because the switch
        // never happens.
        for (int clientNumber = 0; clientNumber < 2; ++clientNumber) {
            const auto client = std::make_shared<HttpClient>(
                ApiRepository::baseOptions(), fallbackSwitch, std::make_unique<ResponseTransformer>());
            client->addInterceptor(std::make_shared<FallbackInterceptor>(fallbackSwitch));
            for (int request = 0; request < 2; ++request) {
                Outcome outcome;
                outcome.start(client->send(client->newRequest("GET", "/x.json")));
                QVERIFY(outcome.wait());
                QCOMPARE(outcome.errorAs<HttpFailure>()->kind(), Kind::ConnectionError);
            }
        }
        // 2 clients x 2 requests gives 4 system calls, each failing once with no replay.
        QCOMPARE(system->calls, 4);
        QCOMPARE(missing->calls, 0);
        QCOMPARE(missing->lookups, 1);
        QVERIFY(!fallbackSwitch->isSwitchedOver());
        QCOMPARE(logLinesWith(missingLine) - loggedBefore, 1);
    }

    // The first client whose system transport failed switches every client
    // of the process, the image cache's kind included, to libcurl: a later
    // client's dropped request fails as libcurl reports it, without a replay.
    void fallbackIsTakenOnceForEveryClient()
    {
        m_fake->setAnswers("GET", "/x.json",
            {FakeAnswer::dropped(), FakeAnswer::json(200, statusList()), FakeAnswer::dropped()});
        m_fake->setAnswer("GET", "/plain", FakeAnswer::dropped());
        // The plain client below adds no interceptors, so its request carries no signature; /plain
        // is set to accept that.
        m_fake->allowUnsigned("/plain");
        {
            // Scoped so the first repository is gone before the check that the switch outlives it.
            ApiRepository first(kAccount, *m_network);
            QVERIFY(sendAndWait(first, "GET", "/x.json").value);
        }
        QVERIFY(m_network->fallbackSwitch()->isSwitchedOver());
        ApiRepository later(kAccount, *m_network);
        // The later repository's dropped request goes straight to libcurl. It fails as
        // ConnectionError and adds one attempt, three in all.
        QCOMPARE(sendAndWait(later, "GET", "/x.json").errorAs<HttpFailure>()->kind(), Kind::ConnectionError);
        QCOMPARE(m_fake->signedAttemptsTo("/x.json"), 3);

        // A client with empty base options and no interceptors, built on primary(), now also fails
        // as libcurl reports a drop.
        const auto plain = std::make_shared<HttpClient>(
            RequestOptions {}, m_network->primary(), std::make_unique<ResponseTransformer>());
        // The path stays empty and the full URL goes into baseUrl, since empty base options give
        // no base.
        RequestOptions options = plain->newRequest("GET", QString());
        options.baseUrl = m_fake->baseUrl().resolved(QUrl("/plain"));
        Outcome outcome;
        outcome.start(plain->send(options));
        QVERIFY(outcome.wait());
        QCOMPARE(outcome.errorAs<HttpFailure>()->kind(), Kind::ConnectionError);
    }

    void receiveTimeoutNeverReplayed()
    {
        // The answer waits 30 s while the transport is built with 150 ms. The test expects that to
        // end the request as ReceiveTimeout after one attempt, with no replay.
        m_fake->setAnswer("GET", "/x.json", FakeAnswer::json(200, statusList()).withDelay(30s));
        ApiRepository repository(kAccount, NetworkTransport(150ms));
        const Outcome outcome = sendAndWait(repository, "GET", "/x.json");
        QCOMPARE(outcome.errorAs<HttpFailure>()->kind(), Kind::ReceiveTimeout);
        QCOMPARE(m_fake->signedAttemptsTo("/x.json"), 1);
    }

    // The system transport runs without the client's connect and receive
    // limits, but a replay starts from the options the chain sent, so the
    // fallback transport gets all three limits back.
    void transportFailureCarriesTheChainsTimeouts()
    {
        auto system = std::make_shared<UnreachableTransport>();
        auto recorder = std::make_shared<ErrorRecorder>();
        const auto client = std::make_shared<HttpClient>(ApiRepository::baseOptions(),
            std::make_shared<NativeTimeoutFixAdapter>(system, NativeTimeoutMode::platformIdle),
            std::make_unique<ResponseTransformer>());
        client->addInterceptor(recorder);
        Outcome outcome;
        outcome.start(client->send(client->newRequest("GET", "/x.json")));
        QVERIFY(outcome.wait());
        QVERIFY(outcome.errorAs<HttpFailure>());
        // What the system transport got in platformIdle mode: connect and receive limits zeroed by
        // the adapter, send limit kept at 120 s.
        QCOMPARE(system->received->connectTimeout, 0ms);
        QCOMPARE(system->received->receiveTimeout, 0ms);
        QCOMPARE(system->received->sendTimeout, 120s);
        // What the error carries back up the chain: the base options' 30 s connect and 60 s
        // receive limits, with the 120 s send limit.
        QCOMPARE(recorder->seen->connectTimeout, 30s);
        QCOMPARE(recorder->seen->receiveTimeout, 60s);
        QCOMPARE(recorder->seen->sendTimeout, 120s);
    }

    void concurrentFailuresGiveOneReplay()
    {
        const FakeAnswer drop = FakeAnswer::dropped();
        // Three requests in flight are each dropped on their first attempt. Only one replay is
        // made and it gets the 200 as the fourth answer, so exactly one succeeds and four signed
        // attempts reach the fake.
        m_fake->setAnswers("GET", "/x.json", {drop, drop, drop, FakeAnswer::json(200, statusList())});
        ApiRepository repository(kAccount, *m_network);
        Outcome outcomes[3];
        for (Outcome& outcome : outcomes)
            send(repository, outcome, "GET", "/x.json");
        for (Outcome& outcome : outcomes)
            QVERIFY(outcome.wait());
        const auto succeeded = std::count_if(
            std::begin(outcomes), std::end(outcomes), [](const Outcome& o) { return o.value.has_value(); });
        QCOMPARE(succeeded, 1);
        QCOMPARE(m_fake->signedAttemptsTo("/x.json"), 4);
    }

    void replayedPostWhenNoConnectionWasMade()
    {
        QTcpServer closed;
        // Takes a free port and closes it, so connecting there is refused and nothing reaches any
        // server.
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        const quint16 port = closed.serverPort();
        closed.close();
        qputenv("TAVLO_API_BASE_URL", QByteArray("http://127.0.0.1:") + QByteArray::number(port));
        ApiRepository repository(kAccount, *m_network);
        const Outcome outcome = sendAndWait(repository, "POST", "/x.json");
        // Only the libcurl transport reports a connection error: the POST was replayed.
        QCOMPARE(outcome.errorAs<HttpFailure>()->kind(), Kind::ConnectionError);
    }

    void transportErrorKinds_data()
    {
        QTest::addColumn<bool>("curl");
        QTest::addColumn<int>("scenario");
        QTest::addColumn<Kind>("kind");
        // Scenarios travel as ints: Dropped is 0, Refused 1 and Slow 2, matching the literal
        // comparisons in the test. The system transport reports a drop and a refusal both as
        // Unknown, and libcurl reports both as ConnectionError.
        enum { Dropped, Refused, Slow };
        QTest::newRow("system: dropped") << false << int(Dropped) << Kind::Unknown;
        QTest::newRow("system: refused") << false << int(Refused) << Kind::Unknown;
        QTest::newRow("system: receive time-out") << false << int(Slow) << Kind::ReceiveTimeout;
        QTest::newRow("curl: dropped") << true << int(Dropped) << Kind::ConnectionError;
        QTest::newRow("curl: refused") << true << int(Refused) << Kind::ConnectionError;
        QTest::newRow("curl: receive time-out") << true << int(Slow) << Kind::ReceiveTimeout;
    }

    void transportErrorKinds()
    {
        QFETCH(bool, curl);
        QFETCH(int, scenario);
        QFETCH(Kind, kind);
        // Scenario 0 drops the connection. Scenario 2 meets a 30 s delay, and scenario 1 never
        // reaches the answer because it goes to the closed port.
        m_fake->setAnswer("GET", "/x",
            scenario == 0 ? FakeAnswer::dropped() : FakeAnswer::text(200, "late").withDelay(30s));
        // Opened only to take a free port and closed before the fetch, so the refused scenario
        // connects to nothing.
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        RequestOptions options;
        options.baseUrl = scenario == 1 ? QUrl(QStringLiteral("http://127.0.0.1:%1").arg(closed.serverPort()))
                                        : m_fake->baseUrl();
        closed.close();
        options.path = "/x";
        // 200 ms against the 30 s delay makes the slow scenario a receive timeout.
        options.receiveTimeout = 200ms;
        // Signed so the fake's signature check passes and the answer set for /x is served.
        options = signedOptions(options);
        const Outcome outcome = fetchAndWait(curl, options);
        const auto failure = outcome.errorAs<HttpError>();
        QVERIFY(failure);
        QCOMPARE(failure->kind, kind);
        // Only a refused connection reports that the server was never reached; a drop or a timeout
        // may have reached it.
        QCOMPARE(failure->mayHaveReachedServer, scenario != 1);
    }

    void connectLimitEndsOnceConnected_data()
    {
        QTest::addColumn<bool>("curl");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("system, body") << false << QByteArray("status=hi");
        QTest::newRow("curl, body") << true << QByteArray("status=hi");
    }

    // A slow answer is the receive limit's business, not the connect limit's.
    void connectLimitEndsOnceConnected()
    {
        QFETCH(bool, curl);
        QFETCH(QByteArray, body);
        // The delay of 900 ms is three times the 300 ms connect limit. The fetch must still
        // succeed, since connecting is quick and only the answer is slow.
        m_fake->setAnswer("POST", "/x.json", FakeAnswer::json(200, statusList()).withDelay(900ms));
        RequestOptions options = ApiRepository::baseOptions();
        options.baseUrl = m_fake->baseUrl();
        options.method = "POST";
        options.path = "/x.json";
        options.body = body;
        options.contentType = "application/x-www-form-urlencoded";
        options.connectTimeout = 300ms;
        options = signedOptions(options);
        const Outcome outcome = fetchAndWait(curl, options);
        QVERIFY(outcome.value);
        QCOMPARE(outcome.value->statusCode, std::optional(200));
    }

    void sendTimeoutWhileTheServerReadsNothing_data()
    {
        QTest::addColumn<bool>("curl");
        QTest::newRow("system, as the client configures it") << false;
        QTest::newRow("curl") << true;
    }

    void sendTimeoutWhileTheServerReadsNothing()
    {
        QFETCH(bool, curl);
        // Never accepts, so nobody reads: a large body stalls once the
        // socket buffers are full.
        QTcpServer deaf;
        QVERIFY(deaf.listen(QHostAddress::LocalHost));
        deaf.pauseAccepting();
        RequestOptions options = ApiRepository::baseOptions();
        options.baseUrl = QUrl(QStringLiteral("http://127.0.0.1:%1").arg(deaf.serverPort()));
        options.method = "POST";
        options.path = "/photos/upload.json";
        // A 64 MiB body, big enough to fill the socket buffers.
        options.body = QByteArray(qsizetype {64} * 1024 * 1024, 'x');
        options.sendTimeout = 300ms;
        // The system row wraps its transport in the timeout adapter in platformIdle mode. Its 10 s
        // idle timeout is far longer than the 300 ms send limit under test.
        const Outcome outcome = fetchAndWait(curl, options,
            std::make_shared<NativeTimeoutFixAdapter>(
                std::make_shared<NetworkAccessTransport>(10s), NativeTimeoutMode::platformIdle));
        const auto failure = outcome.errorAs<HttpError>();
        QVERIFY(failure);
        QCOMPARE(failure->kind, Kind::SendTimeout);
    }

    void redirects_data()
    {
        QTest::addColumn<bool>("curl");
        QTest::addColumn<bool>("sameOrigin");
        QTest::newRow("system: same origin followed") << false << true;
        QTest::newRow("system: other origin refused") << false << false;
        QTest::newRow("curl: same origin followed") << true << true;
        QTest::newRow("curl: other origin refused") << true << false;
    }

    // The fake checks the redirected request's signature against its own URL.
    void redirects()
    {
        QFETCH(bool, curl);
        QFETCH(bool, sameOrigin);
        // The same-origin row uses a relative Location. The other row names the fake by localhost
        // and its port as an absolute URL, which the test expects to be refused.
        const QByteArray target = sameOrigin
            ? QByteArray("/moved.json?page=2")
            : "http://localhost:" + QByteArray::number(m_fake->port()) + "/moved.json?page=2";
        m_fake->setAnswer("GET", "/x.json", FakeAnswer::text(302, "").withHeader("Location", target));
        m_fake->setAnswer("GET", "/moved.json", FakeAnswer::json(200, statusList()));
        ApiRepository repository(kAccount, networkOver(curl));
        const Outcome outcome = sendAndWait(repository, "GET", "/x.json", {{"count", "60"}});
        QCOMPARE(outcome.value.has_value(), sameOrigin);
        if (sameOrigin)
            QCOMPARE(outcome.value->statusCode, std::optional(200));
        else
            QCOMPARE(outcome.errorAs<HttpFailure>()->kind(), Kind::BadResponse);
        // A refused redirect carries the app's localized refusal text.
        if (!sameOrigin)
            QCOMPARE(Failure::of(outcome.error).message, AppTexts::errorRedirectRefused());
        QCOMPARE(m_fake->requestsTo("/moved.json").size(), sameOrigin ? 1 : 0);
        if (sameOrigin)
            QCOMPARE(m_fake->requestsTo("/moved.json").first().rawQuery, QByteArray("page=2"));
    }

    void redirectLimit_data() { rowPerTransport(); }

    // The redirect that is left after the limit is a failure, not an answer.
    void redirectLimit()
    {
        QFETCH(bool, curl);
        m_fake->setAnswer(
            "GET", "/loop.json", FakeAnswer::text(302, "").withHeader("Location", "/loop.json"));
        ApiRepository repository(kAccount, networkOver(curl));
        const Outcome outcome = sendAndWait(repository, "GET", "/loop.json");
        const auto failure = outcome.errorAs<HttpFailure>();
        QVERIFY(failure);
        QCOMPARE(failure->kind(), Kind::BadResponse);
        QCOMPARE(failure->status(), std::optional(302));
        QCOMPARE(Failure::of(outcome.error).message, AppTexts::errorRedirectRefused());
        // Six signed attempts are the first request plus five followed redirects. The sixth 302 is
        // then returned as a failure with that status.
        QCOMPARE(m_fake->signedAttemptsTo("/loop.json"), 6);
    }

    void closedPageCancelsItsRequest_data() { rowPerTransport(); }

    // A page's repository goes with the page; its request ends at once as
    // cancelled instead of waiting for the answer, and logs no failure.
    void closedPageCancelsItsRequest()
    {
        QFETCH(bool, curl);
        m_fake->setAnswer(
            "GET", "/statuses/home_timeline.json", FakeAnswer::json(200, statusList()).withDelay(30s));
        const qsizetype loggedBefore = logLinesWith(QStringLiteral("Repository onError: "));
        auto page = std::make_unique<ApiRepository>(kAccount, networkOver(curl));
        TaskOutcome<QList<Status>> outcome;
        outcome.start(page->apiClient().getHomeTimeline(60, {}, {}, {}));
        // Waits until the fake holds the request, so the reset below cancels a request that is in
        // flight.
        QTRY_COMPARE(m_fake->requestsTo("/statuses/home_timeline.json").size(), 1);
        // Destroying the repository must end the task. It is not done right after, yet it finishes
        // within 3 s as Cancelled, long before the 30 s answer.
        page.reset();
        QVERIFY(!outcome.done);
        QVERIFY(outcome.wait(3s));
        QCOMPARE(outcome.errorAs<HttpFailure>()->kind(), Kind::Cancelled);
        // Cancellation adds no onError log line.
        QCOMPARE(logLinesWith(QStringLiteral("Repository onError: ")), loggedBefore);
    }

    void closedRepositorySendsNothing()
    {
        ApiRepository repository(kAccount, *m_network);
        repository.close();
        const Outcome outcome = sendAndWait(repository, "GET", "/x.json");
        // After close a send fails as Cancelled without any request reaching the fake.
        QCOMPARE(outcome.errorAs<HttpFailure>()->kind(), Kind::Cancelled);
        QVERIFY(m_fake->requests().isEmpty());
    }

    void signsTheHttpUrlOfAnHttpsRequest()
    {
        RequestOptions options = ApiRepository::baseOptions();
        options.baseUrl = QUrl("https://api.fanfou.com");
        options.path = "/statuses/home_timeline.json";
        options.queryParameters = {{"count", "60"}, {"format", "html"}};
        SigningInterceptor signer(ClientCredentials::builtIn(), kAccount);
        TaskOutcome<RequestOptions> outcome;
        outcome.start(signer.onRequest(options));
        // onRequest finished at once, so its result can be read without waiting.
        QVERIFY(outcome.done);
        QCOMPARE(outcome.value->uri().scheme(), QStringLiteral("https"));
        QCOMPARE(outcome.value->header("Accept"), QByteArray("application/json"));
        FakeRequest request;
        request.method = "GET";
        request.path = "/statuses/home_timeline.json";
        request.rawQuery = "count=60&format=html";
        // Rebuilds, from its parts, the request as the server would receive it, so the check
        // verifies the Authorization header the signer produced for the HTTPS URL.
        request.headers
            = {{"host", "api.fanfou.com"}, {"authorization", outcome.value->header("Authorization")}};
        const SignatureCheck check(ClientCredentials::builtIn().consumerKey,
            ClientCredentials::builtIn().consumerSecret, {{kAccount.token, kAccount.tokenSecret}});
        QCOMPARE(check.problemWith(request), QString());
    }

    void ignoredBaseOverrideIsReported()
    {
        // With the variable naming this host, the warning must report it as ignored; cleanup
        // unsets it afterwards.
        qputenv("TAVLO_API_BASE_URL", "http://example.com");
        warnAboutIgnoredServiceBaseOverrides();
        QVERIFY(sawLogLine("TAVLO_API_BASE_URL is ignored"));
    }

    void errorLogLineCarriesNoSecrets()
    {
        m_fake->setAnswer("GET", "/x.json",
            FakeAnswer::json(401, QJsonDocument(QJsonObject {{"error", "Invalid signature"}})));
        ApiRepository repository(kAccount, *m_network);
        const Outcome outcome = sendAndWait(repository, "GET", "/x.json", {{"count", "60"}});
        QCOMPARE(outcome.errorAs<HttpFailure>()->status(), std::optional(401));
        QVERIFY(sawLogLine("Repository onError: "));
        // Taken from the last request the fake recorded, the one that got the 401.
        const QString signature = m_fake->requests().last().oauthParameter("oauth_signature");
        for (const OutputEvent& event : logger().recentEvents()) {
            const QString text = event.lines.join('\n');
            // The account token and secret, the request's signature, and the client key and secret
            // must appear in no logged event.
            for (const QString& secret : {kAccount.token, kAccount.tokenSecret, signature,
                     ClientCredentials::builtIn().consumerKey, ClientCredentials::builtIn().consumerSecret})
                QVERIFY2(!text.contains(secret), qPrintable(text));
        }
    }
};

QTEST_GUILESS_MAIN(HttpTransportTest)
#include "tst_http_transport.moc"
