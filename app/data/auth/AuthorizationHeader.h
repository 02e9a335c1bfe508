#pragma once

#include "data/auth/ClientCredentials.h"
#include "data/auth/Credentials.h"
#include "data/auth/OrderedParameters.h"
#include "data/auth/SignatureMethod.h"

#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

namespace tavlo {

// Milliseconds since 1970; replaceable so tests can fix the time.
using MillisecondClock = std::function<qint64()>;

// The inputs of one OAuth 1.0a Authorization header. toString() signs them.
class AuthorizationHeader {
public:
    AuthorizationHeader(const SignatureMethod& signatureMethod, ClientCredentials clientCredentials,
        std::optional<Credentials> credentials, QString method, QString url,
        OrderedParameters additionalParameters, MillisecondClock clock = {});

    // The header value. Every call takes a new nonce and timestamp, so two
    // calls give two different headers. The additional parameters are written
    // into the header as well as signed; the URL is signed as given.
    QString toString() const;

    // The URL a request is signed for: the service checks every signature
    // over the "http" form, whatever scheme the request goes out with.
    static QString signedUrl(QUrl requestUrl);

private:
    // The header's parameters before the signature, in header order, with a fresh nonce and timestamp.
    OrderedParameters parameters() const;

    const SignatureMethod& m_signatureMethod;
    ClientCredentials m_clientCredentials;
    std::optional<Credentials> m_credentials;
    QString m_method;
    QString m_url;
    OrderedParameters m_additionalParameters;
    MillisecondClock m_clock;
};

} // namespace tavlo
