#include "BrowseProvider.h"
#include "ComposeControl.h"
#include "CredentialStore.h"
#include "TimelineDump.h"
#include "ViewCommand.h"
#include "WidgetCommand.h"
#include "WidgetDaemon.h"

#include "common/AppLanguage.h"
#include "common/ContainerPath.h"
#include "common/LocaleResolution.h"
#include "common/ServiceHosts.h"
#include "common/TavloNames.h"
#include "common/WidgetCatalogFile.h"
#include "common/WidgetFolder.h"
#include "common/WidgetInstances.h"

#include <QCoroTask>
#include <QDesktopServices>
#include <QDir>
#include <QGuiApplication>
#include <QLocale>
#include <QNetworkAccessManager>
#include <QTranslator>

#include <cstdio>
#include <cstring>
#include <memory>

#include <sys/stat.h>

using namespace tavlo;

namespace {

// Only the control needs the desktop; the questions run where there is none.
bool asksForDesktop(int argc, char* argv[])
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--") == 0)
            return false;
        if (std::strcmp(argv[i], "--compose") == 0)
            return true;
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
    if (asksForDesktop(argc, argv) || asksForView)
        app = std::make_unique<QGuiApplication>(argc, argv);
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
    if (command->kind == WidgetCommand::Kind::Compose) {
        bool opened = false;
        ComposeControl([&opened](const QUrl& url) { opened = QDesktopServices::openUrl(url); }).press();
        return opened ? 0 : 1;
    }
    if (command->kind == WidgetCommand::Kind::Run) {
        ProviderParts parts;
        WidgetDaemon daemon(parts.provider);
        // Another widget process already runs, or there is no session bus.
        if (!daemon.start())
            return 0;
        return QCoreApplication::exec();
    }
    if (command->kind == WidgetCommand::Kind::DumpTimeline) {
        const QString text = QCoro::waitFor(dumpTimeline(*command));
        std::fputs(text.toUtf8().constData(), stdout);
        return 0;
    }
    std::fputs(command->text.toUtf8().constData(), stdout);
    return 0;
}
