/*
 * Checks Failure::of, which sorts any thrown value into a kind, a user message in the current
 * language, an internal detail and, for HTTP, the HTTP kind and status. The helper coroutines
 * succeed or throw inside a task. The checkpoint tests cover checkpointAsync and checkpointSync,
 * which return an Outcome holding either a value or a Failure. They also cover runCheckpointSync,
 * which throws an AppError carrying that Failure. init resets the language to English before each
 * test because some rows switch it.
 */
#include "core/errors/AppError.h"
#include "core/errors/Checkpoint.h"
#include "core/errors/DecodingFailure.h"
#include "core/errors/Failure.h"
#include "core/errors/HttpFailure.h"
#include "core/errors/StoreFailure.h"
#include "core/l10n/AppLocalizations.h"
#include "tests/common/AwaitTask.h"

#include <QCoroTask>
#include <QTest>

#include <stdexcept>

using namespace tavlo;

namespace {

QCoro::Task<int> answer(int value)
{
    co_return value;
}

QCoro::Task<int> failing()
{
    // The co_return is never reached; it makes this a coroutine, so the exception is stored in the
    // task and raised on await.
    throw HttpFailure(HttpFailure::Kind::BadResponse, "Not Found", 404, R"({"error":"gone"})");
    co_return 0;
}

QCoro::Task<> answerVoid()
{
    co_return;
}

QCoro::Task<> failingVoid()
{
    throw DecodingFailure("missing id");
    co_return;
}

} // namespace

Q_DECLARE_METATYPE(HttpFailure::Kind)
Q_DECLARE_METATYPE(Failure::Kind)
Q_DECLARE_METATYPE(AppLanguage)
Q_DECLARE_METATYPE(std::exception_ptr)

class TestFailure : public QObject {
    Q_OBJECT
private slots:
    void init() { AppLocalizations::global().setLanguage(AppLanguage::English); }

    void takesInHttpFailures_data()
    {
        QTest::addColumn<HttpFailure::Kind>("httpKind");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("message");
        using Kind = HttpFailure::Kind;
        const QByteArray serviceError = R"({"request":"/x.json","error":"Too fast"})";
        const auto row
            = [](const char* name, Kind kind, int status, const QByteArray& body, const QString& message) {
                  QTest::newRow(name) << kind << status << body << message;
              };
        const QString timedOut = "The request timed out, please check your connection";
        row("connection timeout", Kind::ConnectionTimeout, 0, {}, timedOut);
        row("send timeout", Kind::SendTimeout, 0, {}, timedOut);
        row("receive timeout", Kind::ReceiveTimeout, 0, {}, timedOut);
        row("bad certificate", Kind::BadCertificate, 0, {},
            "Certificate error connecting to Fanfou, please check your network");
        row("400", Kind::BadResponse, 400, {}, "Invalid request, please check and try again");
        row("401", Kind::BadResponse, 401, "not json", "Authentication failed, please sign in again");
        row("403", Kind::BadResponse, 403, {}, "You don't have permission to access this");
        row("404", Kind::BadResponse, 404, {},
            "Content not found \u2014 it may have been deleted, or you don't have access");
        // With no file flag passed, a 413 gets the generic too-large text; the photo wording
        // depends on the flag tested below.
        row("413", Kind::BadResponse, 413, {}, "The Fanfou server refused the request as too large");
        row("404 with the service's message", Kind::BadResponse, 404, serviceError, "Fanfou: Too fast");
        // Unlike AppError::formatError, a 500 carrying the service's own message gets the same
        // prefixed text as a 404.
        row("500 with the service's message", Kind::BadResponse, 500, serviceError, "Fanfou: Too fast");
        // The service's error text is shown as given, even when it looks like a path.
        row("500 with a server path as its error", Kind::BadResponse, 500,
            R"({"error":"/srv/api/lib/Db.php:12"})", "Fanfou: /srv/api/lib/Db.php:12");
        // Without a usable error field, the message names the status number, here 500.
        row("500 with an empty body", Kind::BadResponse, 500, {},
            "The Fanfou server answered with an error (HTTP 500)");
        row("500 whose error is not text", Kind::BadResponse, 500, R"({"error":5})",
            "The Fanfou server answered with an error (HTTP 500)");
        // Every redirect status in these rows gets this one message.
        const QString redirect = "The Fanfou server sent the request on to an address Tavlo won't follow";
        row("refused 302", Kind::BadResponse, 302, {}, redirect);
        row("refused 307", Kind::BadResponse, 307, {}, redirect);
        row("308 after the redirect limit", Kind::BadResponse, 308, {}, redirect);
        // Status 0 becomes nullopt, and a bad response with no status gets the unknown-error text.
        row("bad response without a status", Kind::BadResponse, 0, {}, "An unknown error occurred");
        row("cancelled", Kind::Cancelled, 0, {}, "The request was cancelled");
        row("connection error", Kind::ConnectionError, 0, {},
            "Network error \u2014 the Fanfou server may also be having trouble");
        row("unknown", Kind::Unknown, 0, {}, "An unknown error occurred");
    }

    void takesInHttpFailures()
    {
        QFETCH(HttpFailure::Kind, httpKind);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, message);
        // "Internal Server Error" is the transport text; it must reach detail, not the message.
        const HttpFailure thrown(
            httpKind, "Internal Server Error", status ? std::optional(status) : std::nullopt, body);
        const Failure failure = Failure::of(std::make_exception_ptr(thrown));
        QCOMPARE(failure.kind, Failure::Kind::Http);
        QCOMPARE(failure.httpKind, std::optional(httpKind));
        QCOMPARE(failure.message, message);
        // Status 0 rows must come out with no status, others with the same number.
        QCOMPARE(failure.httpStatus, status ? std::optional(status) : std::nullopt);
        QVERIFY(failure.detail.contains("Internal Server Error"));
    }

    void tooLargeNamesThePhotoOnlyWhenOneWasSent_data()
    {
        QTest::addColumn<bool>("carriedFile");
        QTest::addColumn<QString>("message");
        QTest::newRow("a read") << false << "The Fanfou server refused the request as too large";
        QTest::newRow("a photo upload") << true << "The photo is too large, please check and try again";
    }

    void tooLargeNamesThePhotoOnlyWhenOneWasSent()
    {
        QFETCH(bool, carriedFile);
        QFETCH(QString, message);
        // The fifth argument marks that the request carried a file; only then does a 413 mention
        // the photo.
        const HttpFailure thrown(HttpFailure::Kind::BadResponse, "Payload Too Large", 413, {}, carriedFile);
        QCOMPARE(Failure::of(std::make_exception_ptr(thrown)).message, message);
    }

    void takesInOtherFailures_data()
    {
        QTest::addColumn<AppLanguage>("language");
        QTest::addColumn<std::exception_ptr>("error");
        QTest::addColumn<Failure::Kind>("kind");
        QTest::addColumn<QString>("message");
        const auto timeout = std::make_exception_ptr(HttpFailure(HttpFailure::Kind::ReceiveTimeout, "slow"));
        // A null exception_ptr is classed Internal with the generic message.
        QTest::newRow("no error") << AppLanguage::English << std::exception_ptr() << Failure::Kind::Internal
                                  << "Something went wrong";
        QTest::newRow("nested AppErrors around a timeout")
            << AppLanguage::English
            << std::make_exception_ptr(AppError(std::make_exception_ptr(AppError(timeout))))
            << Failure::Kind::Http << "The request timed out, please check your connection";
        QTest::newRow("decoding failure")
            << AppLanguage::English << std::make_exception_ptr(DecodingFailure("id is missing"))
            << Failure::Kind::Decoding
            << "Couldn't load content.\nIf this keeps happening, please report it \u2014 or the Fanfou API "
               "may be temporarily unavailable.";
        // A StoreFailure with no cause given is classed Storage.
        QTest::newRow("store failure")
            << AppLanguage::English << std::make_exception_ptr(StoreFailure("cannot open x"))
            << Failure::Kind::Storage << "Couldn't read or save data on this device";
        // Cause::Locked turns a StoreFailure into its own Locked kind, with the message in
        // Japanese for this row.
        QTest::newRow("locked store")
            << AppLanguage::Japanese
            << std::make_exception_ptr(StoreFailure("read of x failed", StoreFailure::Cause::Locked))
            << Failure::Kind::Locked << "キーリングがロックされています";
        // Unlike AppError::formatError, a plain exception's text is not shown; the user gets the
        // generic sentence.
        QTest::newRow("any other exception")
            << AppLanguage::English << std::make_exception_ptr(std::runtime_error("Disk full"))
            << Failure::Kind::Internal << "Something went wrong";
        // A thrown int, not derived from std::exception, is still classed Internal.
        QTest::newRow("not a std::exception") << AppLanguage::English << std::make_exception_ptr(5)
                                              << Failure::Kind::Internal << "Something went wrong";
        QTest::newRow("Japanese timeout") << AppLanguage::Japanese << timeout << Failure::Kind::Http
                                          << "リクエストがタイムアウトしました。接続を確認してください";
        QTest::newRow("Traditional service message")
            << AppLanguage::TraditionalChinese
            << std::make_exception_ptr(
                   HttpFailure(HttpFailure::Kind::BadResponse, "x", 403, R"({"error":"no"})"))
            << Failure::Kind::Http << "飯否提示：no";
        QTest::newRow("Simplified store failure")
            << AppLanguage::SimplifiedChinese << std::make_exception_ptr(StoreFailure("cannot open x"))
            << Failure::Kind::Storage << "无法读取或保存本机数据";
    }

    void takesInOtherFailures()
    {
        QFETCH(AppLanguage, language);
        QFETCH(std::exception_ptr, error);
        QFETCH(Failure::Kind, kind);
        QFETCH(QString, message);
        AppLocalizations::global().setLanguage(language);
        const Failure failure = Failure::of(error);
        QCOMPARE(failure.kind, kind);
        QCOMPARE(failure.message, message);
    }

    // What a failure says inside (paths, URLs, parameter names, response
    // pages) reaches the log only; the user reads a sentence.
    void userTextKeepsDetailInside_data()
    {
        // Each row hides a token in the exception text; it must appear in detail and never in
        // message.
        QTest::addColumn<std::exception_ptr>("error");
        QTest::addColumn<QString>("inside");
        QTest::newRow("decoding failure")
            << std::make_exception_ptr(DecodingFailure("Status: \"user\" must be an object, not 5"))
            << "\"user\" must be an object";
        // Both the transport text and the HTML body hold internal text; only the body's server
        // path is checked here.
        QTest::newRow("HTTP error with a body")
            << std::make_exception_ptr(HttpFailure(HttpFailure::Kind::BadResponse,
                   "Error transferring https://api.fanfou.com/statuses/home_timeline.json - server replied: "
                   "Bad Gateway",
                   502, "<html><body>upstream /srv/fanfou/api.php failed</body></html>"))
            << "/srv/fanfou/api.php";
        QTest::newRow("HTTP error's transport text")
            << std::make_exception_ptr(HttpFailure(HttpFailure::Kind::ConnectionError,
                   "Couldn't resolve host name: api.fanfou.com/account/verify_credentials.json"))
            << "verify_credentials.json";
        QTest::newRow("runtime error with a path") << std::make_exception_ptr(
            std::runtime_error("Cannot decode the image /home/someone/Pictures/IMG_0001.HEIC"))
                                                   << "/home/someone/Pictures";
        QTest::newRow("missing OAuth parameter")
            << std::make_exception_ptr(std::invalid_argument("params doesn't have a key 'oauth_token'"))
            << "oauth_token";
        QTest::newRow("store failure") << std::make_exception_ptr(StoreFailure(
            "cannot open /home/someone/.local/share/me.orvane/Tavlo/filter_box.sqlite: disk I/O error"))
                                       << "filter_box.sqlite";
        // A store failure wrapped in an AppError is unwrapped, and its path still stays out of the
        // message.
        QTest::newRow("store failure inside an AppError") << std::make_exception_ptr(
            AppError(std::make_exception_ptr(StoreFailure("database is locked: /tmp/x/state.sqlite"))))
                                                          << "state.sqlite";
    }

    void userTextKeepsDetailInside()
    {
        QFETCH(std::exception_ptr, error);
        QFETCH(QString, inside);
        const Failure failure = Failure::of(error);
        // The message must never be empty, so dropping the detail cannot leave the user with no
        // text.
        QVERIFY(!failure.message.isEmpty());
        QVERIFY2(!failure.message.contains(inside), qPrintable(failure.message));
        QVERIFY2(failure.detail.contains(inside), qPrintable(failure.detail));
    }

    void checkpointsPassValuesThrough()
    {
        // On success the Outcome holds the task's value; the callable form shows captures reach
        // the call (40 + 2 = 42).
        QCOMPARE(awaitTask(checkpointAsync(answer(7))).value(), 7);
        QCOMPARE(awaitTask(checkpointAsync([offset = 2] { return answer(40 + offset); })).value(), 42);
        // A void task gives an Outcome<void> that reports success.
        QVERIFY(awaitTask(checkpointAsync(answerVoid())).succeeded());
        QCOMPARE(checkpointSync([] { return QStringLiteral("ok"); }).value(), QStringLiteral("ok"));
        // runCheckpointSync returns the bare value, not an Outcome.
        QCOMPARE(runCheckpointSync([] { return QStringLiteral("ok"); }), QStringLiteral("ok"));
    }

    void asyncCheckpointTakesInFailure()
    {
        const Outcome<int> outcome = awaitTask(checkpointAsync(failing()));
        // A failed Outcome is false when tested.
        QVERIFY(!outcome);
        const Failure& failure = outcome.failure();
        QCOMPARE(failure.httpKind, std::optional(HttpFailure::Kind::BadResponse));
        QCOMPARE(failure.httpStatus, std::optional<int>(404));
        // The message comes from the JSON body's error field, "gone", with the service prefix,
        // while detail keeps the status.
        QCOMPARE(failure.message, QStringLiteral("Fanfou: gone"));
        QVERIFY(!failure.stackTrace.isEmpty());
        QVERIFY(failure.detail.contains("status 404"));
    }

    void checkpointsTakeInEveryKindOfThrow()
    {
        const Outcome<void> fromVoid = awaitTask(checkpointAsync([] { return failingVoid(); }));
        QVERIFY(!fromVoid);
        QCOMPARE(fromVoid.failure().kind, Failure::Kind::Decoding);
        QVERIFY(fromVoid.failure().detail.contains("DecodingFailure: missing id"));

        // Thrown by the call itself, before there is a task to await.
        const auto refused = []() -> QCoro::Task<int> { throw std::invalid_argument("no such page"); };
        // refused has no co_await or co_return, so it is an ordinary function and throws during
        // the call. checkpointAsync must catch that too and still return a failed Outcome.
        const Outcome<int> fromCall = awaitTask(checkpointAsync(refused));
        QVERIFY(!fromCall);
        QCOMPARE(fromCall.failure().kind, Failure::Kind::Internal);
        QVERIFY(fromCall.failure().detail.contains("no such page"));

        // A thrown int becomes an Internal failure with no HTTP kind.
        const Outcome<int> fromSync = checkpointSync([]() -> int { throw 5; });
        QVERIFY(!fromSync);
        QCOMPARE(fromSync.failure().kind, Failure::Kind::Internal);
        QVERIFY(!fromSync.failure().httpKind);

        // An AppError built from a Failure passes that Failure through, so its kind and message
        // survive.
        const Outcome<void> fromCarrier = checkpointSync(
            [] { throw AppError(Failure::withMessage(Failure::Kind::InvalidInput, "Too long", "140+")); });
        QVERIFY(!fromCarrier);
        QCOMPARE(fromCarrier.failure().kind, Failure::Kind::InvalidInput);
        QCOMPARE(fromCarrier.failure().message, QStringLiteral("Too long"));

        std::optional<Failure> thrown;
        try {
            // runCheckpointSync throws an AppError whose what() is the Failure's detail encoded as
            // UTF-8.
            runCheckpointSync([]() -> int { throw 5; });
        } catch (const AppError& error) {
            thrown = error.failure();
            QCOMPARE(QByteArray(error.what()), thrown->detail.toUtf8());
        }
        // Confirms the catch ran, so a call that did not throw fails the test.
        QVERIFY(thrown);
        QCOMPARE(thrown->kind, Failure::Kind::Internal);
    }

    void nestingKeepsTheInnermostFailure()
    {
        // Nesting an AppError inside another must keep the inner Failure, so detail and the first
        // eight stack frames match.
        const AppError inner(std::make_exception_ptr(HttpFailure(HttpFailure::Kind::ReceiveTimeout, "slow")));
        const AppError outer(std::make_exception_ptr(inner));
        QCOMPARE(outer.failure().httpKind, std::optional(HttpFailure::Kind::ReceiveTimeout));
        QCOMPARE(outer.failure().detail, inner.failure().detail);
        QCOMPARE(outer.failure().stackTrace.frames(8), inner.failure().stackTrace.frames(8));
    }
};

QTEST_GUILESS_MAIN(TestFailure)
#include "tst_failure.moc"
