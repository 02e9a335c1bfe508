/*
 * Fetches one page from the update site's content API and compares the version in its excerpt with
 * the running one. checkForUpdate throttles through the check time stored in Preferences, builds
 * an HTTP client from the site's base URL and key, and hands the excerpt to updateFromExcerpt.
 */
#include "shell/update/VersionChecker.h"

#include "core/errors/DecodingFailure.h"
#include "core/errors/HttpFailure.h"
#include "core/errors/StoreFailure.h"
#include "core/log/Logger.h"
#include "data/http/HttpClient.h"
#include "data/http/NetworkTransport.h"
#include "data/store/Preferences.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>

#include <array>

namespace tavlo {

namespace {

// The site's content API: one published page by its slug.
constexpr auto kVersionPagePath = "/ghost/api/content/pages/slug/tavloapp-version/";

// Three numbers of a version, a missing one read as 0; nothing when one of
// them is not a number.
std::optional<std::array<qint64, 3>> versionParts(const QString& version)
{
    const QStringList texts = version.split(QLatin1Char('.'));
    std::array<qint64, 3> parts {};
    for (int i = 0; i < 3 && i < texts.size(); ++i) {
        bool ok = false;
        parts[i] = texts[i].toLongLong(&ok);
        if (!ok)
            return std::nullopt;
    }
    return parts;
}

// Whether a is newer than b; false when either is not a version.
bool isNewerVersion(const QString& a, const QString& b)
{
    const auto left = versionParts(a);
    const auto right = versionParts(b);
    // std::array compares element by element, so 1.10.0 is newer than 1.9.9.
    return left && right && *left > *right;
}

std::optional<AvailableUpdate> updateFromExcerpt(
    const QString& excerpt, const AppVersion& running, const QUrl& page)
{
    // Takes the first match anywhere in the excerpt, such as "1.5.0(130)", capturing the version
    // and the build.
    static const QRegularExpression versionPattern(QStringLiteral("(\\d+\\.\\d+\\.\\d+)\\((\\d+)\\)"));
    const QRegularExpressionMatch match = versionPattern.match(excerpt);
    if (!match.hasMatch())
        return std::nullopt;
    const QString latest = match.captured(1);
    bool buildIsNumber = false;
    // A build too long for qint64 fails conversion, which leaves only the version comparison.
    const qint64 latestBuild = match.captured(2).toLongLong(&buildIsNumber);
    if (isNewerVersion(latest, running.text))
        return AvailableUpdate {latest, page};
    // The build decides only when the version text equals the running one exactly: running 1.5.0
    // build 129 against 1.5.0(130) offers "1.5.0(130)".
    if (buildIsNumber && latest == running.text && latestBuild > running.build)
        return AvailableUpdate {
            latest + QLatin1Char('(') + QString::number(latestBuild) + QLatin1Char(')'), page};
    return std::nullopt;
}

RequestOptions versionPageRequest(const UpdateSite& site)
{
    using std::chrono::seconds;
    RequestOptions options;
    options.baseUrl = site.baseUrl;
    options.queryParameters.set(QStringLiteral("key"), site.accessKey);
    options.connectTimeout = seconds(5);
    options.receiveTimeout = seconds(5);
    options.redirects = RedirectPolicy::SameOrigin;
    options.responseType = ResponseType::Json;
    // Statuses below 400 pass; a missing status counts as a failure.
    options.validateStatus = [](std::optional<int> status) { return status && *status < 400; };
    return options;
}

} // namespace

VersionChecker::VersionChecker(Preferences& preferences, const NetworkTransport& network,
    std::optional<UpdateSite> site, AppVersion running, WallClock clock)
    : m_preferences(preferences)
    , m_network(network)
    , m_site(std::move(site))
    , m_running(std::move(running))
    , m_clock(std::move(clock))
{
}

QCoro::Task<std::optional<AvailableUpdate>> VersionChecker::checkForUpdate()
{
    if (!m_site)
        co_return std::nullopt;
    const qint64 now = m_clock().toMSecsSinceEpoch();
    const qint64 last = m_preferences.versionCheckLastTime();
    // With the last check three hours before now, now - last is 10800000 ms, under kInterval's
    // 21600000, so nothing is asked.
    if (last <= now && now - last < kInterval)
        co_return std::nullopt;
    try {
        // A store failure is only logged; the check still runs, and the next call may ask again at
        // once.
        m_preferences.setVersionCheckLastTime(now);
    } catch (const StoreFailure&) {
        logger().warning(
            QStringLiteral("The time of the update check could not be stored"), std::current_exception());
    }

    // The checker may be gone when the answer arrives: keep copies.
    const UpdateSite site = *m_site;
    const AppVersion running = m_running;
    const auto client = std::make_shared<HttpClient>(
        versionPageRequest(site), m_network.primary(), std::make_unique<ResponseTransformer>());
    try {
        const Response response
            = co_await client->send(client->newRequest("GET", QString::fromLatin1(kVersionPagePath)));
        // Indexing a missing key or element gives an undefined value, so an answer without pages
        // or excerpt ends as nothing rather than throwing.
        const QJsonValue excerpt = response.data[QLatin1String("pages")][0][QLatin1String("custom_excerpt")];
        if (!excerpt.isString())
            co_return std::nullopt;
        co_return updateFromExcerpt(excerpt.toString(), running, site.pageUrl);
    } catch (const HttpFailure&) {
        logger().info(QStringLiteral("The update check failed"), std::current_exception());
    } catch (const DecodingFailure&) {
        logger().info(
            QStringLiteral("The update check's answer could not be read"), std::current_exception());
    }
    co_return std::nullopt;
}

} // namespace tavlo
