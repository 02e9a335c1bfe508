#pragma once

#include "core/errors/HttpFailure.h"
#include "core/log/StackTrace.h"

#include <QObject>
#include <QString>

#include <exception>
#include <optional>

namespace tavlo {

// What went wrong, as a value that states keep and QML reads: a kind to
// decide on, the HTTP status when the service answered, the sentence the
// user sees (translated, never internal text) and the detail that only the
// log gets, with the stack where the failure was taken in.
struct Failure {
    Q_GADGET
    Q_PROPERTY(tavlo::Failure::Kind kind MEMBER kind)
    Q_PROPERTY(QString message MEMBER message)
    // The answered status, or noHttpStatus when the service answered none.
    Q_PROPERTY(int httpStatus READ httpStatusOrNone)

public:
    // No HTTP status: the failure is not a bad response.
    static constexpr int noHttpStatus = 0;

    enum class Kind {
        // An HTTP exchange failed; httpKind says how.
        Http,
        // An answer or a stored record without the shape its decoder needs.
        Decoding,
        // A local store could not be read or written.
        Storage,
        // A local store is locked (the keyring); the user's unlock opens it.
        Locked,
        // Input refused before anything was done with it; the message says why.
        InvalidInput,
        // A photo could not be prepared for upload.
        Media,
        // Anything else: a fault of the program or of a library it uses.
        Internal,
    };
    Q_ENUM(Kind)

    Kind kind = Kind::Internal;
    std::optional<HttpFailure::Kind> httpKind;
    // Only for a bad response: the status the service answered with.
    std::optional<int> httpStatus;
    QString message;
    QString detail;
    StackTrace stackTrace;

    // The value of any thrown failure: an AppError gives the failure it
    // carries; HttpFailure, DecodingFailure and StoreFailure give their kind
    // and sentence; anything else is Internal with a general sentence. What
    // the exception itself says goes to the detail only.
    static Failure of(const std::exception_ptr& error);
    // A failure with its own sentence, taken in where this is called.
    static Failure withMessage(Kind kind, QString message, QString detail);

    int httpStatusOrNone() const { return httpStatus.value_or(noHttpStatus); }
    bool wasCancelled() const { return httpKind == HttpFailure::Kind::Cancelled; }
};

} // namespace tavlo
