#include "BrowseProvider.h"
#include "ComposeControl.h"
#include "CredentialStore.h"
#include "TimelineDump.h"
#include "ViewCommand.h"
#include "WidgetCommand.h"
#include "WidgetDaemon.h"
#include "WidgetRequest.h"

#include "DesktopCompositing.h"
#include "InstanceRegistry.h"
#include "WidgetBusService.h"
#include "WidgetHost.h"

#include "QmlWidgetViewFactory.h"
#include "ViewRendering.h"
#include "WidgetFonts.h"

#include "common/AppLanguage.h"
#include "common/ContainerPath.h"
#include "common/DesktopAppearance.h"
#include "common/LocaleResolution.h"
#include "common/ServiceHosts.h"
#include "common/TavloNames.h"
#include "common/WidgetCatalogFile.h"
#include "common/WidgetFolder.h"
#include "common/WidgetInstances.h"

#include <QApplication>
#include <QCoroTask>
#include <QDBusConnection>
#include <QDesktopServices>
#include <QDir>
#include <QLocale>
#include <QNetworkAccessManager>
#include <QQmlEngine>
#include <QTranslator>

#include <cstdio>
#include <cstring>
#include <memory>

#include <sys/stat.h>

using namespace tavlo;

namespace {

// The widgets, their dialogs and the control need the desktop; the questions
// and the registry's edits run where there is none.
bool asksForDesktop(int argc, char* argv[])
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--") == 0)
            return false;
        for (const char* option : {"--compose", "--run", "--add", "--edit"}) {
            if (std::strcmp(argv[i], option) == 0)
                return true;
        }
    }
    return false;
}

// English underneath the system's language, so a text a translation lacks
// shows in English, as in Tavlo.
void installTexts(QTranslator& english, QTranslator& chosen)
{
    if (english.load(translationResource(AppLanguage::English)))
        QCoreApplication::installTranslator(&english);
    const AppLanguage language = resolvePreferredLanguage(QLocale::system().uiLanguages());
    if (language != AppLanguage::English && chosen.load(translationResource(language)))
        QCoreApplication::installTranslator(&chosen);
}

// The provider with what it needs, for one process.
struct ProviderParts {
    QNetworkAccessManager network;
    QUrl apiBase = serviceApiBaseUrl();
    std::optional<QString> folder = widgetFolderPath();
    FeedStore feeds {folder};
    ThumbnailCache thumbnails {network,
        folder ? std::optional(QDir(*folder).filePath(QLatin1String(widgetFolder::kThumbnailFolder)))
               : std::nullopt,
        isAcceptableOverrideBaseUrl(apiBase)};
    FanfouClient client {network, &CredentialStore::load, apiBase};
    BrowseProvider provider {client, feeds, thumbnails, &readCatalog, &QDateTime::currentDateTimeUtc};

    static std::optional<QString> widgetFolderPath()
    {
        const QString container = containerPath();
        if (container.isEmpty())
            return std::nullopt;
        return widgetFolder::path(container);
    }
};

// One refresh of the configured widget, as the desktop would ask for it.
QCoro::Task<QString> dumpTimeline(WidgetCommand command)
{
    ProviderParts parts;
    BrowseProvider& provider = parts.provider;
    provider.setConfiguredFeedFiles(
        configuredFeedFileNames(widgetInstances::read(widgetInstances::defaultPath()), loadCatalog()));
    const BrowseTimeline timeline = co_await provider.timeline(command.configuration, command.family);
    co_return timelineDumpText(timeline);
}

void openWithDesktop(const QUrl& url)
{
    QDesktopServices::openUrl(url);
}

// A checked request handed to the running widget process; 0 when it took it.
int forward(const WidgetRequest& request)
{
    QString error;
    const std::optional<QString> answer = forwardRequest(QDBusConnection::sessionBus(), request, &error);
    if (!answer) {
        std::fprintf(stderr, "TavloWidget: %s\n", qPrintable(error));
        return 1;
    }
    if (!answer->isEmpty())
        std::printf("%s\n", qPrintable(*answer));
    return 0;
}

// The running widget process: the placed widgets on the desktop, their
// timelines kept due, and the requests of later starts taken over the bus.
// first is carried out once it stands; a process that finds another one
// running hands first to it and leaves.
int runHost(const std::optional<WidgetRequest>& first)
{
    // Small windows drawn at most once a minute: the software scene graph
    // draws them as their reference pictures do, and spares this all-session
    // process the GL driver, its contexts and the distance-field glyph caches,
    // about two thirds of its memory.
    useSoftwareRendering();
    ProviderParts parts;
    WidgetDaemon daemon(parts.provider);
    InstanceRegistry registry(widgetInstances::defaultPath());
    DesktopAppearance colorScheme(QDBusConnection::sessionBus());
    pinWidgetFonts(resolvePreferredLanguage(QLocale::system().uiLanguages()));
    QQmlEngine engine;
    QmlWidgetViewFactory factory(engine, parts.thumbnails, &colorScheme);
    WidgetHost host(
        {registry, daemon, parts.provider, &factory, colorScheme, &openWithDesktop, &desktopComposites});
    WidgetBusService service([&host](const WidgetRequest& request) { return host.perform(request); },
        [&registry] { return registry.instances(); });
    service.publish(QDBusConnection::sessionBus());
    if (!daemon.start()) {
        QDBusConnection::sessionBus().unregisterObject(QLatin1String(names::kWidgetObjectPath));
        return first && widgetProcessRuns(QDBusConnection::sessionBus()) ? forward(*first) : 0;
    }
    QApplication::setQuitOnLastWindowClosed(false);
    host.showAll();
    if (first) {
        try {
            const QString id = host.perform(*first);
            if (!id.isEmpty())
                std::printf("%s\n", qPrintable(id));
            std::fflush(stdout);
        } catch (const std::runtime_error& failure) {
            std::fprintf(stderr, "TavloWidget: %s\n", failure.what());
        }
    }
    return QCoreApplication::exec();
}

// A request of the command line: to the running widget process when there
// is one; else a new widget or an edit starts the host here, and the rest
// is done at once.
int carryOut(const WidgetRequest& request)
{
    if (widgetProcessRuns(QDBusConnection::sessionBus()))
        return forward(request);
    switch (request.kind) {
    case WidgetRequest::Kind::Add:
    case WidgetRequest::Kind::Edit:
        return runHost(request);
    case WidgetRequest::Kind::Remove:
        try {
            InstanceRegistry(widgetInstances::defaultPath()).remove(request.instanceId);
        } catch (const std::runtime_error& failure) {
            std::fprintf(stderr, "TavloWidget: %s\n", failure.what());
            return 1;
        }
        return 0;
    case WidgetRequest::Kind::Compose: {
        bool opened = false;
        ComposeControl([&opened](const QUrl& url) { opened = QDesktopServices::openUrl(url); }).press();
        return opened ? 0 : 1;
    }
    case WidgetRequest::Kind::Reload:
        // Nothing is placed on the desktop: nothing to reload.
        return 0;
    }
    return 0;
}

// --render and --dump-view: one view drawn offscreen, from the configured
// widget's feed file or a fixture.
int viewCommand()
{
    QString error;
    const std::optional<ViewCommand> command = ViewCommand::parse(QCoreApplication::arguments(), &error);
    if (!command) {
        std::fprintf(stderr, "TavloWidget: %s\n", qPrintable(error));
        return 2;
    }
    ProviderParts parts;
    return runViewCommand(
        *command,
        [&parts](const SelectFeedIntent& configuration, WidgetFamily family) {
            return parts.provider.snapshot(configuration, family);
        },
        parts.thumbnails);
}

} // namespace

int main(int argc, char* argv[])
{
    ::umask(S_IRWXG | S_IRWXO);
    std::unique_ptr<QCoreApplication> app;
    const bool asksForView = ViewCommand::asked(argc, argv);
    // Views are drawn offscreen wherever there is a screen or none.
    if (asksForView && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (asksForView)
        app = std::make_unique<QGuiApplication>(argc, argv);
    else if (asksForDesktop(argc, argv))
        app = std::make_unique<QApplication>(argc, argv);
    else
        app = std::make_unique<QCoreApplication>(argc, argv);
    QCoreApplication::setOrganizationName(names::kOrganization);
    QCoreApplication::setApplicationName(QStringLiteral("TavloWidget"));
    QTranslator english;
    QTranslator chosen;
    installTexts(english, chosen);

    if (asksForView)
        return viewCommand();

    QString error;
    const std::optional<WidgetCommand> command = WidgetCommand::parse(QCoreApplication::arguments(), &error);
    if (!command) {
        std::fprintf(stderr, "TavloWidget: %s\n", qPrintable(error));
        return 2;
    }
    if (command->kind == WidgetCommand::Kind::Request)
        return carryOut(command->request);
    if (command->kind == WidgetCommand::Kind::Run)
        return runHost(std::nullopt);
    if (command->kind == WidgetCommand::Kind::DumpTimeline) {
        const QString text = QCoro::waitFor(dumpTimeline(*command));
        std::fputs(text.toUtf8().constData(), stdout);
        return 0;
    }
    std::fputs(command->text.toUtf8().constData(), stdout);
    return 0;
}
