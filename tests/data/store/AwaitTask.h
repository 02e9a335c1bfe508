#pragma once

#include <QCoroTask>

#include <exception>
#include <optional>

namespace tavlo {

// Runs a task to its end in a local event loop and returns its value or
// rethrows its failure (QCoro::waitFor never returns when the task throws).
template<typename T> T awaitTask(QCoro::Task<T> task)
{
    std::exception_ptr failure;
    auto capture = [](QCoro::Task<T> inner, std::exception_ptr& caught) -> QCoro::Task<std::optional<T>> {
        try {
            co_return co_await inner;
        } catch (...) {
            caught = std::current_exception();
            co_return std::nullopt;
        }
    };
    std::optional<T> result = QCoro::waitFor(capture(std::move(task), failure));
    if (failure)
        std::rethrow_exception(failure);
    return std::move(*result);
}

inline void awaitTask(QCoro::Task<> task)
{
    std::exception_ptr failure;
    auto capture = [](QCoro::Task<> inner, std::exception_ptr& caught) -> QCoro::Task<bool> {
        try {
            co_await inner;
        } catch (...) {
            caught = std::current_exception();
        }
        co_return true;
    };
    QCoro::waitFor(capture(std::move(task), failure));
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace tavlo
