/*
 * Declares a chaining builder for AuthorizationHeader whose optional members tell set inputs from
 * unset ones, so build() can refuse a header missing its signature method, client credentials,
 * method or URL.
 */
#pragma once

#include "data/auth/AuthorizationHeader.h"

#include <optional>

namespace tavlo {

// Collects the inputs of an AuthorizationHeader. build() throws
// std::logic_error naming the first required field that is not set.
class AuthorizationHeaderBuilder {
public:
    AuthorizationHeaderBuilder& setSignatureMethod(const SignatureMethod& method);
    AuthorizationHeaderBuilder& setClientCredentials(ClientCredentials clientCredentials);
    AuthorizationHeaderBuilder& setCredentials(std::optional<Credentials> credentials);
    AuthorizationHeaderBuilder& setMethod(QString method);
    AuthorizationHeaderBuilder& setUrl(QString url);
    AuthorizationHeaderBuilder& setAdditionalParameters(OrderedParameters parameters);
    AuthorizationHeaderBuilder& setClock(MillisecondClock clock);

    AuthorizationHeader build() const;

private:
    // A pointer so it can start unset; build() passes it on as a reference to the same object.
    const SignatureMethod* m_signatureMethod = nullptr;
    std::optional<ClientCredentials> m_clientCredentials;
    std::optional<Credentials> m_credentials;
    std::optional<QString> m_method;
    std::optional<QString> m_url;
    OrderedParameters m_additionalParameters;
    MillisecondClock m_clock;
};

} // namespace tavlo
