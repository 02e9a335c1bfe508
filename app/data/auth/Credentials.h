#pragma once

#include <QJsonObject>
#include <QMap>
#include <QString>

namespace tavlo {

// One OAuth token pair: a sign-in's temporary request token or an account's
// access token.
struct Credentials {
    QString token;
    QString tokenSecret;

    // {"token": ..., "tokenSecret": ...}; a missing or non-text value reads as empty.
    static Credentials fromJson(const QJsonObject& json);
    QJsonObject toJson() const;

    // The pair from a token endpoint's decoded form answer. Throws
    // std::invalid_argument when "oauth_token" or "oauth_token_secret" is missing.
    static Credentials fromMap(const QMap<QString, QString>& params);

    // The form-encoded pair. It holds the token secret: never log it.
    QString toString() const;

    bool operator==(const Credentials&) const = default;
};

} // namespace tavlo
