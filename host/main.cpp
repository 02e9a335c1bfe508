#include "ApplicationService.h"
#include "HostChannels.h"
#include "LaunchRequest.h"
#include "MainWindow.h"
#include "OpenedItems.h"
#include "SingleInstance.h"

#include "common/HostChannel.h"
#include "common/TavloNames.h"
#include "shell/startup/AppEntry.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>
#include <memory>

using namespace tavlo;

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    QGuiApplication::setOrganizationName(names::kOrganization);
    QGuiApplication::setApplicationName(names::kApplication);
    QGuiApplication::setApplicationVersion(QStringLiteral(TAVLO_VERSION));
    QGuiApplication::setDesktopFileName(names::kApplicationId);
    // Closing the window keeps Tavlo running; activation shows it again.
    QGuiApplication::setQuitOnLastWindowClosed(false);

    QString error;
    const std::optional<LaunchRequest> request
        = LaunchRequest::parse(app.arguments(), QDir::current(), &error);
    if (!request) {
        std::fprintf(stderr, "Tavlo: %s\n", qPrintable(error));
        return 2;
    }
    if (!request->textToPrint.isEmpty()) {
        std::fputs(qPrintable(request->textToPrint), stdout);
        return 0;
    }

    // The window comes after the single-instance check: a second start never builds one.
    HostMessenger messenger;
    std::unique_ptr<MainWindow> window;
    HostChannels channels(messenger, [&window] {
        if (window)
            window->present();
    });
    ApplicationService service(channels);
    const SingleInstance::Role role = SingleInstance::claim(service);
    if (role == SingleInstance::Role::Secondary) {
        if (SingleInstance::forward(*request))
            return 0;
        std::fprintf(stderr, "Tavlo: the running instance did not answer\n");
        return 1;
    }
    if (request->action == QLatin1String(LaunchRequest::kQuitAction))
        return 0;

    window = std::make_unique<MainWindow>();
    QObject::connect(&service, &ApplicationService::activationRequested, window.get(), &MainWindow::present);
    QObject::connect(&service, &ApplicationService::quitRequested, &app, &QGuiApplication::quit);
    QObject::connect(window.get(), &MainWindow::settingsRequested, &channels, &HostChannels::presentSettings);
    QObject::connect(window.get(), &MainWindow::quitRequested, &app, &QGuiApplication::quit);

    startApplication(*window, messenger);
    window->show();

    const OpenedItems opened = OpenedItems::fromUris(request->uris);
    channels.deliverOpenFiles(opened.files);
    channels.deliverOpenLinks(opened.links);
    if (request->action == QLatin1String(LaunchRequest::kSettingsAction))
        channels.presentSettings();
    return QGuiApplication::exec();
}
