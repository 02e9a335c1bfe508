// What the widget process holds and spends with three placed widgets (small,
// medium and large, on the public timeline) over an hour of reloads: the
// provider is asked every five minutes of a simulated clock, as Tavlo's
// reloads ask it, fetching from the fake service (a process of its own) when
// the feed is ten minutes old, with the photos; every simulated minute each
// view shows its timeline's current entry and is drawn. Beside it, a bare
// Qt Quick window (a QML engine, one window, one text) in a process of its
// own. Goal: resident memory under 1.3 times the bare window's, and none
// gained between the first minutes and the end of the hour.
//
//   build/bin/bench_widget_views [minutes]

#include "BrowseProvider.h"
#include "QmlWidgetViewFactory.h"
#include "ViewRendering.h"
#include "WidgetFonts.h"

#include "common/OptionKey.h"

#include <QCoroTask>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QNetworkAccessManager>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>
#include <vector>

#include <sys/resource.h>

using namespace tavlo;

namespace {

constexpr int kReloadMinutes = 5;

long residentKilobytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return -1;
}

double cpuSeconds()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
        + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// The child: one window with one text, drawn once.
int bareWindow()
{
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nWindow { width: 364; height: 170; visible: true\n"
                      "  Text { anchors.centerIn: parent; text: \"Browse around\" } }",
        QUrl());
    std::unique_ptr<QObject> window(component.create());
    auto* quickWindow = qobject_cast<QQuickWindow*>(window.get());
    if (!quickWindow)
        return 1;
    for (int i = 0; i < 5; ++i) {
        quickWindow->grabWindow();
        QCoreApplication::processEvents();
    }
    std::printf("%ld\n", residentKilobytes());
    return 0;
}

long bareWindowKilobytes()
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--bare")});
    if (!child.waitForFinished(60000) || child.exitCode() != 0)
        return -1;
    return child.readAllStandardOutput().trimmed().toLong();
}

QCoro::Task<std::optional<WidgetCredentials>> fakeTokens()
{
    WidgetCredentials credentials;
    credentials.insert(
        QStringLiteral("42"), {QStringLiteral("test-access-token"), QStringLiteral("test-access-secret")});
    co_return credentials;
}

struct PlacedWidget {
    WidgetFamily family;
    std::unique_ptr<QQuickWindow> window;
    QQuickItem* view = nullptr;
    BrowseTimeline timeline;
};

// The entry a widget shows at now: the last one dated at or before it.
const BrowseEntry* currentEntry(const BrowseTimeline& timeline, const QDateTime& now)
{
    const BrowseEntry* shown = nullptr;
    for (const BrowseEntry& entry : timeline.entries) {
        if (entry.date <= now)
            shown = &entry;
    }
    return shown;
}

int measure(int minutes)
{
    QProcess fake;
    fake.setStandardErrorFile(QProcess::nullDevice());
    fake.start(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("tavlo-fake-service")));
    if (!fake.waitForReadyRead(30000)) {
        std::fputs("the fake service did not start\n", stderr);
        return 1;
    }
    const QUrl service(QString::fromUtf8(fake.readLine().trimmed()));

    QTemporaryDir folder;
    QNetworkAccessManager network;
    QDateTime now = QDateTime::fromString(QStringLiteral("2026-12-15T03:00:00Z"), Qt::ISODate);
    Catalog catalog;
    CatalogAccount account;
    account.id = QStringLiteral("42");
    catalog.accounts.append(account);
    FeedStore feeds {folder.path()};
    ThumbnailCache thumbnails {network, folder.filePath(QStringLiteral("thumbs")), true};
    FanfouClient client {network, &fakeTokens, service};
    BrowseProvider provider {
        client, feeds, thumbnails, [&catalog] { return std::optional(catalog); }, [&now] { return now; }};
    SelectFeedIntent configuration;
    configuration.sourceKey = encodeOptionKey(QStringLiteral("Browse"), QStringLiteral("42|browse|"));

    pinWidgetFonts(AppLanguage::English);
    QQmlEngine engine;
    QmlWidgetViewFactory factory(engine, thumbnails);
    std::vector<PlacedWidget> widgets;
    for (const WidgetFamily family : {WidgetFamily::Small, WidgetFamily::Medium, WidgetFamily::Large}) {
        PlacedWidget widget {family, std::make_unique<QQuickWindow>(), nullptr, {}};
        widget.view = factory.create(widget.window->contentItem(), family, provider.placeholder());
        if (!widget.view)
            return 1;
        widget.window->resize(widget.view->size().toSize());
        widget.window->show();
        widgets.push_back(std::move(widget));
    }

    long warmKilobytes = 0;
    double warmCpu = 0;
    int warmMinute = 0;
    for (int minute = 0; minute <= minutes; ++minute) {
        if (minute % kReloadMinutes == 0) {
            for (PlacedWidget& widget : widgets)
                widget.timeline = QCoro::waitFor(provider.timeline(configuration, widget.family));
        }
        for (PlacedWidget& widget : widgets) {
            if (const BrowseEntry* entry = currentEntry(widget.timeline, now))
                factory.update(widget.view, *entry);
            QCoreApplication::processEvents();
            widget.window->grabWindow();
        }
        if (minute == kReloadMinutes) {
            warmKilobytes = residentKilobytes();
            warmCpu = cpuSeconds();
            warmMinute = minute;
        }
        now = now.addSecs(60);
    }
    const long endKilobytes = residentKilobytes();
    const double cpu = cpuSeconds() - warmCpu;
    const long bare = bareWindowKilobytes();
    fake.kill();
    fake.waitForFinished();

    std::printf("bare Qt Quick window:          %ld KiB resident\n", bare);
    std::printf("widget process after %d min:    %ld KiB resident (%.2f x the bare window)\n", warmMinute,
        warmKilobytes, bare > 0 ? double(warmKilobytes) / double(bare) : 0.0);
    std::printf("widget process after %d min:   %ld KiB resident (%.2f x), %+ld KiB since minute %d\n",
        minutes, endKilobytes, bare > 0 ? double(endKilobytes) / double(bare) : 0.0,
        endKilobytes - warmKilobytes, warmMinute);
    std::printf("CPU for minutes %d to %d:      %.2f s (%d redraws of 3 views, reloads every %d min)\n",
        warmMinute, minutes, cpu, minutes - warmMinute, kReloadMinutes);
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    // The views as the widget program draws them, without a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    useSoftwareRendering();
    QGuiApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.contains(QStringLiteral("--bare")))
        return bareWindow();
    const int minutes = arguments.size() > 1 ? std::max(arguments.at(1).toInt(), 2 * kReloadMinutes) : 60;
    return measure(minutes);
}
