#pragma once

#include "core/util/OnFirstUse.h"
#include "shell/router/MainRouter.h"
#include "shell/router/PageSubtreeKeys.h"
#include "shell/tabs/TabNavigationShell.h"

#include <QObject>
#include <QString>
#include <QtQml/qqml.h>

#include <memory>

namespace tavlo {

class FavoriteCubit;
class FriendshipCubit;
class MessageCubit;
class SearchCubit;

// Everything the root builds for one account state under one key: the
// router, its page cache, the tab shell and, with a selected account, that
// account's favourite toggles, direct messages, searches and friendship holder. A new account state gets a
// new tree; nothing of an old tree is reused, so pages and their holders start fresh.
class AccountTree : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application root builds one tree for each account state")
    Q_PROPERTY(QString key READ key CONSTANT)
    Q_PROPERTY(tavlo::MainRouter* router READ router CONSTANT)
    Q_PROPERTY(tavlo::PageSubtreeKeys* pageCache READ pageCache CONSTANT)
    Q_PROPERTY(tavlo::TabNavigationShell* shell READ shell CONSTANT)

public:
    struct Parts {
        // The pages of the tree share these two, so they are made before them.
        std::unique_ptr<FavoriteCubit> favorites;
        // The pages' direct messages, made when a page first asks.
        std::unique_ptr<OnFirstUse<MessageCubit>> messages;
        // The search tab's and the results pages' searches, made when a page first asks.
        std::unique_ptr<OnFirstUse<SearchCubit>> search;
        std::unique_ptr<FriendshipCubit> friendship;
        std::unique_ptr<MainRouter> router;
        std::unique_ptr<PageSubtreeKeys> pageCache;
        std::unique_ptr<TabNavigationShell> shell;
    };

    AccountTree(QString key, Parts parts, QObject* parent = nullptr);
    ~AccountTree() override;

    const QString& key() const { return m_key; }
    MainRouter* router() const { return m_router.get(); }
    PageSubtreeKeys* pageCache() const { return m_pageCache.get(); }
    TabNavigationShell* shell() const { return m_shell.get(); }
    // Null without a selected account.
    FavoriteCubit* favorites() const { return m_favorites.get(); }
    // Null without a selected account.
    FriendshipCubit* friendship() const { return m_friendship.get(); }

private:
    QString m_key;
    // These two outlive the pages that show their state.
    std::unique_ptr<FavoriteCubit> m_favorites;
    // Outlives the message pages, which share it.
    std::unique_ptr<OnFirstUse<MessageCubit>> m_messages;
    std::unique_ptr<OnFirstUse<SearchCubit>> m_search;
    std::unique_ptr<FriendshipCubit> m_friendship;
    // Declared so that the shell goes first, then the pages, then the router
    // they all follow.
    std::unique_ptr<MainRouter> m_router;
    std::unique_ptr<PageSubtreeKeys> m_pageCache;
    std::unique_ptr<TabNavigationShell> m_shell;
};

} // namespace tavlo
