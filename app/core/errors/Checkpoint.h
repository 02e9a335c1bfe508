#pragma once

#include "core/errors/AppError.h"
#include "core/errors/Outcome.h"

#include <QCoroTask>

#include <concepts>
#include <exception>
#include <type_traits>
#include <utility>

namespace tavlo {

// Checkpoints around every service and storage call of a state holder: the
// value passes through unchanged, and anything thrown (an AppError or any
// other exception) comes out as the Failure of an Outcome the holder branches
// on. Nothing is logged here; the caller logs the failure and keeps it in its
// state.
//
//   const Outcome<Page> page = co_await checkpointAsync(api.homeTimeline(query));
//   const auto fetch = [&] { return api.homeTimeline(query); };
//   const Outcome<Page> page = co_await checkpointAsync(fetch);
//   const Outcome<Draft> draft = checkpointSync([&] { return box.get(key); });
//
// Name the lambda rather than writing it inside the co_await: g++ 12
// destroys temporaries of a co_await expression twice.

template<typename T> QCoro::Task<Outcome<T>> checkpointAsync(QCoro::Task<T> task)
{
    try {
        if constexpr (std::is_void_v<T>) {
            co_await std::move(task);
            co_return Outcome<void>();
        } else {
            co_return Outcome<T>(co_await std::move(task));
        }
    } catch (...) {
        co_return Outcome<T>(Failure::of(std::current_exception()));
    }
}

// The callable is kept alive until its task finished, so a lambda that is
// itself a coroutine may use its captures; what the call itself throws is
// taken in too.
template<typename Action>
requires std::invocable<Action&>
auto checkpointAsync(Action action)
    -> QCoro::Task<Outcome<typename std::invoke_result_t<Action&>::value_type>>
{
    using T = typename std::invoke_result_t<Action&>::value_type;
    try {
        if constexpr (std::is_void_v<T>) {
            co_await action();
            co_return Outcome<void>();
        } else {
            co_return Outcome<T>(co_await action());
        }
    } catch (...) {
        co_return Outcome<T>(Failure::of(std::current_exception()));
    }
}

template<typename Action> auto checkpointSync(Action&& action) -> Outcome<std::invoke_result_t<Action&>>
{
    using T = std::invoke_result_t<Action&>;
    try {
        if constexpr (std::is_void_v<T>) {
            std::forward<Action>(action)();
            return Outcome<void>();
        } else {
            return Outcome<T>(std::forward<Action>(action)());
        }
    } catch (...) {
        return Outcome<T>(Failure::of(std::current_exception()));
    }
}

// For a call whose callers let the failure travel on as an exception: what
// it throws becomes an AppError carrying the Failure.
template<typename Action> auto runCheckpointSync(Action&& action) -> std::invoke_result_t<Action&>
{
    try {
        return std::forward<Action>(action)();
    } catch (...) {
        throw AppError(std::current_exception());
    }
}

} // namespace tavlo
