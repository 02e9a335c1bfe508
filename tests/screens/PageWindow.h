#pragma once

#include "data/http/ApiRepository.h"
#include "shell/router/PageSubtreeKeys.h"

#include "tests/common/PageInWindow.h"
#include "tests/shell/router/RoutedPage.h"
#include "tests/shell/router/RouterFixture.h"

#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>

#include <functional>
#include <memory>
#include <optional>

namespace tavlo {

// The page cache of the fixture's router, as the application's: every page
// gets a service client of its own from newRepository, and closes it when it goes.
inline std::unique_ptr<PageSubtreeKeys> followingPageCache(QQmlEngine& engine, RouterFixture& fixture,
    const PageContext& context, std::function<std::shared_ptr<ApiRepository>()> newRepository)
{
    auto pages = std::make_unique<PageSubtreeKeys>(engine, fixture.catalog, [context, newRepository] {
        PageContext own = context;
        own.repository = newRepository();
        return own;
    });
    pages->follow(*fixture.router);
    return pages;
}

// The page a location leads to, built by the page cache as the router builds
// it (each page with a service client of its own) and shown alone in a
// window of 500 by 720.
struct PageWindow {
    // Every page gets a service client of its own from newRepository, as in
    // the app: a page closes its client when it goes. adjust changes the
    // request before the page is built.
    bool show(QQmlEngine& engine, RouterFixture& fixture, const QString& location, const PageContext& context,
        std::function<std::shared_ptr<ApiRepository>()> newRepository,
        const std::function<void(PageRequest&)>& adjust = {})
    {
        pages = followingPageCache(engine, fixture, context, std::move(newRepository));
        page = routedPage(*pages, *fixture.router, location, adjust);
        if (!page)
            return false;
        return showPageInWindow(view, page, {500, 720});
    }

    void reset()
    {
        pages.reset();
        view.reset();
    }

    std::unique_ptr<PageSubtreeKeys> pages;
    std::optional<QQuickView> view;
    QPointer<QQuickItem> page;
};

} // namespace tavlo
