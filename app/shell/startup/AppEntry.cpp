#include "shell/startup/AppEntry.h"

#include "data/boxes/CubitStorage.h"
#include "data/boxes/RecordBoxes.h"
#include "data/cache/CacheManagerSingleton.h"
#include "data/cache/CachedImageProvider.h"
#include "data/http/ServiceBaseOverrides.h"
#include "data/store/AppDirectories.h"
#include "data/store/DataStore.h"
#include "common/HostChannel.h"
#include "core/channels/HostChannelClient.h"
#include "core/l10n/AppLocalizations.h"
#include "core/log/LoggerSetup.h"
#include "core/util/LocalTimeZone.h"

#include <QQmlEngine>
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
    // The application's end of the host channels (opened files and links, the
    // menu command, the image converter), for the life of the process.
    static HostChannelClient hostChannels(messenger);
    HostChannelClient::install(&hostChannels);
    // Every preference key carries the prefix "fluttertavlo." (DataStore::kKeyPrefix).
    // The record boxes, then the process-wide state storage, then the settings.
    const QString applicationSupport = AppDirectories::applicationSupport();
    RecordBoxes::setInstance(std::make_unique<RecordBoxes>(applicationSupport));
    CubitStorage::setGlobal(CubitStorage::build(applicationSupport));
    DataStore::init();
    // The software scene graph cannot draw shader image filters; frosted glass
    // then stands in for them.
    QObject::connect(
        &view, &QQuickWindow::sceneGraphInitialized, &DataStore::instance(),
        [&view] {
            DataStore::instance().setShaderFiltersSupported(
                view.rendererInterface()->graphicsApi() != QSGRendererInterface::Software);
        },
        Qt::QueuedConnection);
    view.engine()->addImageProvider(QLatin1String(CachedImageProvider::kProviderId),
        new CachedImageProvider(CacheManagerSingleton::instance()));
    QObject::connect(&AppLocalizations::global(), &AppLocalizations::languageChanged, view.engine(),
        &QQmlEngine::retranslate);
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.setSource(QUrl(QStringLiteral("qrc:/qt/qml/Tavlo/shell/startup/TavloRoot.qml")));
}

} // namespace tavlo
