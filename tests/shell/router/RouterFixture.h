#pragma once

#include "common/ServiceHosts.h"
#include "data/events/EventStreamService.h"
#include "shell/router/MainRouter.h"
#include "shell/router/PageCatalog.h"

#include <QStringList>
#include <QUrl>

#include <memory>
#include <optional>
#include <utility>
#include <variant>

// A router over a catalog in which every page of the route table is
// registered (as the given component, made with a plain page object named
// after the page), for the selected account "me" (unique id "~me") unless
// built without one. Its web host is the configured web base URL's, as the
// application's; a test may set another before build().
struct RouterFixture {
    // Registers Page with a page object named after it.
    template<class Page> static void registerPlainPage(tavlo::PageCatalog& catalog, const QUrl& component)
    {
        catalog.registerPage<Page>(component, [](const Page&, const tavlo::PageContext&) {
            auto page = std::make_unique<QObject>();
            page->setObjectName(QLatin1String(Page::kName));
            return page;
        });
    }

    template<std::size_t... Index>
    static void registerEveryPage(
        tavlo::PageCatalog& catalog, const QUrl& component, std::index_sequence<Index...>)
    {
        (registerPlainPage<std::variant_alternative_t<Index, tavlo::PageRequest>>(catalog, component), ...);
    }

    static tavlo::UserAccount account(const QString& uniqueId, const QString& userId)
    {
        tavlo::UserAccount account;
        account.uniqueId = uniqueId;
        account.profile.id = userId;
        account.profile.uniqueId = uniqueId;
        return account;
    }

    explicit RouterFixture(bool withAccount = true, QUrl component = QUrl(QStringLiteral("qrc:/none.qml")))
    {
        registerEveryPage(
            catalog, component, std::make_index_sequence<std::variant_size_v<tavlo::PageRequest>>());
        accounts.initialized = true;
        accounts.hasAccounts = withAccount;
        if (withAccount)
            accounts.selected = account(QStringLiteral("~me"), QStringLiteral("me"));
        accounts.accountWithId = [](const QString& id) -> std::optional<tavlo::UserAccount> {
            if (id == u"~other")
                return account(id, QStringLiteral("other"));
            return std::nullopt;
        };
        accounts.selectAccount
            = [this](const tavlo::UserAccount& account) { selected.append(account.uniqueId); };
    }

    tavlo::MainRouter& build()
    {
        router = std::make_unique<tavlo::MainRouter>(accounts, shared, events, catalog,
            tavlo::MainRouter::Options {
                .webBase = webBase, .fullRepostTextSetting = [this] { return fullRepostText; }});
        return *router;
    }

    tavlo::PageCatalog catalog;
    tavlo::RouterAccounts accounts;
    tavlo::RouterSharedState shared;
    tavlo::EventStreamService events;
    QUrl webBase = tavlo::serviceWebBaseUrl();
    bool fullRepostText = false;
    QStringList selected;
    std::unique_ptr<tavlo::MainRouter> router;
};
