#pragma once

#include <QObject>

#include <memory>
#include <optional>

namespace tavlo {

class AccountCubit;
class AccountSession;
class AppLocalizations;
class AppTheme;
class CacheManager;
class CommonOverlays;
class CubitStorage;
class DamagedFiles;
class DesktopAppearance;
class EventStreamService;
class HomeWidgetFeed;
class HostChannelClient;
class HostMessenger;
class KeyringLock;
class NetworkTransport;
class Preferences;
class RecordBoxes;
class SecretItems;
class SecureStore;
class SoundService;
struct UserAccount;

// The process-wide services, opened once at start-up in a fixed order, and
// the session of the selected account. Everything below the shell gets the
// services it needs handed to its constructor; only the QML edge reaches them
// through running().
class AppServices : public QObject {
    Q_OBJECT

public:
    // Opens the record boxes, the process-wide state storage, the
    // preferences, the secret store and the image cache under the application's folders, the host's
    // channels over messenger, and the theme, which follows the desktop over the session bus. The
    // interface sounds are prepared later, by whoever starts the UI. Throws StoreFailure.
    explicit AppServices(HostMessenger& messenger, QObject* parent = nullptr);
    // The secret store and the lock of the keyring that holds it.
    struct Secrets {
        std::shared_ptr<SecureStore> store;
        std::unique_ptr<KeyringLock> lock;
    };
    // The same with another secret store (the keyring's by default).
    AppServices(HostMessenger& messenger, Secrets secrets, QObject* parent = nullptr);
    ~AppServices() override;

    // The services of the process, for the QML edge's singletons and
    // elements, which QML creates without arguments; null when none run.
    static AppServices* running();

    AppLocalizations& texts() const { return m_texts; }
    // The database files found damaged and mended, for the user to hear of.
    DamagedFiles& damagedFiles() const { return *m_damagedFiles; }
    HostChannelClient& hostChannels() const { return *m_hostChannels; }
    RecordBoxes& recordBoxes() const { return *m_recordBoxes; }
    const std::shared_ptr<CubitStorage>& globalStorage() const { return m_globalStorage; }
    Preferences& preferences() const { return *m_preferences; }
    SecretItems& secretItems() const { return *m_secretItems; }
    EventStreamService& events() const { return *m_events; }
    // The way to the network that every repository and the image cache share.
    const NetworkTransport& network() const { return *m_network; }
    CacheManager& imageCache() const { return *m_imageCache; }
    SoundService& sounds() const { return *m_sounds; }
    // The colours of every screen, following the appearance settings and the desktop.
    AppTheme& theme() const { return *m_theme; }
    // Dark colours and reduced motion, as the desktop prefers them.
    const DesktopAppearance& desktopAppearance() const { return *m_desktopAppearance; }
    // The shared alerts, toasts and loading overlay, one set for every window.
    CommonOverlays& overlays() const { return *m_overlays; }
    // The widget's data in the shared container.
    HomeWidgetFeed& widgetFeed() const { return *m_widgetFeed; }
    // The signed-in accounts; it switches the session below. Start-up calls
    // its init.
    AccountCubit& accounts() const { return *m_accounts; }

    // The selected account's session; null while no account is selected.
    AccountSession* session() const { return m_session.get(); }
    // Ends the current session (its queued state lands and its storage
    // closes) before the next account's storage opens. None selects no
    // account. Throws StoreFailure when the account's storage cannot open;
    // no account is selected then.
    void selectAccount(const std::optional<UserAccount>& account);

    // Has each database file open now (the record boxes, both state
    // storages, the image cache's index) checked on its own thread, and
    // replaced when it is damaged.
    void checkStorageInBackground();

private:
    AppLocalizations& m_texts;
    // Before the storages, which report to it, and gone after them.
    std::unique_ptr<DamagedFiles> m_damagedFiles;
    std::unique_ptr<HostChannelClient> m_hostChannels;
    std::unique_ptr<RecordBoxes> m_recordBoxes;
    std::shared_ptr<CubitStorage> m_globalStorage;
    std::unique_ptr<Preferences> m_preferences;
    std::unique_ptr<SecretItems> m_secretItems;
    std::unique_ptr<KeyringLock> m_keyringLock;
    std::unique_ptr<EventStreamService> m_events;
    std::unique_ptr<NetworkTransport> m_network;
    std::unique_ptr<CacheManager> m_imageCache;
    std::unique_ptr<SoundService> m_sounds;
    std::unique_ptr<DesktopAppearance> m_desktopAppearance;
    std::unique_ptr<AppTheme> m_theme;
    std::unique_ptr<CommonOverlays> m_overlays;
    std::unique_ptr<HomeWidgetFeed> m_widgetFeed;
    std::unique_ptr<AccountSession> m_session;
    // Last: it goes first, before the session it switches.
    std::unique_ptr<AccountCubit> m_accounts;
};

} // namespace tavlo
