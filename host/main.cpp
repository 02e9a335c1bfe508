#include "ApplicationService.h"
#include "HostChannels.h"
#include "LaunchRequest.h"
#include "MainWindow.h"
#include "OpenedItems.h"
#include "QuitSignals.h"
#include "SingleInstance.h"

#include "common/HostChannel.h"
#include "common/TavloNames.h"
#include "shell/startup/AppEntry.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>
#include <memory>
#include <optional>

#include <sys/stat.h>

using namespace tavlo;

namespace {

// The modes without a UI, which a timer may start while Tavlo runs: they
// bypass the running instance and run on their own, with the host's channels
// but no window.
int runModeWithoutUi(const LaunchRequest& request)
{
    HostMessenger messenger;
    HostChannels channels(messenger, {});
    if (request.mode == LaunchRequest::Mode::RefreshWidgetFeeds)
        return runWidgetFeedRefresh(messenger, request.force);
    return runBackgroundFetch(messenger);
}

} // namespace

int main(int argc, char* argv[])
{
    // Before anything opens a file, so every file any library creates is
    // private from its first byte.
    ::umask(S_IRWXG | S_IRWXO);

    // A mode without a UI may run where there is no display.
    std::unique_ptr<QCoreApplication> app;
    if (LaunchRequest::asksForModeWithoutUi(argc, argv))
        app = std::make_unique<QCoreApplication>(argc, argv);
    else
        app = std::make_unique<QGuiApplication>(argc, argv);
    QCoreApplication::setOrganizationName(names::kOrganization);
    QCoreApplication::setApplicationName(names::kApplication);
    QCoreApplication::setApplicationVersion(QStringLiteral(TAVLO_VERSION));

    QString error;
    const std::optional<LaunchRequest> request
        = LaunchRequest::parse(QCoreApplication::arguments(), QDir::current(), &error);
    if (!request) {
        std::fprintf(stderr, "Tavlo: %s\n", qPrintable(error));
        return 2;
    }
    if (!request->textToPrint.isEmpty()) {
        std::fputs(qPrintable(request->textToPrint), stdout);
        return 0;
    }
    if (request->mode != LaunchRequest::Mode::Window)
        return runModeWithoutUi(*request);

    QGuiApplication::setDesktopFileName(names::kApplicationId);
    // Closing the window keeps Tavlo running; activation shows it again.
    QGuiApplication::setQuitOnLastWindowClosed(false);

    // The window comes after the single-instance check: a second start never builds one.
    HostMessenger messenger;
    // Outlives the window, so a signal while the window's state is written
    // does not cut that short.
    std::optional<QuitSignals> quitSignals;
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
    quitSignals.emplace();
    QObject::connect(&*quitSignals, &QuitSignals::quitRequested, app.get(), &QCoreApplication::quit);

    window = std::make_unique<MainWindow>();
    QObject::connect(&service, &ApplicationService::activationRequested, window.get(), &MainWindow::present);
    QObject::connect(&service, &ApplicationService::quitRequested, app.get(), &QCoreApplication::quit);
    QObject::connect(window.get(), &MainWindow::quitRequested, app.get(), &QCoreApplication::quit);

    startApplication(*window, messenger,
        {.present = [&window] { window->present(); }, .quit = [] { QCoreApplication::quit(); }});
    window->show();

    const OpenedItems opened = OpenedItems::fromUris(request->uris);
    channels.deliverOpenFiles(opened.files);
    channels.deliverOpenLinks(opened.links);
    if (request->action == QLatin1String(LaunchRequest::kSettingsAction))
        channels.presentSettings();
    else if (request->action == QLatin1String(LaunchRequest::kComposeAction))
        channels.presentCompose();
    return QGuiApplication::exec();
}
