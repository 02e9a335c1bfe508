/*
 * Holds the application library's entry points. startApplication runs the UI start-up steps and
 * adds a tray icon. runWidgetFeedRefresh and runBackgroundFetch run without a UI, both through
 * runHeadless. runHeadless opens the logger, builds one HeadlessServices set inside a try and runs
 * the mode on it. Any exception becomes exit code 1. Each mode blocks on its coroutine with
 * QCoro::waitFor and returns that coroutine's result as its code.
 */
#include "shell/startup/AppEntry.h"

#include "common/TavloNames.h"
#include "core/log/Logger.h"
#include "core/log/LoggerSetup.h"
#include "core/util/Clock.h"
#include "core/util/UrlOpener.h"
#include "data/boxes/RecordBoxes.h"
#include "data/http/NetworkTransport.h"
#include "data/store/AppDirectories.h"
#include "data/store/KeychainSecureStore.h"
#include "data/store/Preferences.h"
#include "data/store/SecretItems.h"
#include "data/store/SecretServiceKeyringLock.h"
#include "logic/accounts/AccountCubit.h"
#include "logic/widget/HomeWidgetFeed.h"
#include "shell/badge/LauncherEntry.h"
#include "shell/startup/AppStartupSteps.h"
#include "shell/startup/BackgroundFetchMode.h"
#include "shell/startup/WidgetFeedRefreshMode.h"
#include "shell/tray/TrayIcon.h"

#include <QCoroTask>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QQuickView>
#include <QSettings>

namespace tavlo {

namespace {

// What both modes without a UI read and write: the preferences, the secret
// store, the record boxes, the network and the widget's data.
struct HeadlessServices {
    // Members initialise in declaration order, so widgetFeed, declared last, receives preferences,
    // secrets, boxes and the default-built network already made.
    explicit HeadlessServices(HostMessenger& messenger)
        : preferences(std::make_unique<QSettings>(AppDirectories::settingsFile(), QSettings::NativeFormat))
        , secrets(std::make_shared<KeychainSecureStore>(QLatin1String(names::kSecureStoreService)))
        , boxes(AppDirectories::applicationSupport())
        , widgetFeed(messenger, secrets, preferences, boxes, network, Clock::system())
    {
    }

    Preferences preferences;
    SecretItems secrets;
    RecordBoxes boxes;
    NetworkTransport network;
    HomeWidgetFeed widgetFeed;
};

// Opens the logger and the services, and runs the mode; a service that
// cannot open fails the mode.
int runHeadless(HostMessenger& messenger, const std::function<int(HeadlessServices&)>& mode)
{
    initLogger();
    resolveStackFramesInBackground();
    try {
        // Built inside the try, so a service constructor that throws is logged and ends the mode
        // with 1 instead of escaping.
        HeadlessServices services(messenger);
        return mode(services);
    } catch (...) {
        logger().error(
            QStringLiteral("A mode without a UI could not open its services"), std::current_exception());
        return 1;
    }
}

} // namespace

void startApplication(QQuickView& view, HostMessenger& messenger, WindowCommands commands)
{
    // AppStartupSteps parents itself to the view, so the view frees it.
    runStartup(*new AppStartupSteps(view, messenger));
    // Also parented to the view, its last argument.
    new TrayIcon(
        view, QDBusConnection::sessionBus(), std::move(commands.present), std::move(commands.quit), &view);
}

int runWidgetFeedRefresh(HostMessenger& messenger, bool force)
{
    return runHeadless(messenger, [force](HeadlessServices& services) {
        // force is captured by value for the lambda that runHeadless calls.
        return QCoro::waitFor(refreshWidgetFeeds(services.widgetFeed, force));
    });
}

int runBackgroundFetch(HostMessenger& messenger)
{
    return runHeadless(messenger, [](HeadlessServices& services) {
        // The mode builds its own account cubit, whose selection callback does nothing, so no
        // account session or session storage opens here.
        SecretServiceKeyringLock keyringLock(QDBusConnection::sessionBus());
        AccountCubit accounts(services.secrets, keyringLock, services.preferences, services.network,
            services.widgetFeed, UrlOpener::system(), [](const std::optional<UserAccount>&) {});
        const QDBusConnection bus = QDBusConnection::sessionBus();
        LauncherEntry badge(bus);
        // Blocks until the fetch has checked the counters and updated the badge.
        const int code = QCoro::waitFor(backgroundFetch(accounts, services.network, badge));
        // A round trip on the bus, so the badge's signal has left before the
        // process ends.
        if (bus.isConnected())
            bus.interface()->isServiceRegistered(QStringLiteral("org.freedesktop.DBus"));
        return code;
    });
}

} // namespace tavlo
