#pragma once

#include "core/errors/Failure.h"

#include <QByteArray>

#include <exception>

namespace tavlo {

// The one failure type that leaves service and storage calls. Whatever went
// wrong underneath (an HttpFailure, a DecodingFailure, any other exception,
// another AppError) is turned into a Failure where the AppError is made, so
// the catching holder keeps a value and never the exception itself.
// runCheckpointAsync/runCheckpointSync make them; holders catch them:
//
//   try {
//       auto page = co_await runCheckpointAsync(api.homeTimeline(...));
//   } catch (const AppError& error) {
//       logger().error("fetchTimeline failed", error.failure());
//       state.error = error.failure();          // failure().message is for the user
//   }
class AppError : public std::exception {
public:
    explicit AppError(const std::exception_ptr& wrapped);
    explicit AppError(Failure failure);

    const Failure& failure() const { return m_failure; }
    // The detail, for logs (not translated).
    const char* what() const noexcept override { return m_what.constData(); }

private:
    Failure m_failure;
    QByteArray m_what;
};

} // namespace tavlo
