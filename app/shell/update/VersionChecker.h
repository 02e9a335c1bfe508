#pragma once

#include "shell/update/AppVersion.h"
#include "shell/update/UpdateSite.h"

#include <QCoroTask>
#include <QDateTime>

#include <functional>
#include <optional>

namespace tavlo {

class NetworkTransport;
class Preferences;

// A newer release: its version text (with the build number in parentheses
// when only the build is newer) and the page to get it from.
struct AvailableUpdate {
    QString version;
    QUrl page;

    bool operator==(const AvailableUpdate&) const = default;
};

// Asks the maker's web site, at most once every six hours, whether a newer
// release exists. The site's page "tavloapp-version" carries the latest
// version in its excerpt as "1.5.0(130)".
class VersionChecker {
public:
    using WallClock = std::function<QDateTime()>;

    static constexpr qint64 kInterval = 6 * 60 * 60 * 1000;

    VersionChecker(Preferences& preferences, const NetworkTransport& network, std::optional<UpdateSite> site,
        AppVersion running, WallClock clock = &QDateTime::currentDateTimeUtc);

    // Nothing when no site is configured, when the last check was less than
    // six hours ago, when the answer holds no newer release, or when the check
    // failed (logged). The time is stored before the request, so a failed
    // check waits six hours too; a stored time in the future counts as stale.
    QCoro::Task<std::optional<AvailableUpdate>> checkForUpdate();

private:
    Preferences& m_preferences;
    const NetworkTransport& m_network;
    std::optional<UpdateSite> m_site;
    AppVersion m_running;
    WallClock m_clock;
};

} // namespace tavlo
