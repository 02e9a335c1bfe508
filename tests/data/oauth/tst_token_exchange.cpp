/*
 * Drives the three sign-in legs of SignInTokenExchange against a FakeService listening locally:
 * request token, access token from a callback, and xauth with a password. init points
 * TAVLO_WEB_BASE_URL at the fake before building the OAuth1Repository, and cleanup undoes both, so
 * each slot starts with no recorded requests. After a leg runs, the test reads what the fake
 * recorded to check where each parameter travelled: OAuth header, query or body. Other slots cover
 * callback mismatches, password masking and wiping, redirects, unreachable servers and bad
 * answers.
 */
#include "core/errors/AppError.h"
#include "core/errors/DecodingFailure.h"
#include "core/errors/Failure.h"
#include "core/l10n/AppTexts.h"
#include "core/log/Logger.h"
#include "data/oauth/SignInTokenExchange.h"

#include "FakeService.h"
#include "tests/common/AwaitTask.h"

#include <QTcpServer>
#include <QTest>

#include <stdexcept>

using namespace tavlo;
using namespace tavlo::fake;

namespace {

// The pending request token. The callback URLs below carry its token value in oauth_token so that
// they match it.
const Credentials kRequestToken {"test-request-token", "test-request-secret"};
// Form-encoded body that the fake returns for a successful access-token leg.
const QByteArray kAccessAnswer = "oauth_token=test-access-token&oauth_token_secret=test-access-secret";

} // namespace

class TokenExchangeTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<FakeService> m_fake;
    NetworkTransport m_network;
    std::unique_ptr<OAuth1Repository> m_repository;

    // Runs the coroutine through TaskOutcome and blocks until it finishes. On failure it stores
    // the exception when asked and returns empty Credentials, so a slot that expects failure must
    // check the pointer, not the value.
    Credentials await(QCoro::Task<Credentials> task, std::exception_ptr* failure = nullptr)
    {
        TaskOutcome<Credentials> outcome;
        outcome.start(std::move(task));
        outcome.wait();
        if (failure)
            *failure = outcome.error;
        return outcome.value.value_or(Credentials());
    }

    // Maps a data-row name to its leg. Any name other than request or access starts the xauth leg.
    static QCoro::Task<Credentials> startLeg(SignInTokenExchange& exchange, const QString& leg)
    {
        if (leg == QLatin1String("request"))
            return exchange.requestToken();
        if (leg == QLatin1String("access"))
            return exchange.accessToken(kRequestToken,
                QUrl("fluttertavlo://x-callback-url/login_callback?oauth_token=test-request-token"));
        return exchange.xauthAccessToken("someone", "secret");
    }

private slots:
    // m_repository is created only after the base URL variable points at the fake.
    // unreachableServerIsANetworkError likewise sets the variable before it constructs its own
    // repository.
    void init()
    {
        m_fake = std::make_unique<FakeService>();
        QVERIFY(m_fake->listen());
        qputenv("TAVLO_WEB_BASE_URL", m_fake->baseUrl().toString().toUtf8());
        m_repository = std::make_unique<OAuth1Repository>(m_network);
    }

    // The repository is released before the fake it was pointed at. The variable is cleared so it
    // does not outlive the fake.
    void cleanup()
    {
        m_repository.reset();
        m_fake.reset();
        qunsetenv("TAVLO_WEB_BASE_URL");
    }

    // The first leg has no token yet. The header must carry the oauth_callback word but no
    // oauth_token, and nothing goes in the query.
    void requestTokenCarriesTheCallbackWord()
    {
        m_fake->setAnswer("GET", "/oauth/request_token",
            FakeAnswer::text(200,
                "oauth_token=test-request-token&oauth_token_secret=test-request-secret&oauth_callback_"
                "confirmed=true"));
        SignInTokenExchange exchange(*m_repository);
        QCOMPARE(await(exchange.requestToken()), kRequestToken);
        const FakeRequest request = m_fake->requestsTo("/oauth/request_token").value(0);
        QCOMPARE(request.method, QByteArray("GET"));
        QCOMPARE(request.oauthParameter("oauth_callback"), QStringLiteral("fluttertavlo"));
        QVERIFY(!request.header("authorization").contains("oauth_token="));
        QVERIFY(request.rawQuery.isEmpty());
    }

    // authorizeUrl is static and sends no request. The full callback URL is percent-encoded as one
    // query value after the token.
    void authorizeUrlCarriesTheFullCallback()
    {
        QCOMPARE(SignInTokenExchange::authorizeUrl(kRequestToken).toString(QUrl::FullyEncoded),
            m_fake->baseUrl().toString()
                + "/oauth/authorize?oauth_token=test-request-token"
                  "&oauth_callback=fluttertavlo%3A%2F%2Fx-callback-url%2Flogin_callback");
    }

    // With no verifier in the callback, the access leg is signed with the request token alone. It
    // carries no oauth_verifier, no query and no body.
    void accessTokenWithoutVerifier()
    {
        m_fake->setAnswer("POST", "/oauth/access_token", FakeAnswer::text(200, kAccessAnswer));
        SignInTokenExchange exchange(*m_repository);
        const QUrl callback("fluttertavlo://x-callback-url/login_callback?oauth_token=test-request-token");
        QCOMPARE(await(exchange.accessToken(kRequestToken, callback)),
            (Credentials {"test-access-token", "test-access-secret"}));
        const FakeRequest request = m_fake->requestsTo("/oauth/access_token").value(0);
        QCOMPARE(request.method, QByteArray("POST"));
        QCOMPARE(request.oauthParameter("oauth_token"), kRequestToken.token);
        QVERIFY(!request.header("authorization").contains("oauth_verifier"));
        QVERIFY(request.rawQuery.isEmpty());
        QVERIFY(request.body.isEmpty());
    }

    void callbackMismatchSendsNothing_data()
    {
        QTest::addColumn<bool>("pending");
        QTest::addColumn<QString>("callback");
        QTest::newRow("other token")
            << true << "fluttertavlo://x-callback-url/login_callback?oauth_token=someone-else";
        QTest::newRow("no token") << true << "fluttertavlo://x-callback-url/login_callback";
        QTest::newRow("no sign-in waiting")
            << false << "fluttertavlo://x-callback-url/login_callback?oauth_token=test-request-token";
    }

    // The callback may carry another token, carry none, or arrive with no pending token. In each
    // case AppError must be thrown before anything reaches the fake.
    void callbackMismatchSendsNothing()
    {
        QFETCH(bool, pending);
        QFETCH(QString, callback);
        SignInTokenExchange exchange(*m_repository);
        std::exception_ptr failure;
        await(exchange.accessToken(pending ? std::optional(kRequestToken) : std::nullopt, QUrl(callback)),
            &failure);
        QVERIFY(failure);
        QVERIFY_THROWS_EXCEPTION(AppError, std::rethrow_exception(failure));
        QVERIFY(m_fake->requests().isEmpty());
    }

    // xauth credentials travel only in the Authorization header, next to x_auth_mode, with '@'
    // encoded as %40 and the space as %20. There is no oauth_token, since no token exists yet.
    void xauthPasswordInTheHeader()
    {
        m_fake->setAnswer("POST", "/oauth/access_token", FakeAnswer::text(200, kAccessAnswer));
        SignInTokenExchange exchange(*m_repository);
        QCOMPARE(await(exchange.xauthAccessToken("someone", "p@ss w!rd")).token,
            QStringLiteral("test-access-token"));
        const FakeRequest request = m_fake->requestsTo("/oauth/access_token").value(0);
        const QByteArray header = request.header("authorization");
        QVERIFY(header.contains(
            "x_auth_username=\"someone\", x_auth_password=\"p%40ss%20w!rd\", x_auth_mode=\"client_auth\""));
        QVERIFY(!header.contains("oauth_token="));
        QVERIFY(request.body.isEmpty());
        QVERIFY(request.rawQuery.isEmpty());
    }

    void passwordIsNeitherLoggedNorKept_data()
    {
        QTest::addColumn<FakeAnswer>("answer");
        QTest::newRow("signed in") << FakeAnswer::text(200, kAccessAnswer);
        QTest::newRow("refused") << FakeAnswer::text(401, "Invalid password");
    }

    // Runs both after success and after a 401 refusal, so the failure path must also leave no
    // password behind.
    void passwordIsNeitherLoggedNorKept()
    {
        QFETCH(FakeAnswer, answer);
        m_fake->setAnswer("POST", "/oauth/access_token", answer);
        SignInTokenExchange exchange(*m_repository);
        // Built at run time, so its characters live where the exchange can reach them.
        QString password = QStringLiteral("time") + QStringLiteral("line");
        // QString copies share one buffer, so sharedCopy sees any overwrite that the exchange
        // makes to the moved-in password.
        const QString sharedCopy = password;
        const QList<OutputEvent> earlier = logger().recentEvents();
        // Sequence number of the newest earlier event. Only events after it are checked, so logs
        // from previous slots are ignored.
        const quint64 start = earlier.isEmpty() ? 0 : earlier.last().sequence;
        std::exception_ptr failure;
        await(exchange.xauthAccessToken("someone", std::move(password)), &failure);

        // The characters every copy shared are overwritten.
        QVERIFY(!sharedCopy.contains(QStringLiteral("timeline")));
        // The password never reached the log, and masking does not reveal it.
        logger().info(QStringLiteral("GET /statuses/home_timeline.json"));
        const QList<OutputEvent> events = logger().recentEvents();
        QVERIFY(events.last().lines.join('\n').contains("home_timeline"));
        // The last event is the marker just logged, and it is skipped. Every other new event must
        // lack the substring, which also catches a partial leak of the password.
        for (const OutputEvent& event : events.mid(0, events.size() - 1)) {
            if (event.sequence > start)
                QVERIFY(!event.lines.join('\n').contains("timeline"));
        }
    }

    void redirectedExchangeIsSignedForItsOwnUrl_data()
    {
        QTest::addColumn<QString>("leg");
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<int>("status");
        QTest::newRow("request token, 302")
            << "request" << QByteArray("GET") << QByteArray("request_token") << 302;
        QTest::newRow("access token, 308")
            << "access" << QByteArray("POST") << QByteArray("access_token") << 308;
        QTest::newRow("xauth, 307") << "xauth" << QByteArray("POST") << QByteArray("access_token") << 307;
    }

    // The fake answers only a redirected request signed for the URL it went to.
    void redirectedExchangeIsSignedForItsOwnUrl()
    {
        QFETCH(QString, leg);
        QFETCH(QByteArray, method);
        QFETCH(QByteArray, path);
        QFETCH(int, status);
        // The first answer is a redirect status pointing at /oauth/moved/ plus the same path, and
        // only the moved path answers with tokens.
        const QByteArray moved = "/oauth/moved/" + path;
        m_fake->setAnswer(
            method, "/oauth/" + path, FakeAnswer::text(status, "").withHeader("Location", moved));
        m_fake->setAnswer(method, moved, FakeAnswer::text(200, kAccessAnswer));
        SignInTokenExchange exchange(*m_repository);
        const Credentials answer = await(startLeg(exchange, leg));
        QCOMPARE(answer.token, QStringLiteral("test-access-token"));
        const QList<FakeRequest> first = m_fake->requestsTo("/oauth/" + path);
        QCOMPARE(first.size(), 1);
        const FakeRequest redirected = m_fake->requestsTo(moved).value(0);
        QCOMPARE(redirected.method, method);
        // A fresh nonce on the redirected request shows it was signed again rather than replayed.
        // Its body stays empty, and for xauth the username is signed in again.
        QVERIFY(redirected.oauthParameter("oauth_nonce") != first[0].oauthParameter("oauth_nonce"));
        QVERIFY(redirected.body.isEmpty());
        if (leg == "xauth")
            QCOMPARE(redirected.oauthParameter("x_auth_username"), QStringLiteral("someone"));
    }

    void unreachableServerIsANetworkError_data()
    {
        QTest::addColumn<QString>("leg");
        QTest::newRow("request token") << "request";
        QTest::newRow("access token") << "access";
        QTest::newRow("xauth") << "xauth";
    }

    // Nothing listens: every leg says what a timeline refresh says.
    void unreachableServerIsANetworkError()
    {
        QFETCH(QString, leg);
        // Listening and then closing yields a local port with no listener, so the connection
        // attempt fails.
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        qputenv(
            "TAVLO_WEB_BASE_URL", QByteArray("http://127.0.0.1:") + QByteArray::number(closed.serverPort()));
        closed.close();
        // A separate repository is built after the variable changes, which leaves m_repository
        // pointed at the fake.
        OAuth1Repository unreachable(m_network);
        SignInTokenExchange exchange(unreachable);
        std::exception_ptr thrown;
        await(startLeg(exchange, leg), &thrown);
        const Failure failure = Failure::of(thrown);
        // The thrown exception must map to ConnectionError and to the AppTexts::errorNetwork text.
        QCOMPARE(failure.httpKind, std::optional(HttpFailure::Kind::ConnectionError));
        QCOMPARE(failure.message, AppTexts::errorNetwork());
    }

    void answerFailures_data()
    {
        QTest::addColumn<FakeAnswer>("answer");
        QTest::addColumn<QString>("expected");
        QTest::newRow("missing secret")
            << FakeAnswer::text(200, "oauth_token=x") << "params doesn't have a key 'oauth_token_secret'";
        QTest::newRow("missing token")
            << FakeAnswer::text(200, "oauth_token_secret=y") << "params doesn't have a key 'oauth_token'";
        QTest::newRow("http error") << FakeAnswer::text(401, "Invalid consumer") << "http 401";
        QTest::newRow("empty answer") << FakeAnswer::text(200, "") << "decoding";
    }

    // The thrown type decides which catch runs. Missing keys surface as std::invalid_argument
    // carrying the key name, and a 401 surfaces as HttpFailure with its status. An empty body
    // surfaces as DecodingFailure and also logs through the repository's parse error logger. An
    // exception of any other type is not caught here.
    void answerFailures()
    {
        QFETCH(FakeAnswer, answer);
        QFETCH(QString, expected);
        m_fake->setAnswer("POST", "/oauth/access_token", answer);
        SignInTokenExchange exchange(*m_repository);
        std::exception_ptr failure;
        await(exchange.xauthAccessToken("someone", "secret"), &failure);
        QVERIFY(failure);
        try {
            std::rethrow_exception(failure);
        } catch (const std::invalid_argument& error) {
            QCOMPARE(QString::fromUtf8(error.what()), expected);
        } catch (const HttpFailure& error) {
            QCOMPARE(expected, QStringLiteral("http ") + QString::number(error.status().value_or(0)));
        } catch (const DecodingFailure&) {
            QCOMPARE(expected, QStringLiteral("decoding"));
            const auto events = logger().recentEvents();
            QVERIFY(events.last().lines.join('\n').contains("Repository ParseErrorLogger: "));
        }
    }
};

QTEST_GUILESS_MAIN(TokenExchangeTest)
#include "tst_token_exchange.moc"
