#pragma once

#include "core/errors/Failure.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>

#include <exception>
#include <functional>
#include <optional>
#include <utility>

namespace tavlo {

namespace detached {

// Where a task was started, filled in at the caller like std::source_location,
// which clang 14 (the exception check's compiler) cannot read in libstdc++ 12.
struct StartPlace {
    const char* file = "";
    int line = 0;

    static constexpr StartPlace here(const char* file = __builtin_FILE(), int line = __builtin_LINE())
    {
        return {file, line};
    }
};

// Logs the failure that ended a detached task, naming where it was started.
void logFailure(const Failure& failure, const StartPlace& startedAt);
// Runs onFailure; whatever it throws is logged, never passed on.
void runOnFailure(const std::function<void(const Failure&)>& onFailure, const Failure& failure,
    const StartPlace& startedAt);

// Awaits the task for nobody. Its own task is let go of at once: QCoro keeps
// a running coroutine alive on its own, and this one lets nothing escape.
template<typename T>
QCoro::Task<> watch(QCoro::Task<T> task, QPointer<QObject> holder, bool tiedToHolder,
    std::function<void(const Failure&)> onFailure, StartPlace startedAt)
{
    std::optional<Failure> failure;
    try {
        co_await std::move(task);
    } catch (...) {
        failure = Failure::of(std::current_exception());
    }
    if (!failure)
        co_return;
    logFailure(*failure, startedAt);
    if (onFailure && (!tiedToHolder || holder))
        runOnFailure(onFailure, *failure, startedAt);
}

} // namespace detached

// Lets a started coroutine run on without anyone awaiting it, which is what
// an invokable or a slot does: the task's exceptions would otherwise stay in
// its promise unseen. Whatever it throws (an AppError or anything else) is
// logged once, and onFailure gets it as a Failure so the holder ends its busy
// state. onFailure only runs while the holder still exists.
//
//   detach(fetchTimeline(options), this, [this](const Failure& failure) { stopLoading(failure); });
template<typename T>
void detach(QCoro::Task<T> task, QObject* holder, std::function<void(const Failure&)> onFailure,
    detached::StartPlace startedAt = detached::StartPlace::here())
{
    detached::watch(std::move(task), QPointer<QObject>(holder), true, std::move(onFailure), startedAt);
}

// For a task whose failure only needs logging: nothing waits on it.
template<typename T>
void detach(QCoro::Task<T> task, detached::StartPlace startedAt = detached::StartPlace::here())
{
    detached::watch(std::move(task), nullptr, false, {}, startedAt);
}

} // namespace tavlo
