#pragma once

#include <QCoroTask>

#include <exception>
#include <optional>

namespace tavlo::fake {

// Runs a coroutine from a test and keeps what it produced, so the test can
// wait with QTRY_VERIFY(outcome.done) and then inspect the value or failure:
//
//   CoroutineOutcome<Response> outcome;
//   outcome.start(client->send(options));
//   QTRY_VERIFY(outcome.done);
//   QVERIFY(outcome.value);
template<typename T> struct CoroutineOutcome {
    std::optional<T> value;
    std::exception_ptr error;
    bool done = false;

    void start(QCoro::Task<T> task) { run(std::move(task)); }

    // The failure as type E, or nullopt when it failed otherwise or not at all.
    template<typename E> std::optional<E> errorAs() const
    {
        if (!error)
            return std::nullopt;
        try {
            std::rethrow_exception(error);
        } catch (const E& failure) {
            return failure;
        } catch (...) {
            return std::nullopt;
        }
    }

private:
    QCoro::Task<> run(QCoro::Task<T> task)
    {
        try {
            value = co_await std::move(task);
        } catch (...) {
            error = std::current_exception();
        }
        done = true;
    }
};

} // namespace tavlo::fake
