#pragma once

#include "data/http/ApiRepository.h"
#include "shell/router/ApplicationPages.h"
#include "shell/router/PageSubtreeKeys.h"
#include "shell/startup/QmlEngineSetup.h"

#include "tests/common/PageInWindow.h"
#include "tests/common/PrivateServices.h"
#include "tests/shell/router/RoutedPage.h"
#include "tests/shell/router/RouterFixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <QTest>

#include <functional>
#include <memory>
#include <optional>

namespace tavlo {

// The page cache of the fixture's router, as the application's: every page
// gets a service client of its own from newRepository (when given), and
// closes it when it goes.
inline std::unique_ptr<PageSubtreeKeys> followingPageCache(QQmlEngine& engine, RouterFixture& fixture,
    const PageContext& context, std::function<std::shared_ptr<ApiRepository>()> newRepository = {})
{
    auto pages = std::make_unique<PageSubtreeKeys>(engine, fixture.catalog, [context, newRepository] {
        PageContext own = context;
        if (newRepository)
            own.repository = newRepository();
        return own;
    });
    pages->follow(*fixture.router);
    return pages;
}

// The application's pages as its router builds them, over an engine set up
// as the application's with services of the test's own, each shown alone in
// a window of `size`. Every route but the application's own pages leads to a
// plain item.
struct PageWindow {
    // Once, before the first page: the services, then the engine over them.
    bool setUp()
    {
        if (!plainPage.open())
            return false;
        plainPage.write("import QtQuick\nItem {}\n");
        plainPage.close();
        privateServices.emplace();
        engine.emplace();
        setUpQmlEngine(*engine, *privateServices->services);
        return true;
    }

    AppServices& services() { return *privateServices->services; }

    // A new router over the application's pages; prepare changes the fixture
    // (its account, its web host) before the router is built.
    MainRouter& route(const std::function<void(RouterFixture&)>& prepare = {})
    {
        fixture.emplace(true, QUrl::fromLocalFile(plainPage.fileName()));
        registerApplicationPages(fixture->catalog);
        if (prepare)
            prepare(*fixture);
        return fixture->build();
    }

    // What every page is given: the account and the router's events.
    PageContext context(const UserAccount& account = RouterFixture::account("~me", "me"))
    {
        PageContext context;
        context.account = account;
        context.events = &fixture->events;
        return context;
    }

    // The page cache follows the router; see followingPageCache.
    void follow(
        const PageContext& context, std::function<std::shared_ptr<ApiRepository>()> newRepository = {})
    {
        pages = followingPageCache(*engine, *fixture, context, std::move(newRepository));
    }

    // The page the location leads to (with the extra a push would carry),
    // built by the page cache and shown in an active window. adjust changes
    // the request before the page is built. A page that warns of a script
    // reading a released object fails the test.
    bool showPage(const QString& location, const std::function<void(PageRequest&)>& adjust = {},
        const QVariant& extra = {})
    {
        failOnScriptWarnings();
        page = routedPage(*pages, *fixture->router, location, adjust, extra);
        if (!page)
            return false;
        return showPageInWindow(view, page, size);
    }

    // The page cache on the router and the location's page shown.
    bool show(const QString& location, const PageContext& context,
        std::function<std::shared_ptr<ApiRepository>()> newRepository = {},
        const std::function<void(PageRequest&)>& adjust = {})
    {
        follow(context, std::move(newRepository));
        return showPage(location, adjust);
    }

    // The test function fails on a binding that reads a released or missing
    // object, which a page must never do, its release included.
    static void failOnScriptWarnings()
    {
        QTest::failOnWarning(QRegularExpression(QStringLiteral("of null|TypeError|ReferenceError")));
    }

    // After each test: the pages go before their window and their router,
    // and a page released with a warning of a script fails the test.
    void reset()
    {
        failOnScriptWarnings();
        pages.reset();
        view.reset();
        // The items that waited for their window to let them go.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        fixture.reset();
    }

    QSize size {500, 720};
    QTemporaryFile plainPage {QDir::tempPath() + "/PlainPageXXXXXX.qml"};
    std::optional<PrivateServices> privateServices;
    std::optional<QQmlEngine> engine;
    std::optional<RouterFixture> fixture;
    std::unique_ptr<PageSubtreeKeys> pages;
    std::optional<QQuickView> view;
    QPointer<QQuickItem> page;
};

} // namespace tavlo
