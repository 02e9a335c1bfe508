#include "core/log/LogRedactor.h"

#include <QRegularExpression>

namespace tavlo {

namespace {

// Shorter secrets would mask ordinary words and numbers all over the log.
constexpr qsizetype shortestRegisteredSecret = 6;

} // namespace

void LogRedactor::registerSecret(const QString& secret)
{
    if (secret.size() >= shortestRegisteredSecret)
        m_secrets.insert(secret);
}

QString LogRedactor::redact(QString text) const
{
    text = redactKeyedValues(std::move(text));
    for (const QString& secret : m_secrets)
        text.replace(secret, mask);
    return text;
}

QString LogRedactor::redactKeyedValues(QString text)
{
    // The whole credential after an Authorization header name, to the end of the line.
    static const QRegularExpression authorization(
        QStringLiteral(R"(((?:proxy-)?authorization"?\s*[:=]\s*)[^\r\n\x1b]*)"),
        QRegularExpression::CaseInsensitiveOption);
    // Any key naming a token, secret, signature, password, passcode or consumer
    // key, in query strings, form bodies, OAuth headers and JSON alike. A quoted
    // value runs to its closing quote, spaces included (passwords have them).
    static const QRegularExpression keyedValue(
        QStringLiteral(R"(([\w-]*(?:token|secret|signature|password|passcode|consumer_key|verifier)[\w-]*)"
                       R"("?\s*[:=]\s*"?)(?:(?<=")(?:[^"\\\r\n\x1b]|\\.)+|[^\s"'&,;<>\x1b]+))"),
        QRegularExpression::CaseInsensitiveOption);

    text.replace(authorization, QStringLiteral("\\1") + mask);
    text.replace(keyedValue, QStringLiteral("\\1") + mask);
    return text;
}

} // namespace tavlo
