#pragma once

#include "FakeRequest.h"

#include <QHash>
#include <QString>

namespace tavlo::fake {

// The fake's own check of a request's OAuth 1.0a HMAC-SHA1 signature, written
// straight from RFC 5849 and independent of the application's signer. The URL
// is signed with the scheme "http"; the signed parameters are those of the
// Authorization header (without oauth_signature and realm) merged with the
// query's, one value per name; body fields are not signed.
class SignatureCheck {
public:
    SignatureCheck(QString consumerKey, QString consumerSecret, QHash<QString, QString> tokenSecrets);

    // An empty text when the signature is good, else why it is not.
    QString problemWith(const FakeRequest& request) const;

    // The signature the request should carry.
    QString expectedSignature(const FakeRequest& request) const;

    static QString encode(const QString& text);

private:
    QString m_consumerKey;
    QString m_consumerSecret;
    QHash<QString, QString> m_tokenSecrets;
};

} // namespace tavlo::fake
