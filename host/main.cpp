#include "MainWindow.h"

#include "common/TavloNames.h"
#include "shell/channels/HostChannel.h"
#include "shell/startup/AppEntry.h"

#include <QGuiApplication>

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    QGuiApplication::setOrganizationName(tavlo::names::kOrganization);
    QGuiApplication::setApplicationName(tavlo::names::kApplication);
    QGuiApplication::setDesktopFileName(tavlo::names::kApplicationId);
    // Closing the window keeps Tavlo running; activation shows it again.
    QGuiApplication::setQuitOnLastWindowClosed(false);

    tavlo::HostMessenger messenger;
    MainWindow window;
    tavlo::startApplication(window, messenger);
    window.show();
    return QGuiApplication::exec();
}
