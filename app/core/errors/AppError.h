#pragma once

#include "core/errors/HttpFailure.h"
#include "core/log/StackTrace.h"

#include <QByteArray>
#include <QString>

#include <exception>
#include <optional>

namespace tavlo {

// The one failure type that leaves service and storage calls: whatever went
// wrong underneath (an HttpFailure, a DecodingFailure, any other exception,
// another AppError) is kept as the wrapped error, together with the stack
// where the AppError was made. runCheckpointAsync/runCheckpointSync make
// them; holders catch them:
//
//   try {
//       auto page = co_await runCheckpointAsync(api.homeTimeline(...));
//   } catch (const AppError& error) {
//       if (error.httpStatus() == 404) { ... }          // decided on the innermost failure
//       logger().error("fetchTimeline failed", std::current_exception());
//       showMessage(error.formatError());                // the sentence for the user
//   }
class AppError : public std::exception {
public:
    explicit AppError(std::exception_ptr wrapped);

    std::exception_ptr wrapped() const { return m_wrapped; }
    // The innermost failure: the wrapped error with every AppError layer removed.
    std::exception_ptr unwrap() const { return unwrap(m_wrapped); }
    // Kind and status of the innermost failure when it was an HTTP failure.
    std::optional<HttpFailure::Kind> httpKind() const { return m_httpKind; }
    std::optional<int> httpStatus() const { return m_httpStatus; }
    const StackTrace& stackTrace() const { return m_stackTrace; }

    // The sentence shown to the user, in the current language.
    QString formatError() const { return formatError(m_wrapped); }
    QString toString() const { return formatError(); }
    // A technical description for logs (not translated).
    const char* what() const noexcept override { return m_description.constData(); }

    // Strips AppError layers from any failure.
    static std::exception_ptr unwrap(std::exception_ptr error);
    // The user's sentence for any failure: a null error, a decoding failure,
    // an HTTP failure by kind and status (the service's own "error" message
    // when its JSON body has one), else the failure's own text.
    static QString formatError(std::exception_ptr error);
    // The technical description of any failure, as the logger prints it.
    static QString describe(std::exception_ptr error);

private:
    std::exception_ptr m_wrapped;
    std::optional<HttpFailure::Kind> m_httpKind;
    std::optional<int> m_httpStatus;
    StackTrace m_stackTrace;
    QByteArray m_description;
};

} // namespace tavlo
