#include "shell/startup/QmlEngineSetup.h"

#include "core/l10n/AppLocalizations.h"
#include "data/cache/CachedImageProvider.h"
#include "data/cache/ScaledImageDecoder.h"
#include "shell/startup/AppServices.h"
#include "shell/ui/icons/AppIconProvider.h"

#include <QQmlEngine>
#include <QQuickStyle>

namespace tavlo {

void setUpQmlEngine(QQmlEngine& engine, AppServices& services)
{
    // Every control draws in the theme's colours. The style is chosen once
    // per process, before any QML imports the controls; a later engine of
    // the same process (a test's) finds it chosen.
    [[maybe_unused]] static const bool styled = [] {
        QQuickStyle::setStyle(QStringLiteral("Tavlo.Style"));
        return true;
    }();
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    engine.addImageProvider(QLatin1String(CachedImageProvider::kProviderId),
        new CachedImageProvider(services.imageCache(), ScaledImageDecoder::defaultAllocationLimit));
    engine.addImageProvider(QLatin1String(CachedImageProvider::kFullSizeProviderId),
        new CachedImageProvider(services.imageCache(), ScaledImageDecoder::fullSizeAllocationLimit));
    engine.addImageProvider(QLatin1String(AppIconProvider::providerId), new AppIconProvider);
    QObject::connect(&services.texts(), &AppLocalizations::languageChanged, &engine, &QQmlEngine::retranslate,
        Qt::UniqueConnection);
}

} // namespace tavlo
