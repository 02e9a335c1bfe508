/*
 * Setters store each input and return the builder for chaining. build() checks the four required
 * inputs in a fixed order and hands them, with the optional token credentials, extra parameters
 * and clock, to the AuthorizationHeader constructor. Calling a setter again replaces the earlier
 * value.
 */
#include "data/auth/AuthorizationHeaderBuilder.h"

#include <stdexcept>

namespace tavlo {

AuthorizationHeaderBuilder& AuthorizationHeaderBuilder::setSignatureMethod(const SignatureMethod& method)
{
    // Only the address is kept, so the method object must outlive the builder and every header
    // built from it.
    m_signatureMethod = &method;
    return *this;
}

AuthorizationHeaderBuilder& AuthorizationHeaderBuilder::setClientCredentials(
    ClientCredentials clientCredentials)
{
    m_clientCredentials = std::move(clientCredentials);
    return *this;
}

AuthorizationHeaderBuilder& AuthorizationHeaderBuilder::setCredentials(std::optional<Credentials> credentials)
{
    m_credentials = std::move(credentials);
    return *this;
}

AuthorizationHeaderBuilder& AuthorizationHeaderBuilder::setMethod(QString method)
{
    m_method = std::move(method);
    return *this;
}

AuthorizationHeaderBuilder& AuthorizationHeaderBuilder::setUrl(QString url)
{
    m_url = std::move(url);
    return *this;
}

AuthorizationHeaderBuilder& AuthorizationHeaderBuilder::setAdditionalParameters(OrderedParameters parameters)
{
    m_additionalParameters = std::move(parameters);
    return *this;
}

AuthorizationHeaderBuilder& AuthorizationHeaderBuilder::setClock(MillisecondClock clock)
{
    m_clock = std::move(clock);
    return *this;
}

AuthorizationHeader AuthorizationHeaderBuilder::build() const
{
    if (!m_signatureMethod)
        throw std::logic_error("signatureMethod is not set");
    if (!m_clientCredentials)
        throw std::logic_error("clientCredentials is not set");
    if (!m_method)
        throw std::logic_error("method is not set");
    if (!m_url)
        throw std::logic_error("url is not set");
    // Unset credentials give a header without oauth_token; an unset clock becomes the system clock
    // inside the header.
    return AuthorizationHeader(*m_signatureMethod, *m_clientCredentials, m_credentials, *m_method, *m_url,
        m_additionalParameters, m_clock);
}

} // namespace tavlo
