/*
 * Holds the application root and rebuilds its account tree whenever the account holder's root key
 * changes. Construction makes the activity holder, the selected-account notification that reads it
 * and the icon badge that reads the notification, then hooks the link handler into the overlays.
 * rebuild waits until the selected session's storage is loaded, builds an AccountTree for the
 * current account state, points the link handler at that tree's router, signals QML and defers
 * deletion of the old tree. build ties a router, a page cache whose factory assembles each page's
 * context, and the tab shell to one account's credentials and storage.
 */
#include "shell/root/TavloApp.h"

#include "common/DesktopAppearance.h"
#include "common/ServiceHosts.h"
#include "core/errors/Detach.h"
#include "data/boxes/CubitStorage.h"
#include "data/boxes/RecordBoxes.h"
#include "data/http/ApiRepository.h"
#include "data/store/AppDirectories.h"
#include "data/store/Preferences.h"
#include "logic/accounts/AccountCubit.h"
#include "logic/activity/AccountActivityCubit.h"
#include "logic/favorite/FavoriteCubit.h"
#include "logic/filter/FilterCubit.h"
#include "logic/friendship/FriendshipCubit.h"
#include "logic/messages/MessageCubit.h"
#include "logic/search/SearchCubit.h"
#include "logic/widget/HomeWidgetFeed.h"
#include "shell/badge/AppIconBadgeSync.h"
#include "shell/lock/PasscodeEntry.h"
#include "shell/router/PhotoHero.h"
#include "shell/router/RouterLinkHandler.h"
#include "shell/startup/AccountSession.h"
#include "shell/startup/AppServices.h"
#include "shell/ui/CommonOverlays.h"

namespace tavlo {

// The initializers rely on declaration order in the header: m_notification reads *m_activity and
// m_badge reads *m_notification, so those three members must stay declared in that order.
TavloApp::TavloApp(AppServices& services, const PageCatalog& pages, QQmlEngine& engine,
    QDBusConnection sessionBus, Clock& clock, QObject* parent)
    : QObject(parent)
    , m_services(services)
    , m_pages(pages)
    , m_engine(engine)
    , m_clock(clock)
    , m_activity(std::make_unique<AccountActivityCubit>(services.recordBoxes().drafts(),
          AppDirectories::draftImages(), services.events(), services.hostChannels(), services.network(),
          services.globalStorage()))
    , m_notification(std::make_unique<SelectedAccountNotification>(*m_activity))
    , m_badge(std::make_unique<AppIconBadgeSync>(*m_notification, std::move(sessionBus)))
    , m_linkHandler(std::make_unique<RouterLinkHandler>())
{
    // The handler is owned here, so the destructor clears it from the overlays before it is
    // destroyed.
    m_services.overlays().setLinkHandler(m_linkHandler.get());
    // Connected before the first rebuild, so every later change of the root key triggers another
    // one.
    connect(&m_services.accounts(), &AccountCubit::rootKeyChanged, this, &TavloApp::rebuild);
    // Leaves no tree while the accounts are not initialized or the session's storage is still
    // loading; the root key signal or the storage's load callback then calls rebuild again.
    rebuild();
}

TavloApp::~TavloApp()
{
    m_services.overlays().setLinkHandler(nullptr);
}

// Built on the first call, and at the latest by build, since every page factory captures its
// address; later calls return the same holder.
FilterCubit& TavloApp::filters()
{
    if (!m_filters)
        m_filters = std::make_unique<FilterCubit>(m_services.recordBoxes().filters());
    return *m_filters;
}

void TavloApp::setLock(PasscodeEntry* lock)
{
    // A QPointer reads as null once the entry is destroyed, and page contexts read this field each
    // time one is made.
    m_lock = lock;
}

void TavloApp::rebuild()
{
    // The account's holders read their state while the tree is built; until
    // its box has been read the previous tree stays.
    if (const AccountSession* session = m_services.session(); session && !session->storage()->isLoaded()) {
        const std::shared_ptr<CubitStorage>& storage = session->storage();
        // Registers one load callback per storage: repeated rebuilds while the same storage loads
        // add nothing, and another session's storage replaces the awaited one.
        if (m_awaitedStorage.lock() != storage) {
            m_awaitedStorage = storage;
            storage->whenLoaded(this, [this, loaded = std::weak_ptr(storage)] {
                // A callback for a storage that is no longer the awaited one returns at once, so a
                // late load cannot rebuild for an account that has since been left.
                if (m_awaitedStorage.lock() != loaded.lock())
                    return;
                m_awaitedStorage.reset();
                rebuild();
            });
        }
        // Returning here keeps the previous tree, if any, on screen until the load finishes.
        return;
    }
    const AccountState& state = m_services.accounts().state();
    // The notification follows the selection even when no tree is built below.
    m_notification->setSelectedAccountId(state.selectedAccountId());
    // The old tree leaves m_tree first, so while build runs, or when the state is not initialized,
    // tree() is null and initialized() is false.
    std::unique_ptr<AccountTree> previous = std::exchange(m_tree, nullptr);
    if (state.initialized)
        m_tree = build(state);
    // Without a tree the link handler is left with no router.
    m_linkHandler->setRouter(m_tree ? m_tree->router() : nullptr);
    // Emitted before the old tree is scheduled for deletion, so QML can switch to the new tree
    // while the old objects still exist.
    emit treeChanged();
    // QML lets go of the old tree's items during this turn of the event loop.
    if (previous)
        previous.release()->deleteLater();
}

// The router's account lambdas capture the account holder rather than this state snapshot, so
// lookups and selection act on the holder's current accounts.
std::unique_ptr<AccountTree> TavloApp::build(const AccountState& state)
{
    AccountCubit& accounts = m_services.accounts();
    const RouterAccounts routerAccounts {.initialized = state.initialized,
        .selected = state.selectedAccount,
        .hasAccounts = !state.accounts.isEmpty(),
        .accountWithId = [&accounts](const QString& uniqueId) { return accounts.getAccountWithId(uniqueId); },
        .selectAccount
        = [&accounts](const UserAccount& account) { detach(accounts.selectAccount(account)); }};
    Preferences& preferences = m_services.preferences();
    // The setting is read each time it is called, so a changed preference reaches compose pages
    // opened later.
    auto router = std::make_unique<MainRouter>(routerAccounts, m_shared, m_services.events(), m_pages,
        MainRouter::Options {.webBase = serviceWebBaseUrl(),
            .fullRepostTextSetting = [&preferences] { return preferences.fullRepostText(); }});
    // Where the desktop asks for less motion, a photo fades into the gallery
    // instead of flying from its tile.
    const DesktopAppearance& desktop = m_services.desktopAppearance();
    PhotoHero* hero = router->photoHero();
    hero->setReducedMotion(desktop.prefersReducedMotion());
    // The hero is the connection's context object, so the connection ends when this tree's hero is
    // destroyed.
    connect(&desktop, &DesktopAppearance::prefersReducedMotionChanged, hero,
        [hero, &desktop] { hero->setReducedMotion(desktop.prefersReducedMotion()); });

    // Taken now: the pages of this tree write into this account's storage
    // only, even while the next account's session opens.
    const std::shared_ptr<CubitStorage> storage
        = m_services.session() ? m_services.session()->storage() : nullptr;
    const NetworkTransport& network = m_services.network();
    EventStreamService& events = m_services.events();
    HomeWidgetFeed& widgetFeed = m_services.widgetFeed();
    std::unique_ptr<FavoriteCubit> favorites;
    std::unique_ptr<OnFirstUse<MessageCubit>> messages;
    std::unique_ptr<OnFirstUse<SearchCubit>> search;
    std::unique_ptr<FriendshipCubit> friendship;
    // Without a selected account, favorites, messages, search and friendship stay null, and page
    // contexts get no account, repository, messages or search.
    if (const std::optional<UserAccount>& account = state.selectedAccount) {
        favorites = std::make_unique<FavoriteCubit>(
            std::make_shared<ApiRepository>(account->credentials, network), storage);
        // The factories copy the credentials and hold the storage, so whenever they run they build
        // against this tree's account.
        messages = std::make_unique<OnFirstUse<MessageCubit>>(
            [credentials = account->credentials, &network, storage] {
                return std::make_unique<MessageCubit>(
                    std::make_shared<ApiRepository>(credentials, network), storage);
            });
        search = std::make_unique<OnFirstUse<SearchCubit>>(
            [credentials = account->credentials, &network, storage, &widgetFeed] {
                return std::make_unique<SearchCubit>(std::make_shared<ApiRepository>(credentials, network),
                    storage, [&widgetFeed] { detach(widgetFeed.catalogChanged(true)); });
            });
        // Friendship is built for the selected account's own profile id.
        friendship = std::make_unique<FriendshipCubit>(
            account->profile.id, std::make_shared<ApiRepository>(account->credentials, network));
    }
    // The factory runs once per page context: each call makes a fresh ApiRepository from the
    // copied credentials and reads m_lock through its address, so a lock set with setLock reaches
    // every context made afterwards.
    auto pageCache = std::make_unique<PageSubtreeKeys>(m_engine, m_pages,
        [account = state.selectedAccount, storage, &network, &events, &widgetFeed,
            activity = m_activity.get(), filters = &filters(), favorites = favorites.get(),
            messages = messages.get(), search = search.get(), friendship = friendship.get(),
            sounds = &m_services.sounds(), favUsers = &m_services.recordBoxes().favUsers(),
            accounts = &accounts, imageCache = &m_services.imageCache(), clock = &m_clock,
            drafts = &m_services.recordBoxes().drafts(), &preferences, host = &m_services.hostChannels(),
            lock = &m_lock] {
            PageContext context;
            if (account) {
                context.account = *account;
                context.repository = std::make_shared<ApiRepository>(account->credentials, network);
            }
            context.events = &events;
            context.storage = storage;
            // Saved searches pass true to catalogChanged, while the favorite-users callback below
            // passes no argument.
            context.savedSearchesChanged = [&widgetFeed] { detach(widgetFeed.catalogChanged(true)); };
            context.activity = activity;
            context.filters = filters;
            context.favorites = favorites;
            if (messages)
                context.messages = [messages] { return messages->get(); };
            if (search)
                context.search = [search] { return search->get(); };
            context.sounds = sounds;
            context.friendship = friendship;
            context.favUsers = favUsers;
            context.favoriteUsersChanged = [&widgetFeed] { detach(widgetFeed.catalogChanged()); };
            context.profileFetched
                = [accounts](const UserProfile& profile) { detach(accounts->updateAccount(profile)); };
            context.imageCache = imageCache;
            context.clock = clock;
            context.drafts = drafts;
            context.draftImagesFolder = AppDirectories::draftImages();
            context.documentsFolder = AppDirectories::documents();
            context.accountWithId
                = [accounts](const QString& uniqueId) { return accounts->getAccountWithId(uniqueId); };
            context.accounts = [accounts] { return accounts->state().accounts; };
            context.preferences = &preferences;
            context.host = host;
            // Read through the QPointer at this moment, so it is null when no lock is set or the
            // entry has been destroyed.
            context.lock = *lock;
            return context;
        });
    pageCache->follow(*router);

    auto shell = std::make_unique<TabNavigationShell>(
        *router, shellAccounts(), events, m_services.hostChannels(), m_services.overlays(), m_clock);

    // The tree takes ownership of every part and is keyed by the state's root key.
    return std::make_unique<AccountTree>(state.rootKey(),
        AccountTree::Parts {.favorites = std::move(favorites),
            .messages = std::move(messages),
            .search = std::move(search),
            .friendship = std::move(friendship),
            .router = std::move(router),
            .pageCache = std::move(pageCache),
            .shell = std::move(shell)});
}

// Each lambda reads the account holder when called instead of copying its state, so the shell sees
// the current account list and selection.
TabShellAccounts TavloApp::shellAccounts() const
{
    AccountCubit& accounts = m_services.accounts();
    AccountActivityCubit& activity = *m_activity;
    HomeWidgetFeed& widgetFeed = m_services.widgetFeed();
    return {.all = [&accounts] { return accounts.state().accounts; },
        .selected = [&accounts] { return accounts.state().selectedAccount; },
        .checkNotifications
        = [&activity](const QList<UserAccount>& list) { detach(activity.checkNotifications(list)); },
        .refreshHomeWidget
        = [&widgetFeed](const QList<UserAccount>& list) { detach(widgetFeed.refresh(list)); }};
}

} // namespace tavlo
