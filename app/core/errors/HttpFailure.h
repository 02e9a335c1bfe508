#pragma once

#include <QByteArray>
#include <QString>

#include <exception>
#include <optional>

namespace tavlo {

// A failed HTTP exchange, as the HTTP layer reports it. Thrown by the data
// layer; Failure::of turns it into a value below the data layer.
class HttpFailure : public std::exception {
public:
    // The eight kinds of failure the request pipeline distinguishes.
    enum class Kind {
        Unknown,
        ConnectionTimeout,
        SendTimeout,
        ReceiveTimeout,
        BadResponse,
        ConnectionError,
        Cancelled,
        BadCertificate,
    };

    HttpFailure(Kind kind, QString message, std::optional<int> status = std::nullopt, QByteArray body = {},
        bool requestCarriedFile = false)
        : m_kind(kind)
        , m_message(std::move(message))
        , m_status(status)
        , m_body(std::move(body))
        , m_requestCarriedFile(requestCarriedFile)
        , m_what(m_message.toUtf8())
    {
    }

    Kind kind() const { return m_kind; }
    const QString& message() const { return m_message; }
    // The HTTP status when the service answered at all.
    std::optional<int> status() const { return m_status; }
    const QByteArray& body() const { return m_body; }
    // The request sent a file (a photo upload).
    bool requestCarriedFile() const { return m_requestCarriedFile; }

    const char* what() const noexcept override { return m_what.constData(); }

private:
    Kind m_kind;
    QString m_message;
    std::optional<int> m_status;
    QByteArray m_body;
    bool m_requestCarriedFile;
    QByteArray m_what;
};

} // namespace tavlo
