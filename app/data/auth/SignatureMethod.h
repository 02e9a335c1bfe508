#pragma once

#include <QString>

#include <functional>

namespace tavlo {

// A named signing function: (key, base string) -> signature.
class SignatureMethod {
public:
    using SignFunction = std::function<QString(const QString& key, const QString& text)>;

    SignatureMethod(QString name, SignFunction sign)
        : m_name(std::move(name))
        , m_sign(std::move(sign))
    {
    }

    const QString& name() const { return m_name; }
    QString sign(const QString& key, const QString& text) const { return m_sign(key, text); }

private:
    QString m_name;
    SignFunction m_sign;
};

// The signature methods the application knows: HMAC-SHA1 only.
class SignatureMethods {
public:
    static const SignatureMethod& hmacSha1();
};

} // namespace tavlo
