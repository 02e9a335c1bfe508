// Draws every sample page in every theme and language to PNG files, to look
// at what the controls and screens look like without clicking through the
// application. Run it on the offscreen platform, or under xvfb-run where a
// page needs shader effects:
//
//   QT_QPA_PLATFORM=offscreen build/bin/tavlo-samples --out /tmp/samples
//
// Pictures land in OUT/PAGE/LANGUAGE/THEME.png.

#include "SampleFixtures.h"
#include "SamplePages.h"
#include "SampleThemes.h"

#include "common/AppLanguage.h"
#include "common/HostChannel.h"
#include "common/TavloNames.h"
#include "core/l10n/AppLocalizations.h"
#include "shell/startup/AppServices.h"
#include "shell/startup/QmlEngineSetup.h"
#include "shell/theme/AppTheme.h"

#include <QCommandLineParser>
#include <QDir>
#include <QEventLoop>
#include <QGuiApplication>
#include <QQuickView>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

#include <unistd.h>

using namespace tavlo;
using namespace tavlo::samples;

namespace {

struct Language {
    const char* name;
    AppLanguage language;
};

constexpr Language kLanguages[] = {
    {"en", AppLanguage::English},
    {"ja", AppLanguage::Japanese},
    {"zh_Hans", AppLanguage::SimplifiedChinese},
    {"zh_Hant", AppLanguage::TraditionalChinese},
};

// Settings, data and caches of this run go to a folder of its own, never the
// user's.
void usePrivateHome(const QTemporaryDir& home)
{
    for (const char* variable : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"})
        qputenv(variable, QDir(home.path()).filePath(QLatin1String(variable)).toLocal8Bit());
    qputenv("TAVLO_CONTAINER_DIR", QDir(home.path()).filePath(QStringLiteral("container")).toLocal8Bit());
}

bool chosen(const QStringList& filters, const QString& name)
{
    return filters.isEmpty() || std::any_of(filters.begin(), filters.end(), [&name](const QString& f) {
        return name.contains(f);
    });
}

// Photos and avatars load and decode on worker threads; give them time to
// arrive before the first picture of a page.
void settle()
{
    QEventLoop loop;
    QTimer::singleShot(1500, &loop, &QEventLoop::quit);
    loop.exec();
}

int fail(const QString& message)
{
    std::fprintf(stderr, "tavlo-samples: %s\n", qPrintable(message));
    return 1;
}

} // namespace

int main(int argc, char* argv[])
{
    QTemporaryDir home;
    if (!home.isValid())
        return fail(QStringLiteral("cannot make a private folder"));
    usePrivateHome(home);

    // A developer's tool, run as root in the build's containers, where the
    // web engine's sandbox cannot start; the application never does this.
    if (::geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QGuiApplication app(argc, argv);
    QGuiApplication::setOrganizationName(names::kOrganization);
    QGuiApplication::setApplicationName(names::kApplication);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Draws the sample pages to PNG files."));
    parser.addHelpOption();
    const QCommandLineOption out(
        QStringLiteral("out"), QStringLiteral("Folder for the pictures."), QStringLiteral("folder"));
    const QCommandLineOption page(QStringLiteral("page"),
        QStringLiteral("Only pages whose name contains this."), QStringLiteral("text"));
    const QCommandLineOption theme(QStringLiteral("theme"),
        QStringLiteral("Only themes whose name contains this."), QStringLiteral("text"));
    const QCommandLineOption language(QStringLiteral("language"),
        QStringLiteral("Only this language (en, ja, zh_Hans, zh_Hant)."), QStringLiteral("name"));
    const QCommandLineOption size(QStringLiteral("size"), QStringLiteral("Window size, WIDTHxHEIGHT."),
        QStringLiteral("size"), QStringLiteral("960x900"));
    parser.addOptions({out, page, theme, language, size});
    parser.process(app);
    if (!parser.isSet(out))
        return fail(QStringLiteral("--out is required"));
    const QStringList dimensions = parser.value(size).split(QLatin1Char('x'));
    if (dimensions.size() != 2 || dimensions[0].toInt() <= 0 || dimensions[1].toInt() <= 0)
        return fail(QStringLiteral("--size takes WIDTHxHEIGHT"));

    HostMessenger messenger;
    AppServices services(messenger);
    // The pages show their fixtures as they are: a timeline opened on
    // statuses would otherwise ask the service for newer ones.
    services.preferences().setAutoRefresh(false);
    QQuickView view;
    setUpQmlEngine(*view.engine(), services);
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.resize(dimensions[0].toInt(), dimensions[1].toInt());

    const QList<SampleTheme> themes = sampleThemes();
    int written = 0;
    for (const SamplePage& sample : samplePages()) {
        if (!chosen(parser.values(page), sample.name))
            continue;
        QString error;
        const QVariantMap fixture = loadFixtures(sample.fixtures, &error);
        if (!error.isEmpty())
            return fail(error);
        view.setInitialProperties({{QStringLiteral("fixture"), fixture}});
        view.setSource(QUrl(QStringLiteral("qrc:/qt/qml/TavloSamples/pages/") + sample.qmlFile));
        if (view.status() != QQuickView::Ready) {
            for (const QQmlError& qmlError : view.errors())
                std::fprintf(stderr, "%s\n", qPrintable(qmlError.toString()));
            return fail(QStringLiteral("page %1 did not load").arg(sample.name));
        }
        view.show();
        view.requestActivate();
        settle();
        for (const Language& each : kLanguages) {
            if (parser.isSet(language) && !parser.values(language).contains(QLatin1String(each.name)))
                continue;
            services.texts().setLanguage(each.language);
            const QDir folder(
                QDir(parser.value(out)).filePath(sample.name + QLatin1Char('/') + QLatin1String(each.name)));
            if (!folder.mkpath(QStringLiteral(".")))
                return fail(QStringLiteral("cannot make %1").arg(folder.path()));
            for (const SampleTheme& sampleTheme : themes) {
                if (!chosen(parser.values(theme), sampleTheme.name))
                    continue;
                sampleTheme.applyTo(services.preferences());
                services.theme().completeTransition();
                QCoreApplication::processEvents();
                const QString file = folder.filePath(sampleTheme.name + QStringLiteral(".png"));
                if (!view.grabWindow().save(file))
                    return fail(QStringLiteral("cannot write %1").arg(file));
                ++written;
            }
        }
    }
    std::printf("%d pictures in %s\n", written, qPrintable(parser.value(out)));
    return 0;
}
