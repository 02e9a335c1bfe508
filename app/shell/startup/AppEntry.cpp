#include "shell/startup/AppEntry.h"

#include "shell/channels/HostChannel.h"
#include "shell/l10n/AppLocalizations.h"
#include "shell/log/LoggerSetup.h"

#include <QQmlEngine>
#include <QQuickView>
#include <QUrl>

namespace tavlo {

void startApplication(QQuickView& view, HostMessenger& messenger)
{
    Q_UNUSED(messenger);
    // The language first: everything after it may format texts.
    AppLocalizations::global().setLanguageFromSystem();
    // Before anything else logs.
    initLogger();
    QObject::connect(&AppLocalizations::global(), &AppLocalizations::languageChanged, view.engine(),
        &QQmlEngine::retranslate);
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.setSource(QUrl(QStringLiteral("qrc:/qt/qml/Tavlo/shell/startup/TavloRoot.qml")));
}

} // namespace tavlo
