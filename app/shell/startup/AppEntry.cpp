#include "shell/startup/AppEntry.h"

#include "shell/channels/HostChannel.h"
#include "shell/l10n/AppLocalizations.h"
#include "shell/log/LoggerSetup.h"

#include <QQuickView>
#include <QUrl>

namespace tavlo {

void startApplication(QQuickView& view, HostMessenger& messenger)
{
    Q_UNUSED(messenger);
    AppLocalizations::global().setLanguageFromSystem();
    initLogger();
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.setSource(QUrl(QStringLiteral("qrc:/qt/qml/Tavlo/shell/startup/TavloRoot.qml")));
}

} // namespace tavlo
