#include "shell/startup/AppEntry.h"

#include "shell/channels/HostChannel.h"
#include "shell/log/LoggerSetup.h"

#include <QQuickView>
#include <QUrl>

namespace tavlo {

void startApplication(QQuickView& view, HostMessenger& messenger)
{
    Q_UNUSED(messenger);
    initLogger();
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.setSource(QUrl(QStringLiteral("qrc:/qt/qml/Tavlo/shell/startup/TavloRoot.qml")));
}

} // namespace tavlo
