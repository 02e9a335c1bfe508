#pragma once

#include "data/auth/ClientCredentials.h"
#include "data/auth/Credentials.h"
#include "data/auth/OrderedParameters.h"
#include "data/auth/SignatureMethod.h"

#include <QString>

#include <optional>

namespace tavlo {

// The pieces of an OAuth 1.0a signature (RFC 5849, 3.4). The URL's own query
// parameters are signed together with params; a name in both counts once.

// METHOD&encoded(origin and path)&encoded(sorted parameter string).
// Throws std::invalid_argument("params is empty.") for an empty params.
QString signatureBaseString(const QString& method, const QString& url, const OrderedParameters& params);

// encoded(consumer secret)&encoded(token secret), the last part empty without credentials.
QString signingKey(const ClientCredentials& client, const std::optional<Credentials>& credentials);

QString oauthSignature(const SignatureMethod& signatureMethod, const ClientCredentials& client,
    const std::optional<Credentials>& credentials, const QString& method, const QString& url,
    const OrderedParameters& params);

} // namespace tavlo
