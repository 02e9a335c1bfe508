#pragma once

#include <QByteArray>
#include <QString>

#include <exception>

namespace tavlo {

// JSON (or stored data) that does not have the shape a decoder requires: a
// missing required field or a value of the wrong type. Thrown by the model
// decoders unchanged to their callers.
class DecodingFailure : public std::exception {
public:
    explicit DecodingFailure(QString message)
        : m_message(std::move(message))
        , m_what(m_message.toUtf8())
    {
    }

    const QString& message() const { return m_message; }
    const char* what() const noexcept override { return m_what.constData(); }

private:
    QString m_message;
    QByteArray m_what;
};

} // namespace tavlo
