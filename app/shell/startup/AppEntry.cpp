#include "shell/startup/AppEntry.h"

#include "shell/startup/AppStartupSteps.h"

#include <QQuickView>

namespace tavlo {

void startApplication(QQuickView& view, HostMessenger& messenger)
{
    runStartup(*new AppStartupSteps(view, messenger));
}

} // namespace tavlo
