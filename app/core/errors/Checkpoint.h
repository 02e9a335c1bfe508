#pragma once

#include "core/errors/AppError.h"

#include <QCoroTask>

#include <concepts>
#include <exception>
#include <type_traits>
#include <utility>

namespace tavlo {

// Checkpoints around every service and storage call of a state holder: the
// value passes through unchanged, and anything thrown comes out as an
// AppError carrying it as a Failure. Nothing is logged here; the caller logs
// the failure and keeps it in its state.
//
//   const auto page = co_await runCheckpointAsync(api.homeTimeline(query));
//   const auto fetch = [&] { return api.homeTimeline(query); };
//   const auto page = co_await runCheckpointAsync(fetch);
//   const Draft draft = runCheckpointSync([&] { return box.get(key); });
//
// Name the lambda rather than writing it inside the co_await: g++ 12
// destroys temporaries of a co_await expression twice.

template<typename T> QCoro::Task<T> runCheckpointAsync(QCoro::Task<T> task)
{
    try {
        co_return co_await std::move(task);
    } catch (...) {
        throw AppError(std::current_exception());
    }
}

// The callable is kept alive until its task finished, so a lambda that is
// itself a coroutine may use its captures.
template<typename Action>
requires std::invocable<Action&>
auto runCheckpointAsync(Action action) -> std::invoke_result_t<Action&>
{
    try {
        co_return co_await action();
    } catch (...) {
        throw AppError(std::current_exception());
    }
}

template<typename Action> auto runCheckpointSync(Action&& action) -> std::invoke_result_t<Action&>
{
    try {
        return std::forward<Action>(action)();
    } catch (...) {
        throw AppError(std::current_exception());
    }
}

} // namespace tavlo
