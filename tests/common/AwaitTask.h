#pragma once

#include <QCoroTask>
#include <QEventLoop>
#include <QTimer>
#include <QtGlobal>

#include <chrono>
#include <exception>
#include <functional>
#include <optional>

namespace tavlo {

// The one way tests await coroutines. awaitTask runs a task to its end and
// returns its value or rethrows its failure:
//
//   const CachedFile file = awaitTask(cache->getSingleFile(url));
//
// TaskOutcome starts a task, lets the test act while it runs, waits for it
// and keeps its value or failure:
//
//   TaskOutcome<Response> outcome;
//   outcome.start(client->send(options));
//   page.close();
//   QVERIFY(outcome.wait());
//   QCOMPARE(outcome.errorAs<HttpFailure>()->kind(), HttpFailure::Kind::Cancelled);
template<typename T> struct TaskOutcome {
    std::optional<T> value;
    std::exception_ptr error;
    bool done = false;

    void start(QCoro::Task<T> task) { run(std::move(task)); }

    // Runs the event loop until the task ended, for at most the timeout;
    // whether it ended.
    bool wait(std::chrono::milliseconds timeout = std::chrono::seconds(20))
    {
        if (!done) {
            QEventLoop loop;
            m_ended = [&loop] { loop.quit(); };
            QTimer::singleShot(timeout, &loop, &QEventLoop::quit);
            loop.exec();
            m_ended = nullptr;
        }
        return done;
    }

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
        if (m_ended)
            m_ended();
    }

    std::function<void()> m_ended;
};

template<typename T> T awaitTask(QCoro::Task<T> task)
{
    TaskOutcome<T> outcome;
    outcome.start(std::move(task));
    if (!outcome.wait(std::chrono::minutes(2)))
        qFatal("A task the test awaits did not end");
    if (outcome.error)
        std::rethrow_exception(outcome.error);
    return std::move(*outcome.value);
}

inline void awaitTask(QCoro::Task<> task)
{
    awaitTask([](QCoro::Task<> inner) -> QCoro::Task<bool> {
        co_await std::move(inner);
        co_return true;
    }(std::move(task)));
}

} // namespace tavlo
