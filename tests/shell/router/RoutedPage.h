#pragma once

#include "shell/router/MainRouter.h"
#include "shell/router/PageSubtreeKeys.h"

#include <QQuickItem>
#include <QString>

// The page the page cache builds for the location, from the request its
// route makes; null when no route matches or the page fails.
inline QQuickItem* routedPage(
    tavlo::PageSubtreeKeys& pages, tavlo::MainRouter& router, const QString& location)
{
    const auto chain = router.resolve(location);
    if (!chain)
        return nullptr;
    tavlo::RouteMatch match = chain->last();
    match.request = match.route->page(match);
    tavlo::CachedPage* built = pages.of(match);
    return built ? built->item.data() : nullptr;
}
