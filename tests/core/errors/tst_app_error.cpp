/*
 * Checks how AppError turns a wrapped exception into user text, and how the checkpoint helpers
 * rethrow failures as AppError. answer and failing produce tasks that succeed or throw. asAppError
 * and caughtAsync turn whatever was thrown back into an AppError. When nothing or something else
 * was thrown, they give one wrapping a logic_error, so a mismatch shows up as a failed comparison
 * and not as a crash. init resets the global language to English before every test, because rows
 * of formatsOtherFailures switch it.
 */
#include "core/errors/AppError.h"
#include "core/errors/Checkpoint.h"
#include "core/errors/DecodingFailure.h"
#include "core/errors/HttpFailure.h"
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

// The co_return after the throw is never reached; it only makes this a coroutine, so the
// HttpFailure travels inside the task and surfaces when the task is awaited, not when failing() is
// called.
QCoro::Task<int> failing()
{
    throw HttpFailure(HttpFailure::Kind::BadResponse, "Not Found", 404, R"({"error":"gone"})");
    co_return 0;
}

QCoro::Task<> failingVoid()
{
    throw DecodingFailure("missing id");
    co_return;
}

// Rethrows so the exception's dynamic type can be matched. An AppError is returned as is, and
// anything else becomes an AppError around a logic_error whose text names the mismatch.
AppError asAppError(const std::exception_ptr& failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const AppError& error) {
        return error;
    } catch (...) {
    }
    return AppError(std::make_exception_ptr(std::logic_error("not an AppError")));
}

// Awaits the task and converts whatever it throws. A task that completes normally yields an
// AppError around a "no failure" logic_error, so checks on status or kind fail instead of passing
// vacuously.
template<typename T> AppError caughtAsync(QCoro::Task<T> task)
{
    try {
        awaitTask(std::move(task));
    } catch (...) {
        return asAppError(std::current_exception());
    }
    return AppError(std::make_exception_ptr(std::logic_error("no failure")));
}

} // namespace

// QTest::addColumn and QFETCH need these types registered as metatypes to carry them through data
// rows.
Q_DECLARE_METATYPE(HttpFailure::Kind)
Q_DECLARE_METATYPE(AppLanguage)
Q_DECLARE_METATYPE(std::exception_ptr)

class TestAppError : public QObject {
    Q_OBJECT
private slots:
    void init() { AppLocalizations::global().setLanguage(AppLanguage::English); }

    void formatsHttpFailures_data()
    {
        QTest::addColumn<HttpFailure::Kind>("kind");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("expected");
        using Kind = HttpFailure::Kind;
        // The same JSON body gives different text by status. The 404 row expects the service's
        // message with a prefix, and the 500 row expects it bare.
        const QByteArray serviceError = R"({"request":"/x.json","error":"Too fast"})";
        const auto row
            = [](const char* name, Kind kind, int status, const QByteArray& body, const QString& expected) {
                  QTest::newRow(name) << kind << status << body << expected;
              };
        const QString timedOut = "The request timed out, please check your connection";
        row("connection timeout", Kind::ConnectionTimeout, 0, {}, timedOut);
        row("send timeout", Kind::SendTimeout, 0, {}, timedOut);
        row("receive timeout", Kind::ReceiveTimeout, 0, {}, timedOut);
        row("bad certificate", Kind::BadCertificate, 0, {},
            "Certificate error connecting to Fanfou, please check your network");
        row("400", Kind::BadResponse, 400, {}, "Invalid request, please check and try again");
        // A non-JSON body on 401 still yields the authentication text, since the status alone
        // picks the message.
        row("401", Kind::BadResponse, 401, "not json", "Authentication failed, please sign in again");
        row("403", Kind::BadResponse, 403, {}, "You don't have permission to access this");
        row("404", Kind::BadResponse, 404, {},
            "Content not found \u2014 it may have been deleted, or you don't have access");
        row("413", Kind::BadResponse, 413, {}, "The photo is too large, please check and try again");
        row("404 with the service's message", Kind::BadResponse, 404, serviceError, "Fanfou: Too fast");
        row("500 with the service's message", Kind::BadResponse, 500, serviceError, "Too fast");
        // With no usable error field, a 500 falls back to the reason text the test passes at
        // construction ("Internal Server Error"), whether the body is empty or its error is a
        // number.
        row("500 with an empty body", Kind::BadResponse, 500, {}, "Internal Server Error");
        row("500 whose error is not text", Kind::BadResponse, 500, R"({"error":5})", "Internal Server Error");
        row("cancelled", Kind::Cancelled, 0, {}, "The request was cancelled");
        row("connection error", Kind::ConnectionError, 0, {},
            "Network error \u2014 the Fanfou server may also be having trouble");
        row("unknown", Kind::Unknown, 0, {}, "An unknown error occurred");
    }

    void formatsHttpFailures()
    {
        QFETCH(HttpFailure::Kind, kind);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, expected);
        const HttpFailure failure(
            kind, "Internal Server Error", status ? std::optional(status) : std::nullopt, body);
        const AppError error(std::make_exception_ptr(failure));
        QCOMPARE(error.formatError(), expected);
        // toString must give exactly the same text as formatError.
        QCOMPARE(error.toString(), expected);
    }

    void formatsOtherFailures_data()
    {
        QTest::addColumn<AppLanguage>("language");
        QTest::addColumn<std::exception_ptr>("error");
        QTest::addColumn<QString>("expected");
        const auto timeout = std::make_exception_ptr(HttpFailure(HttpFailure::Kind::ReceiveTimeout, "slow"));
        // A null exception_ptr still yields a generic sentence instead of an empty string.
        QTest::newRow("no error") << AppLanguage::English << std::exception_ptr() << "Something went wrong";
        // Two AppError layers around a timeout are looked through to the innermost HttpFailure.
        QTest::newRow("nested AppErrors around a timeout")
            << AppLanguage::English
            << std::make_exception_ptr(AppError(std::make_exception_ptr(AppError(timeout))))
            << "The request timed out, please check your connection";
        QTest::newRow("decoding failure")
            << AppLanguage::English << std::make_exception_ptr(DecodingFailure("id is missing"))
            << "Couldn't load content.\nIf this keeps happening, please report it \u2014 or the Fanfou API "
               "may be "
               "temporarily unavailable.";
        // Unlike HTTP and decoding failures, a plain std::exception keeps its own what() text.
        QTest::newRow("any other exception keeps its text")
            << AppLanguage::English << std::make_exception_ptr(std::runtime_error("Disk full"))
            << "Disk full";
        QTest::newRow("Japanese timeout")
            << AppLanguage::Japanese << timeout << "リクエストがタイムアウトしました。接続を確認してください";
        QTest::newRow("Traditional service message")
            << AppLanguage::TraditionalChinese
            << std::make_exception_ptr(
                   HttpFailure(HttpFailure::Kind::BadResponse, "x", 403, R"({"error":"no"})"))
            << "飯否提示：no";
    }

    void formatsOtherFailures()
    {
        QFETCH(AppLanguage, language);
        QFETCH(std::exception_ptr, error);
        QFETCH(QString, expected);
        // Set per row; init puts English back before the next test.
        AppLocalizations::global().setLanguage(language);
        QCOMPARE(AppError::formatError(error), expected);
    }

    void checkpointsPassValuesThrough()
    {
        QCOMPARE(awaitTask(runCheckpointAsync(answer(7))), 7);
        // The async checkpoint also accepts a callable that returns a task, and the callable's
        // captures reach the call (40 + 2 = 42).
        QCOMPARE(awaitTask(runCheckpointAsync([offset = 2] { return answer(40 + offset); })), 42);
        QCOMPARE(runCheckpointSync([] { return QStringLiteral("ok"); }), QStringLiteral("ok"));
    }

    void asyncCheckpointWrapsFailure()
    {
        // The AppError built by the checkpoint exposes the HttpFailure's status and kind, carries
        // a stack trace, and mentions the status in what().
        const AppError error = caughtAsync(runCheckpointAsync(failing()));
        QCOMPARE(error.httpStatus(), std::optional<int>(404));
        QCOMPARE(error.httpKind(), std::optional(HttpFailure::Kind::BadResponse));
        QVERIFY(!error.stackTrace().isEmpty());
        QVERIFY(QByteArray(error.what()).contains("status 404"));
    }

    void checkpointsWrapEveryKindOfThrow()
    {
        const AppError fromVoid = caughtAsync(runCheckpointAsync([] { return failingVoid(); }));
        QVERIFY(!fromVoid.httpStatus());
        // A DecodingFailure's text appears in what() as its type name, a colon and its message.
        QVERIFY(QByteArray(fromVoid.what()).contains("DecodingFailure: missing id"));

        std::exception_ptr thrown;
        try {
            // A thrown int is not a std::exception, yet the sync checkpoint still lets an AppError
            // escape. The checks expect it to wrap something and to carry no HTTP kind.
            runCheckpointSync([]() -> int { throw 5; });
        } catch (...) {
            thrown = std::current_exception();
        }
        const AppError fromSync = asAppError(thrown);
        QVERIFY(fromSync.wrapped());
        QVERIFY(!fromSync.httpKind());
    }

    void unwrapsNestedErrors()
    {
        const auto timeout = std::make_exception_ptr(HttpFailure(HttpFailure::Kind::ReceiveTimeout, "slow"));
        const AppError outer(std::make_exception_ptr(AppError(timeout)));
        // httpKind looks through the outer AppError to the HttpFailure inside.
        QCOMPARE(outer.httpKind(), std::optional(HttpFailure::Kind::ReceiveTimeout));
        // unwrap hands back the very exception_ptr given to the inner AppError.
        QCOMPARE(outer.unwrap(), timeout);
        // Null input unwraps to a null pointer.
        QVERIFY(!AppError(nullptr).unwrap());
    }
};

QTEST_GUILESS_MAIN(TestAppError)
#include "tst_app_error.moc"
