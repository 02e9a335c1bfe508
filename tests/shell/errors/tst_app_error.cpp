/*
 * Tests runCheckpointAsync and runCheckpointSync. Returned values pass through unchanged. Anything
 * thrown comes out as an AppError that keeps the original failure, its HTTP kind and status when
 * it was an HttpFailure, a stack trace and a message. failureOf catches a coroutine's failure
 * inside a task that always finishes, and asAppError rethrows it to recover the AppError for the
 * checks.
 */
#include "shell/errors/AppError.h"
#include "shell/errors/Checkpoint.h"
#include "shell/errors/DecodingFailure.h"
#include "shell/errors/HttpFailure.h"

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
    throw HttpFailure(HttpFailure::Kind::BadResponse, "Not Found", 404, R"({"error":"gone"})");
    // Because of the co_return this is a coroutine, so the throw is stored in the task and
    // rethrown where the task is awaited.
    co_return 0;
}

QCoro::Task<> failingVoid()
{
    throw DecodingFailure("missing id");
    co_return;
}

// QCoro::waitFor never returns when the task throws, so the failure is caught
// inside a coroutine that always finishes (QCoro cannot return an
// exception_ptr itself, hence the struct).
struct Outcome {
    std::exception_ptr failure;
};

template<typename T> QCoro::Task<Outcome> failureOf(QCoro::Task<T> task)
{
    try {
        co_await std::move(task);
    } catch (...) {
        co_return Outcome {std::current_exception()};
    }
    co_return Outcome {};
}

// Anything that is not an AppError becomes an AppError around a logic_error, so the checks that
// follow fail instead of the test ending on an uncaught exception.
AppError asAppError(std::exception_ptr failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const AppError& error) {
        return error;
    } catch (...) {
    }
    return AppError(std::make_exception_ptr(std::logic_error("not an AppError")));
}

template<typename T> AppError caughtAsync(QCoro::Task<T> task)
{
    return asAppError(QCoro::waitFor(failureOf(std::move(task))).failure);
}

} // namespace

class TestAppError : public QObject {
    Q_OBJECT
private slots:
    void checkpointsPassValuesThrough()
    {
        QCOMPARE(QCoro::waitFor(runCheckpointAsync(answer(7))), 7);
        // The lambda form passes a callable that returns a task, here 40 + 2 = 42.
        QCOMPARE(QCoro::waitFor(runCheckpointAsync([offset = 2] { return answer(40 + offset); })), 42);
        QCOMPARE(runCheckpointSync([] { return QStringLiteral("ok"); }), QStringLiteral("ok"));
    }

    void asyncCheckpointWrapsFailure()
    {
        const AppError error = caughtAsync(runCheckpointAsync(failing()));
        QCOMPARE(error.httpStatus(), std::optional<int>(404));
        QCOMPARE(error.httpKind(), std::optional(HttpFailure::Kind::BadResponse));
        QVERIFY(!error.stackTrace().isEmpty());
        // The message carries the HTTP status of the wrapped HttpFailure.
        QVERIFY(QByteArray(error.what()).contains("status 404"));
    }

    void checkpointsWrapEveryKindOfThrow()
    {
        const AppError fromVoid = caughtAsync(runCheckpointAsync([] { return failingVoid(); }));
        QVERIFY(!fromVoid.httpStatus());
        // A DecodingFailure's message names its type, and the failure has no HTTP status.
        QVERIFY(QByteArray(fromVoid.what()).contains("DecodingFailure: missing id"));

        std::exception_ptr thrown;
        try {
            // A thrown int, not a std::exception, still comes out wrapped.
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
        // httpKind and unwrap look through both AppError layers to the innermost timeout.
        QCOMPARE(outer.httpKind(), std::optional(HttpFailure::Kind::ReceiveTimeout));
        QCOMPARE(outer.unwrap(), timeout);
        // Wrapping a null pointer unwraps to null.
        QVERIFY(!AppError(nullptr).unwrap());
    }
};

QTEST_GUILESS_MAIN(TestAppError)
#include "tst_app_error.moc"
