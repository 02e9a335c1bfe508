#include "core/log/LogRedactor.h"

#include <QRegularExpression>
#include <QStringMatcher>

#include <algorithm>
#include <array>

namespace tavlo {

namespace {

// Shorter secrets would mask ordinary words and numbers all over the log.
constexpr qsizetype shortestRegisteredSecret = 6;

// Every key the expressions below look for holds one of these words. Most
// log lines hold none, and looking for them costs a fraction of a match.
bool mayHoldKeyedValue(QStringView text)
{
    static const std::array<QStringMatcher, 7> words {
        QStringMatcher(u"token", Qt::CaseInsensitive),
        QStringMatcher(u"secret", Qt::CaseInsensitive),
        QStringMatcher(u"signature", Qt::CaseInsensitive),
        QStringMatcher(u"pass", Qt::CaseInsensitive),
        QStringMatcher(u"consumer_key", Qt::CaseInsensitive),
        QStringMatcher(u"verifier", Qt::CaseInsensitive),
        QStringMatcher(u"authorization", Qt::CaseInsensitive),
    };
    return std::any_of(
        words.begin(), words.end(), [text](const QStringMatcher& word) { return word.indexIn(text) >= 0; });
}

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
        text.replace(secret, mask, Qt::CaseInsensitive);
    return text;
}

QString LogRedactor::redactKeyedValues(QString text)
{
    if (!mayHoldKeyedValue(text))
        return text;
    // The whole credential after an Authorization header name, to the end of the line.
    static const QRegularExpression authorization(
        QStringLiteral(
            R"(((?:proxy-)?authorization(?:\\?["'])?\s*(?:[:=]|%3D|(?<=["'])\s*,)\s*)[^\r\n\x1b]*)"),
        QRegularExpression::CaseInsensitiveOption);
    // Any key naming a token, secret, signature, password, passcode or consumer
    // key, and its value, however the two are written: query strings and form
    // bodies (also percent-encoded), OAuth headers, JSON and escaped JSON,
    // single-quoted maps, XML elements, and pairs in lists, tuples and Qt's
    // debug output of maps and pairs ("key", QVariant(QString, "value")). A
    // quoted value runs to its closing quote, spaces included (passwords have
    // them).
    static const QRegularExpression keyedValue([] {
        const QString key = QStringLiteral(
            R"([\w-]*(?:token|secret|signature|password|passcode|consumer_key|verifier)[\w-]*)");
        const QString keyAndSeparator = QStringLiteral(R"((KEY(?:\\?["'])?\s*(?:[:=]|%3D)\s*(?:\\?["'])?)"
                                                       R"(|(?<=["'])KEY["']\s*,\s*(?:QVariant\(\w+,\s*)?["'])"
                                                       R"(|<KEY>))")
                                            .replace(QStringLiteral("KEY"), key);
        const QString value = QStringLiteral(R"((?:(?<=\\")(?:[^"\\\r\n\x1b]|\\[^"\r\n\x1b])+)"
                                             R"(|(?<=\\')(?:[^'\\\r\n\x1b]|\\[^'\r\n\x1b])+)"
                                             R"(|(?<=")(?:[^"\\\r\n\x1b]|\\.)+)"
                                             R"(|(?<=')(?:[^'\\\r\n\x1b]|\\.)+)"
                                             R"(|(?<=>)[^<\r\n\x1b]+)"
                                             R"(|(?:(?!%3D|%26)[^\s"'&,;<>\\\x1b])+))");
        return QRegularExpression(keyAndSeparator + value, QRegularExpression::CaseInsensitiveOption);
    }());

    text.replace(authorization, QStringLiteral("\\1") + mask);
    text.replace(keyedValue, QStringLiteral("\\1") + mask);
    return text;
}

} // namespace tavlo
