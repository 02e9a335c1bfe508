/*
 * Builds and owns the process's services, each handed the ones declared before it, and tracks the
 * selected account's session. The constructor makes the instance the one running() returns. The
 * destructor clears that pointer, drops the account cubit and then the session, and closes the
 * global storage. The cubit reports every selection back through selectAccount, which replaces the
 * session.
 */
#include "shell/startup/AppServices.h"

#include "common/DesktopAppearance.h"
#include "common/TavloNames.h"
#include "core/channels/HostChannelClient.h"
#include "core/l10n/AppLocalizations.h"
#include "core/util/Clock.h"
#include "core/util/UrlOpener.h"
#include "data/boxes/CubitStorage.h"
#include "data/boxes/DamagedFiles.h"
#include "data/boxes/RecordBoxes.h"
#include "data/cache/CacheManager.h"
#include "data/cache/CacheManagerSingleton.h"
#include "data/events/EventStreamService.h"
#include "data/http/NetworkTransport.h"
#include "data/store/AppDirectories.h"
#include "data/store/KeychainSecureStore.h"
#include "data/store/Preferences.h"
#include "data/store/SecretItems.h"
#include "data/store/SecretServiceKeyringLock.h"
#include "logic/accounts/AccountCubit.h"
#include "logic/widget/HomeWidgetFeed.h"
#include "shell/sound/SoundEffectsLibrary.h"
#include "shell/sound/SoundService.h"
#include "shell/startup/AccountSession.h"
#include "shell/theme/AppTheme.h"
#include "shell/ui/CommonOverlays.h"

#include <QDBusConnection>
#include <QSettings>

namespace tavlo {

namespace {

AppServices* runningServices = nullptr;

} // namespace

// Delegates with the keyring's secret store and its lock on the session bus.
AppServices::AppServices(HostMessenger& messenger, QObject* parent)
    : AppServices(messenger,
        {std::make_shared<KeychainSecureStore>(QLatin1String(names::kSecureStoreService)),
            std::make_unique<SecretServiceKeyringLock>(QDBusConnection::sessionBus())},
        parent)
{
}

AppServices::AppServices(HostMessenger& messenger, Secrets secrets, QObject* parent)
    : QObject(parent)
    , m_texts(AppLocalizations::global())
    , m_damagedFiles(std::make_unique<DamagedFiles>())
    , m_hostChannels(std::make_unique<HostChannelClient>(messenger))
    , m_recordBoxes(std::make_unique<RecordBoxes>(AppDirectories::applicationSupport(), m_damagedFiles.get()))
    , m_globalStorage(CubitStorage::build(
          AppDirectories::applicationSupport(), CubitStorage::kWriteDelay, m_damagedFiles.get()))
    , m_preferences(std::make_unique<Preferences>(
          std::make_unique<QSettings>(AppDirectories::settingsFile(), QSettings::NativeFormat)))
    , m_secretItems(std::make_unique<SecretItems>(std::move(secrets.store)))
    , m_keyringLock(std::move(secrets.lock))
    , m_events(std::make_unique<EventStreamService>())
    , m_network(std::make_unique<NetworkTransport>())
    , m_imageCache(CacheManagerSingleton::open(*m_network, m_damagedFiles.get()))
    , m_sounds(std::make_unique<SoundService>(*m_preferences, &SoundEffectsLibrary::create))
    , m_desktopAppearance(std::make_unique<DesktopAppearance>(QDBusConnection::sessionBus()))
    , m_theme(std::make_unique<AppTheme>(*m_preferences, *m_desktopAppearance))
    , m_overlays(std::make_unique<CommonOverlays>(*m_events, *m_sounds))
    , m_widgetFeed(std::make_unique<HomeWidgetFeed>(
          messenger, *m_secretItems, *m_preferences, *m_recordBoxes, *m_network, Clock::system()))
    , m_accounts(std::make_unique<AccountCubit>(*m_secretItems, *m_keyringLock, *m_preferences, *m_network,
          *m_widgetFeed, UrlOpener::system(),
          [this](const std::optional<UserAccount>& account) { selectAccount(account); }))
{
    // A later instance replaces an earlier one as running(); the destructor clears the pointer
    // only if it still points here.
    runningServices = this;
}

AppServices::~AppServices()
{
    if (runningServices == this)
        runningServices = nullptr;
    // The cubit goes first, so its callback into selectAccount cannot run once the session is
    // being torn down.
    m_accounts.reset();
    m_session.reset();
    // Closed explicitly, whatever other holders of the shared storage remain.
    m_globalStorage->close();
}

AppServices* AppServices::running()
{
    return runningServices;
}

void AppServices::selectAccount(const std::optional<UserAccount>& account)
{
    // The old session ends first, so its storage closes before the next one opens. If the new
    // session's constructor throws, m_session stays null and no account is selected.
    m_session.reset();
    if (account)
        m_session = std::make_unique<AccountSession>(*account, m_damagedFiles.get());
}

void AppServices::checkStorageInBackground()
{
    m_recordBoxes->checkInBackground();
    m_globalStorage->checkInBackground();
    // The session's storage is checked only while an account is selected.
    if (m_session)
        m_session->storage()->checkInBackground();
    m_imageCache->checkIndexInBackground();
}

} // namespace tavlo
