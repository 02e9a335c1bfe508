/*
 * Defines the trimmer route and builds its locations. Both go through the one "video" query key,
 * so the path trimmerLocation writes is the path the route's builder reads back into a
 * TrimmerPageRequest.
 */
#include "shell/router/TrimmerRoute.h"

#include "shell/router/RouteMatch.h"
#include "shell/router/RouteQuery.h"

namespace tavlo {
namespace {

const QString kVideo = QStringLiteral("video");

} // namespace

RouteRef trimmerRoute()
{
    return KeyedGoRoute(
        QStringLiteral("trimmer"), QStringLiteral("/trimmer"),
        [](const RouteMatch& match) { return TrimmerPageRequest {.videoPath = match.query.text(kVideo)}; },
        {}, {kVideo}, RouteAttributes {.presentation = Presentation::FullScreen, .hidesTabBar = true});
}

QString trimmerLocation(const QString& videoPath)
{
    RouteQuery query;
    query.append(kVideo, videoPath);
    // The path must match the "/trimmer" pattern the route is registered under above.
    return locationOf(QStringLiteral("/trimmer"), query);
}

} // namespace tavlo
