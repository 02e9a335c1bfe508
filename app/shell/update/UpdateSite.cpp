/*
 * Resolves the update site from the build settings, letting an acceptable environment override
 * take the built-in address's place.
 */
#include "shell/update/UpdateSite.h"

#include "common/BuiltInKeys.h"
#include "common/ServiceHosts.h"
#include "common/TavloNames.h"

namespace tavlo {

std::optional<UpdateSite> UpdateSite::configured()
{
    return resolve(QStringLiteral(TAVLO_UPDATE_SITE_URL), QStringLiteral(TAVLO_UPDATE_PAGE_PATH));
}

std::optional<UpdateSite> UpdateSite::resolve(const QString& builtInSite, const QString& pagePath)
{
    const QUrl overridden(qEnvironmentVariable(names::kUpdateBaseUrlEnv), QUrl::StrictMode);
    QUrl base = isAcceptableOverrideBaseUrl(overridden) ? overridden : QUrl(builtInSite, QUrl::StrictMode);
    // An address that fails strict parsing or has no host yields nothing, so no check runs.
    if (!base.isValid() || base.host().isEmpty())
        return std::nullopt;
    base = base.adjusted(QUrl::StripTrailingSlash);
    // A path of only "/" is emptied, so the base never ends in a slash.
    if (base.path() == QLatin1String("/"))
        base.setPath(QString());
    return UpdateSite {
        .baseUrl = base,
        .pageUrl = base.resolved(QUrl(pagePath)),
        .accessKey = builtInUpdateKey(),
    };
}

} // namespace tavlo
