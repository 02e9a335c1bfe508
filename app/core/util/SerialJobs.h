#pragma once

#include <QCoroTask>

#include <concepts>
#include <coroutine>
#include <deque>
#include <memory>
#include <type_traits>

namespace tavlo {

// A first-in, first-out line of coroutine jobs: a job starts once every job
// handed in before it has ended, successfully or not, and its caller gets the
// job's own result or failure. Jobs that read and then write shared state
// (a stored list, a folder of files) see what the job before them left.
//
//   const auto save = [this, accounts] { return store.save(accounts); };
//   co_await m_jobs.run(save);
//
// Name the job rather than writing the lambda inside the co_await: g++ 12
// destroys temporaries of a co_await expression twice. The line outlives its
// owner while a job runs, so a job must check that what it touches still
// exists after every co_await, as any coroutine does.
class SerialJobs {
public:
    SerialJobs();

    template<typename Job>
    requires std::invocable<Job&>
    auto run(Job job) -> std::invoke_result_t<Job&>
    {
        // The frame keeps the line: the owner may be gone by this job's turn.
        const std::shared_ptr<Line> line = m_line;
        co_await Turn {line.get()};
        const TurnEnd end {line};
        co_return co_await job();
    }

    // Whether a job runs or waits.
    bool isBusy() const { return m_line->busy; }

private:
    struct Line {
        bool busy = false;
        std::deque<std::coroutine_handle<>> waiting;
    };

    // Trivially destructible: g++ 12 destroys a co_await operand twice.
    struct Turn {
        Line* line;

        bool await_ready() const;
        void await_suspend(std::coroutine_handle<> waiter) const;
        void await_resume() const { }
    };

    // Hands the line to the next waiting job when the running one ends.
    struct TurnEnd {
        std::shared_ptr<Line> line;
        ~TurnEnd();
    };

    std::shared_ptr<Line> m_line;
};

} // namespace tavlo
