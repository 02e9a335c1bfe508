#pragma once

#include <QString>
#include <QUrl>

#include <optional>

namespace tavlo {

// Where the update check asks for the latest release and which page it
// offers: the build settings TAVLO_UPDATE_SITE_URL, TAVLO_UPDATE_PAGE_PATH and
// TAVLO_UPDATE_KEY. The environment may replace the site with a loopback
// address (TAVLO_UPDATE_BASE_URL) and the key (TAVLO_UPDATE_KEY). Never log
// the key.
struct UpdateSite {
    QUrl baseUrl;
    QUrl pageUrl;
    QString accessKey;

    // Nothing when no site address is configured: then no check runs.
    static std::optional<UpdateSite> configured();
    // The same from the given built-in address and page path.
    static std::optional<UpdateSite> resolve(const QString& builtInSite, const QString& pagePath);
};

} // namespace tavlo
