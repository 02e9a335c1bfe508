/*
 * Resolves the service's API and web base URLs. An environment-variable override is taken only
 * when it is an http or https URL to localhost or a loopback address, with no user info, query or
 * fragment. Otherwise the result is an https URL on the built-in host.
 */
#include "common/ServiceHosts.h"

#include "common/TavloNames.h"

#include <QHostAddress>

namespace tavlo {
namespace {

QUrl baseUrl(const char* variable, const char* serviceHost)
{
    // An unset variable gives an empty, invalid URL, which the check refuses.
    const QUrl overridden(qEnvironmentVariable(variable), QUrl::StrictMode);
    if (isAcceptableOverrideBaseUrl(overridden)) {
        QUrl base = overridden.adjusted(QUrl::StripTrailingSlash);
        if (base.path() == QLatin1String("/"))
            base.setPath(QString());
        return base;
    }
    QUrl url;
    url.setScheme(QStringLiteral("https"));
    url.setHost(QString::fromLatin1(serviceHost));
    return url;
}

} // namespace

bool isAcceptableOverrideBaseUrl(const QUrl& url)
{
    if (!url.isValid() || (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https")))
        return false;
    if (!url.userInfo().isEmpty() || url.hasQuery() || url.hasFragment())
        return false;
    if (url.host() == QLatin1String("localhost"))
        return true;
    const QHostAddress address(url.host());
    return !address.isNull() && address.isLoopback();
}

QUrl serviceApiBaseUrl()
{
    return baseUrl(names::kApiBaseUrlEnv, names::kServiceApiHost);
}

QUrl serviceWebBaseUrl()
{
    return baseUrl(names::kWebBaseUrlEnv, names::kServiceWebHost);
}

} // namespace tavlo
