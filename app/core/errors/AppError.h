#pragma once

#include "core/errors/Failure.h"

#include <QByteArray>

#include <exception>

namespace tavlo {

// The one failure type that leaves service and storage calls. Whatever went
// wrong underneath (an HttpFailure, a DecodingFailure, any other exception,
// another AppError) is turned into a Failure where the AppError is made, so
// the catching holder keeps a value and never the exception itself.
// runCheckpointSync makes them, and code that refuses an input throws one
// with its own sentence; the checkpoints (Checkpoint.h) turn them back into
// the Failure of an Outcome, so holders branch on values instead of catching.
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
