#pragma once

#include "shell/router/MainRouter.h"
#include "shell/router/PageSubtreeKeys.h"

#include <QQuickItem>
#include <QString>

#include <functional>

// The page the page cache builds for the location (with the extra a push
// would carry), from the request its route makes (changed by adjust first, if
// given); null when no route matches or the page fails.
inline QQuickItem* routedPage(tavlo::PageSubtreeKeys& pages, tavlo::MainRouter& router,
    const QString& location, const std::function<void(tavlo::PageRequest&)>& adjust = {},
    const QVariant& extra = {})
{
    const auto chain = router.resolve(location, extra);
    if (!chain)
        return nullptr;
    tavlo::RouteMatch match = chain->last();
    match.request = match.route->page(match);
    if (adjust)
        adjust(match.request);
    tavlo::CachedPage* built = pages.of(match);
    return built ? built->item.data() : nullptr;
}
