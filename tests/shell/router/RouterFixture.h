#pragma once

#include "common/ServiceHosts.h"
#include "data/events/EventStreamService.h"
#include "shell/router/MainRouter.h"
#include "shell/router/PageCatalog.h"

#include <QStringList>
#include <QUrl>

#include <memory>
#include <optional>

// A router over a catalog in which every page and holder of the route table
// is registered (pages as the given component, holders as plain objects named
// after their type), for the selected account "me"
// (unique id "~me") unless built without one. Its web host is the configured
// web base URL's, as the application's; a test may set another before build().
struct RouterFixture {
    static QStringList pageNames()
    {
        return {"AccountPage", "DraftPage", "CustomInAppBrowser", "ComposePage", "TimelinePage", "SearchPage",
            "ProfilePage", "PrivateMsgPage", "SearchResultPage", "SearchUserTimelinePage",
            "PagedUserTimelinePage", "AlbumPage", "StatusDetailPage", "UserListPage", "GalleryPage",
            "ConversationPage"};
    }
    static QStringList holderTypes()
    {
        return {"TimelineCubit", "MentionsCubit", "PublicTimelineCubit", "UserTimelineCubit",
            "UserReversedPagedTimelineCubit", "PhotoTimelineCubit", "FavoritesTimelineCubit",
            "UserPagedTimelineCubit", "ContextTimelineCubit", "ProfileCubit", "SearchUserCubit",
            "FollowingCubit", "FollowersCubit", "BlockingCubit", "FollowRequestCubit", "GalleryCubit",
            "ComposeCubit"};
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
        for (const QString& page : pageNames())
            catalog.registerPage(page, component);
        for (const QString& type : holderTypes())
            catalog.registerHolder(type, [](const tavlo::HolderSpec& spec, const tavlo::PageContext&) {
                auto holder = std::make_unique<QObject>();
                holder->setObjectName(spec.type);
                return holder;
            });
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
                .webHost = webHost, .fullRepostTextSetting = [this] { return fullRepostText; }});
        return *router;
    }

    tavlo::PageCatalog catalog;
    tavlo::RouterAccounts accounts;
    tavlo::RouterSharedState shared;
    tavlo::EventStreamService events;
    QString webHost = tavlo::serviceWebBaseUrl().host();
    bool fullRepostText = false;
    QStringList selected;
    std::unique_ptr<tavlo::MainRouter> router;
};
