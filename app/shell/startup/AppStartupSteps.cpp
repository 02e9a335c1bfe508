#include "shell/startup/AppStartupSteps.h"

#include "core/l10n/AppLocalizations.h"
#include "core/log/LoggerSetup.h"
#include "core/util/Clock.h"
#include "core/util/LocalTimeZone.h"
#include "data/http/ServiceBaseOverrides.h"
#include "data/store/Preferences.h"
#include "logic/accounts/AccountCubit.h"
#include "logic/lock/PasscodeCheck.h"
#include "shell/awake/AwakeGate.h"
#include "shell/awake/SleepResumeAwakeSource.h"
#include "shell/awake/WindowReturnAwakeSource.h"
#include "shell/lock/FprintdBiometricAuth.h"
#include "shell/lock/LockWindowLifecycle.h"
#include "shell/lock/PasscodeEntry.h"
#include "shell/root/TavloApp.h"
#include "shell/router/ApplicationPages.h"
#include "shell/router/PageCatalog.h"
#include "shell/sound/SoundService.h"
#include "shell/startup/AppServices.h"
#include "shell/startup/GlassCrashGuard.h"
#include "shell/startup/QmlEngineSetup.h"
#include "shell/startup/TextAndImageWarmUp.h"
#include "shell/ui/StorageDamageNotice.h"

#include <QDBusConnection>
#include <QGuiApplication>
#include <QPalette>
#include <QQuickView>
#include <QSGRendererInterface>
#include <QTimer>
#include <QUrl>

namespace tavlo {

namespace {
constexpr std::chrono::seconds kSoundsDelay {2};
constexpr std::chrono::seconds kStackFramesDelay {3};
constexpr std::chrono::seconds kStorageCheckDelay {4};
} // namespace

AppStartupSteps::AppStartupSteps(QQuickView& view, HostMessenger& messenger)
    : QObject(&view)
    , m_view(view)
    , m_messenger(messenger)
{
}

AppStartupSteps::~AppStartupSteps() = default;

void AppStartupSteps::showSplash()
{
    warmUpTextAndImagesInBackground();
    m_view.setColor(QGuiApplication::palette().color(QPalette::Window));
}

void AppStartupSteps::prepareDateFormatting()
{
    LocalTimeZone::followSystemChanges();
}

void AppStartupSteps::chooseLanguage()
{
    AppLocalizations::global().setLanguageFromSystem();
}

void AppStartupSteps::openLogger()
{
    initLogger();
    warnAboutIgnoredServiceBaseOverrides();
}

void AppStartupSteps::openServices()
{
    // The view owns the services, so the UI goes before them and their
    // storages take in its last state when they close.
    m_services = new AppServices(m_messenger, &m_view);
    // The account list comes from the secret service; asked now, its answer
    // is on its way while the window and the root are made.
    m_services->accounts().startInit();
}

void AppStartupSteps::guardGlass()
{
    m_glassGuard = std::make_unique<GlassCrashGuard>(m_services->preferences(), Clock::system());
    m_glassGuard->beforeFirstFrame();
}

void AppStartupSteps::startRoot()
{
    Preferences& preferences = m_services->preferences();
    // The software scene graph cannot draw shader image filters; frosted glass
    // then stands in for them.
    connect(
        &m_view, &QQuickWindow::sceneGraphInitialized, &preferences,
        [this, &preferences] {
            preferences.setShaderFiltersSupported(
                m_view.rendererInterface()->graphicsApi() != QSGRendererInterface::Software);
        },
        Qt::QueuedConnection);
    m_awake = std::make_unique<AwakeGate>(m_services->events());
    m_windowReturn = std::make_unique<WindowReturnAwakeSource>(m_view, *m_awake);
    m_sleepResume = std::make_unique<SleepResumeAwakeSource>(QDBusConnection::systemBus(), *m_awake);
    m_biometric = std::make_unique<FprintdBiometricAuth>(QDBusConnection::systemBus());
    m_passcodeCheck = std::make_unique<PasscodeCheck>(
        m_services->secretItems(), m_services->preferences(), Clock::system());
    m_lock = std::make_unique<PasscodeEntry>(PasscodeEntry::Services {
        .check = *m_passcodeCheck,
        .accounts = m_services->accounts(),
        .biometric = *m_biometric,
        .preferences = m_services->preferences(),
        .awake = *m_awake,
    });
    m_lock->start();
    m_lockLifecycle = std::make_unique<LockWindowLifecycle>(m_view, *m_lock);
    m_pages = std::make_unique<PageCatalog>();
    registerApplicationPages(*m_pages);
    setUpQmlEngine(*m_view.engine(), *m_services);
    m_app
        = std::make_unique<TavloApp>(*m_services, *m_pages, *m_view.engine(), QDBusConnection::sessionBus());
    m_app->setLock(m_lock.get());
    // The root shows its progress ring until the accounts are read.
    m_view.setInitialProperties({{QStringLiteral("app"), QVariant::fromValue(m_app.get())},
        {QStringLiteral("lock"), QVariant::fromValue(m_lock.get())}});
    m_view.setResizeMode(QQuickView::SizeRootObjectToView);
    m_view.setSource(QUrl(QStringLiteral("qrc:/qt/qml/Tavlo/shell/startup/TavloRoot.qml")));
}

void AppStartupSteps::watchFirstFrame()
{
    connect(
        &m_view, &QQuickWindow::frameSwapped, this,
        [this] {
            m_glassGuard->afterFirstFrame();
            // The sound library and the audio output take a while to open
            // (a second where no sound server answers), and nothing on the
            // first screen plays a sound: they wait until it has settled.
            QTimer::singleShot(
                kSoundsDelay, m_services, [services = m_services] { services->sounds().init(); });
            // Naming logged stack frames runs a helper program that keeps a
            // core busy for a while: it waits until the first screen has
            // settled.
            QTimer::singleShot(kStackFramesDelay, m_services, &resolveStackFramesInBackground);
            // Damage found while the files were opened is told now, over the
            // first screen; the check of every file reads all of it, on the
            // storages' own threads, once the first screen has settled.
            new StorageDamageNotice(
                m_services->damagedFiles(), m_services->overlays(), m_view.rootObject(), this);
            QTimer::singleShot(kStorageCheckDelay, m_services,
                [services = m_services] { services->checkStorageInBackground(); });
        },
        Qt::SingleShotConnection);
}

} // namespace tavlo
