#pragma once

#include <QSet>
#include <QString>

namespace tavlo {

// Removes secrets from log text before it reaches the ring, the file or the
// console. Two nets: values that follow a secret-looking key (oauth_token=...,
// "password": "...", oauth_signature="...", Authorization: ...) whatever the
// caller passed, and exact secret values registered once by their owners
// (tokens, token secrets, consumer keys).
class LogRedactor {
public:
    static inline const QString mask = QStringLiteral("[redacted]");

    void registerSecret(const QString& secret);
    QString redact(QString text) const;
    // The first net alone; needs no registered secrets, so any thread may call it.
    static QString redactKeyedValues(QString text);

private:
    QSet<QString> m_secrets;
};

} // namespace tavlo
