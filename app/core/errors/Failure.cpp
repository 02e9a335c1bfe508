/*
 * Turns any thrown exception into a Failure value that holds a translated sentence for the user
 * and a detail for the log. Failure::of rethrows the exception inside converted, whose catch
 * clauses pick the kind in order. An AppError gives back the Failure it carries, and an
 * HttpFailure takes its sentence from httpMessage and its detail from httpDetail. Decoding, store
 * and all other exceptions get fixed sentences. A stack trace is added where the failure is taken
 * in, unless the converted failure already has one.
 */
#include "core/errors/Failure.h"

#include "core/errors/AppError.h"
#include "core/errors/DecodingFailure.h"
#include "core/errors/StoreFailure.h"
#include "core/l10n/AppTexts.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace tavlo {

namespace {

// Enough of a response body to see what the service said.
constexpr qsizetype describedBodyLength = 2000;

// These names go into the log detail only and are never shown to the user.
QString kindName(HttpFailure::Kind kind)
{
    switch (kind) {
    case HttpFailure::Kind::Unknown:
        return QStringLiteral("unknown");
    case HttpFailure::Kind::ConnectionTimeout:
        return QStringLiteral("connection timeout");
    case HttpFailure::Kind::SendTimeout:
        return QStringLiteral("send timeout");
    case HttpFailure::Kind::ReceiveTimeout:
        return QStringLiteral("receive timeout");
    case HttpFailure::Kind::BadResponse:
        return QStringLiteral("bad response");
    case HttpFailure::Kind::ConnectionError:
        return QStringLiteral("connection error");
    case HttpFailure::Kind::Cancelled:
        return QStringLiteral("cancelled");
    case HttpFailure::Kind::BadCertificate:
        return QStringLiteral("bad certificate");
    }
    // Reached only by a value outside the listed enumerators.
    return {};
}

// The service's own explanation: the string under "error" of a JSON object
// body. It is written for the user, unlike the transport's text.
QString serviceMessage(const HttpFailure& failure)
{
    // A body that is not JSON gives a null document, which is not an object, so the result is
    // empty.
    const QJsonDocument body = QJsonDocument::fromJson(failure.body());
    if (!body.isObject())
        return {};
    const QJsonValue message = body.object().value(QStringLiteral("error"));
    // An error field that is missing or not a string also gives an empty text, so httpMessage
    // falls back to its other sentences.
    return message.isString() ? message.toString() : QString();
}

QString genericText(const HttpFailure& failure)
{
    switch (failure.kind()) {
    case HttpFailure::Kind::ConnectionTimeout:
    case HttpFailure::Kind::SendTimeout:
    case HttpFailure::Kind::ReceiveTimeout:
        return AppTexts::errorTimedOut();
    case HttpFailure::Kind::BadCertificate:
        return AppTexts::errorBadCertificate();
    case HttpFailure::Kind::BadResponse:
        // A bad response without a status counts as 0 and goes to the default branch.
        switch (failure.status().value_or(0)) {
        case 400:
            return AppTexts::errorInvalidRequest();
        case 401:
            return AppTexts::errorAuthenticationFailed();
        case 403:
            return AppTexts::errorNoPermission();
        case 404:
            return AppTexts::errorNotFound();
        // A 413 gets the photo sentence only when the request sent a file.
        case 413:
            return failure.requestCarriedFile() ? AppTexts::errorPhotoTooLarge()
                                                : AppTexts::errorRequestTooLarge();
        default:
            // A redirect reaches the caller only when it was not followed:
            // refused for where it leads, or one too many.
            if (failure.status() >= 300 && failure.status() < 400)
                return AppTexts::errorRedirectRefused();
            return {};
        }
    case HttpFailure::Kind::Cancelled:
        return AppTexts::errorCancelled();
    case HttpFailure::Kind::ConnectionError:
        return AppTexts::errorNetwork();
    case HttpFailure::Kind::Unknown:
        return AppTexts::errorUnknown();
    }
    return {};
}

QString httpMessage(const HttpFailure& failure)
{
    // The service's text is always shown as the service's.
    if (const QString fromService = serviceMessage(failure); !fromService.isEmpty())
        return AppTexts::errorFanfouMessage(fromService);
    if (QString generic = genericText(failure); !generic.isEmpty())
        return generic;
    // For example, an unlisted status 502 gives errorServerStatus("502").
    if (const std::optional<int> status = failure.status())
        return AppTexts::errorServerStatus(QString::number(*status));
    return AppTexts::errorUnknown();
}

QString httpDetail(const HttpFailure& failure)
{
    // This builds, for example, "HttpFailure (bad response, status 404): <message>", followed by
    // the body on a line of its own.
    QString text = QStringLiteral("HttpFailure (%1").arg(kindName(failure.kind()));
    if (failure.status())
        text += QStringLiteral(", status %1").arg(*failure.status());
    text += QStringLiteral("): ") + failure.message();
    if (!failure.body().isEmpty())
        text += QLatin1Char('\n') + QString::fromUtf8(failure.body().left(describedBodyLength));
    return text;
}

Failure described(Failure::Kind kind, QString message, QString detail)
{
    // Fields not set here keep their defaults: no httpKind, no status, and an empty stack trace
    // for Failure::of to fill.
    Failure failure;
    failure.kind = kind;
    failure.message = std::move(message);
    failure.detail = std::move(detail);
    return failure;
}

Failure converted(const std::exception_ptr& error)
{
    try {
        // Rethrowing is how the exception's type is tested. The clauses are tried in order, so
        // each specific type has to come before std::exception, from which all of them derive.
        std::rethrow_exception(error);
    } catch (const AppError& carrier) {
        // The carried Failure comes back with its stack trace, so wrapping a failure again keeps
        // the first trace.
        return carrier.failure();
    } catch (const HttpFailure& http) {
        Failure failure = described(Failure::Kind::Http, httpMessage(http), httpDetail(http));
        failure.httpKind = http.kind();
        // Only a bad response keeps its status, in line with httpStatus's rule. The status of any
        // other kind is dropped.
        if (http.kind() == HttpFailure::Kind::BadResponse)
            failure.httpStatus = http.status();
        return failure;
    } catch (const DecodingFailure& decoding) {
        return described(Failure::Kind::Decoding, AppTexts::errorCouldntLoadContent(),
            QStringLiteral("DecodingFailure: ") + decoding.message());
    } catch (const StoreFailure& store) {
        // A locked store gets the Locked kind, whose sentence is about the keyring being locked.
        if (store.isLocked())
            return described(Failure::Kind::Locked, AppTexts::accountsKeyringLocked(),
                QStringLiteral("StoreFailure: ") + store.message());
        return described(Failure::Kind::Storage, AppTexts::errorStorage(),
            QStringLiteral("StoreFailure: ") + store.message());
    } catch (const std::exception& other) {
        // The exception's own text goes to the detail only; the user sees the general sentence.
        return described(
            Failure::Kind::Internal, AppTexts::errorSomethingWentWrong(), QString::fromUtf8(other.what()));
    } catch (...) {
        return described(Failure::Kind::Internal, AppTexts::errorSomethingWentWrong(),
            QStringLiteral("A failure that is not a std::exception"));
    }
}

} // namespace

Failure Failure::of(const std::exception_ptr& error)
{
    // A null pointer cannot be rethrown, so it gets an Internal failure of its own.
    if (!error) {
        return withMessage(Kind::Internal, AppTexts::errorSomethingWentWrong(),
            QStringLiteral("A failure without an error"));
    }
    Failure failure = converted(error);
    // A trace already taken in by an earlier AppError is kept; otherwise this place is recorded.
    if (failure.stackTrace.isEmpty())
        failure.stackTrace = StackTrace::current();
    return failure;
}

Failure Failure::withMessage(Kind kind, QString message, QString detail)
{
    Failure failure = described(kind, std::move(message), std::move(detail));
    failure.stackTrace = StackTrace::current();
    return failure;
}

} // namespace tavlo
