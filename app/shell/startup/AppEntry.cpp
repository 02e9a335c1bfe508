#include "shell/startup/AppEntry.h"

#include "core/l10n/AppLocalizations.h"
#include "core/log/LoggerSetup.h"
#include "core/util/LocalTimeZone.h"
#include "data/http/ServiceBaseOverrides.h"
#include "data/store/Preferences.h"
#include "logic/accounts/AccountCubit.h"
#include "shell/awake/SleepResumeAwakeSource.h"
#include "shell/awake/WindowReturnAwakeSource.h"
#include "shell/startup/AppServices.h"
#include "shell/startup/QmlEngineSetup.h"

#include <QDBusConnection>
#include <QQuickView>
#include <QSGRendererInterface>
#include <QUrl>

namespace tavlo {

void startApplication(QQuickView& view, HostMessenger& messenger)
{
    // The language first: everything after it may format texts.
    AppLocalizations::global().setLanguageFromSystem();
    // Before anything else logs.
    initLogger();
    warnAboutIgnoredServiceBaseOverrides();
    LocalTimeZone::followSystemChanges();
    // The view owns the services, so the UI goes before them and their
    // storages take in its last state when they close.
    auto* services = new AppServices(messenger, &view);
    services->accounts().init();
    Preferences& preferences = services->preferences();
    // The software scene graph cannot draw shader image filters; frosted glass
    // then stands in for them.
    QObject::connect(
        &view, &QQuickWindow::sceneGraphInitialized, &preferences,
        [&view, &preferences] {
            preferences.setShaderFiltersSupported(
                view.rendererInterface()->graphicsApi() != QSGRendererInterface::Software);
        },
        Qt::QueuedConnection);
    new WindowReturnAwakeSource(view, services->events(), services);
    new SleepResumeAwakeSource(QDBusConnection::systemBus(), services->events(), services);
    setUpQmlEngine(*view.engine(), *services);
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.setSource(QUrl(QStringLiteral("qrc:/qt/qml/Tavlo/shell/startup/TavloRoot.qml")));
}

} // namespace tavlo
