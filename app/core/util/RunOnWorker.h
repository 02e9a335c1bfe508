#pragma once

#include <QCoroFuture>
#include <QCoroTask>
#include <QThreadPool>
#include <QtConcurrent>

#include <concepts>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

namespace tavlo {

namespace detail {

template<typename Result> struct WorkerOutcome {
    std::optional<Result> value;
    std::exception_ptr failure;
};

template<> struct WorkerOutcome<void> {
    std::exception_ptr failure;
};

} // namespace detail

// Runs blocking work on a thread of the pool and resumes the awaiting
// coroutine on its own thread with the work's result; whatever the work
// throws is rethrown there unchanged (QtConcurrent alone would wrap it in
// QUnhandledException). The function and its arguments are passed apart and
// stored by value: a lambda with captures written inside a co_await
// expression is destroyed twice by g++ 12.
template<typename Function, typename... Args>
requires std::invocable<Function&, Args&...> QCoro::Task<std::invoke_result_t<Function&, Args&...>>
runOnWorker(QThreadPool* pool, Function function, Args... args)
{
    using Result = std::invoke_result_t<Function&, Args&...>;
    auto outcome = std::make_shared<detail::WorkerOutcome<Result>>();
    QFuture<void> done = QtConcurrent::run(
        pool, [outcome, function = std::move(function), ... args = std::move(args)]() mutable {
            try {
                if constexpr (std::is_void_v<Result>)
                    std::invoke(function, args...);
                else
                    outcome->value.emplace(std::invoke(function, args...));
            } catch (...) {
                outcome->failure = std::current_exception();
            }
        });
    co_await done;
    if (outcome->failure)
        std::rethrow_exception(outcome->failure);
    if constexpr (!std::is_void_v<Result>)
        co_return std::move(*outcome->value);
}

// The same on the application's global thread pool.
template<typename Function, typename... Args>
requires std::invocable<Function&, Args&...> QCoro::Task<std::invoke_result_t<Function&, Args&...>>
runOnWorker(Function function, Args... args)
{
    return runOnWorker(QThreadPool::globalInstance(), std::move(function), std::move(args)...);
}

} // namespace tavlo
