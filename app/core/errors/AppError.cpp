#include "core/errors/AppError.h"

#include "core/errors/DecodingFailure.h"
#include "core/l10n/AppTexts.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace tavlo {

namespace {

// Enough of a response body to see what the service said.
constexpr qsizetype describedBodyLength = 2000;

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
    return {};
}

// The service's own explanation: the string under "error" of a JSON object body.
QString serviceMessage(const HttpFailure& failure)
{
    const QJsonDocument body = QJsonDocument::fromJson(failure.body());
    if (!body.isObject())
        return {};
    const QJsonValue message = body.object().value(QStringLiteral("error"));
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
        switch (failure.status().value_or(0)) {
        case 400:
            return AppTexts::errorInvalidRequest();
        case 401:
            return AppTexts::errorAuthenticationFailed();
        case 403:
            return AppTexts::errorNoPermission();
        case 404:
            return AppTexts::errorNotFound();
        case 413:
            return AppTexts::errorPhotoTooLarge();
        default:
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

QString formatHttpFailure(const HttpFailure& failure)
{
    QString fromService = serviceMessage(failure);
    QString generic = genericText(failure);
    if (!fromService.isEmpty() && !generic.isEmpty())
        return AppTexts::errorFanfouMessage(fromService);
    if (!fromService.isEmpty())
        return fromService;
    if (!generic.isEmpty())
        return generic;
    return failure.message();
}

} // namespace

AppError::AppError(std::exception_ptr wrapped)
    // NOLINTNEXTLINE(bugprone-throw-keyword-missing): an exception_ptr member, not a thrown object
    : m_wrapped(std::move(wrapped))
    , m_stackTrace(StackTrace::current())
    , m_description(describe(m_wrapped).toUtf8())
{
    try {
        if (const std::exception_ptr innermost = unwrap(m_wrapped))
            std::rethrow_exception(innermost);
    } catch (const HttpFailure& failure) {
        m_httpKind = failure.kind();
        m_httpStatus = failure.status();
    } catch (...) {
    }
}

std::exception_ptr AppError::unwrap(std::exception_ptr error)
{
    while (error) {
        try {
            std::rethrow_exception(error);
        } catch (const AppError& appError) {
            error = appError.wrapped();
            continue;
        } catch (...) {
        }
        break;
    }
    return error;
}

QString AppError::formatError(std::exception_ptr error)
{
    error = unwrap(error);
    if (!error)
        return AppTexts::errorSomethingWentWrong();
    try {
        std::rethrow_exception(error);
    } catch (const DecodingFailure&) {
        return AppTexts::errorCouldntLoadContent();
    } catch (const HttpFailure& failure) {
        return formatHttpFailure(failure);
    } catch (const std::exception& other) {
        return QString::fromUtf8(other.what());
    } catch (...) {
        return AppTexts::errorSomethingWentWrong();
    }
}

QString AppError::describe(std::exception_ptr error)
{
    error = unwrap(error);
    if (!error)
        return QStringLiteral("AppError without a wrapped error");
    try {
        std::rethrow_exception(error);
    } catch (const HttpFailure& failure) {
        QString text = QStringLiteral("HttpFailure (%1").arg(kindName(failure.kind()));
        if (failure.status())
            text += QStringLiteral(", status %1").arg(*failure.status());
        text += QStringLiteral("): ") + failure.message();
        if (!failure.body().isEmpty())
            text += QLatin1Char('\n') + QString::fromUtf8(failure.body().left(describedBodyLength));
        return text;
    } catch (const DecodingFailure& failure) {
        return QStringLiteral("DecodingFailure: ") + failure.message();
    } catch (const std::exception& other) {
        return QString::fromUtf8(other.what());
    } catch (...) {
        return QStringLiteral("A failure that is not a std::exception");
    }
}

} // namespace tavlo
