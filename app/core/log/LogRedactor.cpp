#include "core/log/LogRedactor.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QStringList>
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
    static const std::array<QStringMatcher, 9> words {
        QStringMatcher(u"token", Qt::CaseInsensitive),
        QStringMatcher(u"secret", Qt::CaseInsensitive),
        QStringMatcher(u"signature", Qt::CaseInsensitive),
        QStringMatcher(u"pass", Qt::CaseInsensitive),
        QStringMatcher(u"consumer_key", Qt::CaseInsensitive),
        QStringMatcher(u"verifier", Qt::CaseInsensitive),
        QStringMatcher(u"authorization", Qt::CaseInsensitive),
        QStringMatcher(u"cookie", Qt::CaseInsensitive),
        QStringMatcher(u"bearer", Qt::CaseInsensitive),
    };
    return std::any_of(
        words.begin(), words.end(), [text](const QStringMatcher& word) { return word.indexIn(text) >= 0; });
}

// The parts of the secret's base64 form that do not depend on the bytes
// around it, for each of the three places it can start within a group:
// found inside a longer encoded text (a "name:secret" pair) too.
QStringList base64Forms(const QByteArray& secret)
{
    QStringList forms;
    for (int offset = 0; offset < 3; ++offset) {
        const QByteArray encoded
            = (QByteArray(offset, '\0') + secret).toBase64(QByteArray::OmitTrailingEquals);
        const qsizetype bits = 8 * (offset + secret.size());
        const qsizetype first = (8 * offset + 5) / 6;
        const qsizetype last = bits / 6; // one past the last character made of the secret alone
        forms.append(QString::fromLatin1(encoded.mid(first, last - first)));
    }
    return forms;
}

QString jsonEscaped(const QString& text)
{
    const QString quoted = QString::fromUtf8(QJsonDocument(QJsonArray {text}).toJson(QJsonDocument::Compact));
    return quoted.mid(2, quoted.size() - 4);
}

} // namespace

void LogRedactor::registerSecret(const QString& secret)
{
    if (secret.size() < shortestRegisteredSecret)
        return;
    // The secret as it appears in a query or a form, in JSON and in base64.
    const QByteArray utf8 = secret.toUtf8();
    m_secrets.insert(secret);
    m_secrets.insert(QString::fromLatin1(utf8.toPercentEncoding()));
    m_secrets.insert(jsonEscaped(secret));
    for (const QString& form : base64Forms(utf8))
        m_secrets.insert(form);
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
    // The whole credential after an Authorization or Cookie header name, to
    // the end of the line; a bearer token wherever it stands.
    static const QRegularExpression authorization(
        QStringLiteral(R"(((?:proxy-authorization|authorization|set-cookie|cookie)(?:\\*["'])?\s*)"
                       R"((?:[:=]|%3D|(?<=["'])\s*,)\s*)[^\r\n\x1b]*)"
                       R"(|(\bbearer\s+)[\w.~+/-]+=*)"),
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
        // OAuth and XAuth parameters are credentials even when only a space
        // parts them from their value.
        const QString protocolKey
            = QStringLiteral(R"((?:oauth|x_auth)_[\w-]*(?:token|secret|signature|password|verifier)[\w-]*)");
        // Quotes and separators may be escaped any number of times (JSON in
        // JSON) or percent-encoded, once or more ("%3D", "%253D").
        const QString quote = QStringLiteral(R"((?:\\*["']|%(?:25)*2[27]))");
        const QString keyAndSeparator = QStringLiteral(R"((KEY QUOTE?\s*(?:=>|[:=]|%(?:25)*3[dDaA])\s*QUOTE?)"
                                                       R"(|(?<=["'])KEY["']\s*,\s*(?:QVariant\(\w+,\s*)?["'])"
                                                       R"(|<KEY>)"
                                                       R"(|\bPROTOCOL_KEY\s+(?=[^\s=:"'%])))")
                                            .replace(QStringLiteral("PROTOCOL_KEY"), protocolKey)
                                            .replace(QStringLiteral("KEY"), key)
                                            .replace(QStringLiteral(" QUOTE"), quote)
                                            .replace(QStringLiteral("QUOTE"), quote);
        // A quoted value runs to its closing quote, across line breaks; an
        // array or object to its first closing bracket.
        const QString value
            = QStringLiteral(R"((?:(?<=\\")(?:[^"\\\x1b]|\\+[^"\\\x1b])+)"
                             R"(|(?<=\\')(?:[^'\\\x1b]|\\+[^'\\\x1b])+)"
                             R"(|(?<=")(?:[^"\\\x1b]|\\.)+)"
                             R"(|(?<=')(?:[^'\\\x1b]|\\.)+)"
                             R"(|(?<=>)[^<\r\n\x1b]+)"
                             R"(|\[[^\]]*\]?|\{[^}]*\}?)"
                             R"(|(?:(?!%(?:25)*(?:3D|26|22|27|2C|5D|7D))[^\s"'&,;<>\\\x1b])+))");
        return QRegularExpression(keyAndSeparator + value, QRegularExpression::CaseInsensitiveOption);
    }());

    text.replace(authorization, QStringLiteral("\\1\\2") + mask);
    text.replace(keyedValue, QStringLiteral("\\1") + mask);
    return text;
}

} // namespace tavlo
