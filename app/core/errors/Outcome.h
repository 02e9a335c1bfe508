#pragma once

#include "core/errors/Failure.h"

#include <optional>
#include <utility>
#include <variant>

namespace tavlo {

// What a checkpointed call gave: its value, or the failure it ended in.
// Holders branch on it instead of catching:
//
//   Outcome<Profile> fetched = co_await checkpointAsync(std::move(request));
//   if (!fetched) {
//       state.error = fetched.failure();
//       ...
//   }
//   use(fetched.value());
template<typename T> class Outcome {
public:
    Outcome(T value)
        : m_result(std::in_place_index<0>, std::move(value))
    {
    }
    Outcome(Failure failure)
        : m_result(std::in_place_index<1>, std::move(failure))
    {
    }

    bool succeeded() const { return m_result.index() == 0; }
    explicit operator bool() const { return succeeded(); }

    // Only when succeeded().
    T& value() { return std::get<0>(m_result); }
    const T& value() const { return std::get<0>(m_result); }
    // Only when !succeeded().
    const Failure& failure() const { return std::get<1>(m_result); }

    std::optional<T> valueIfAny() const& { return succeeded() ? std::optional<T>(value()) : std::nullopt; }
    std::optional<T> valueIfAny() &&
    {
        return succeeded() ? std::optional<T>(std::move(value())) : std::nullopt;
    }
    std::optional<Failure> failureIfAny() const
    {
        return succeeded() ? std::nullopt : std::optional(failure());
    }

private:
    std::variant<T, Failure> m_result;
};

// A call without a value: done, or the failure it ended in.
template<> class Outcome<void> {
public:
    Outcome() = default;
    Outcome(Failure failure)
        : m_failure(std::move(failure))
    {
    }

    bool succeeded() const { return !m_failure; }
    explicit operator bool() const { return succeeded(); }

    // Only when !succeeded().
    const Failure& failure() const { return *m_failure; }
    const std::optional<Failure>& failureIfAny() const { return m_failure; }

private:
    std::optional<Failure> m_failure;
};

} // namespace tavlo
