// What the widget process holds and spends with three placed widgets (small,
// medium and large, on the public timeline) over an hour of reloads: the
// provider is asked every five minutes of a simulated clock, as Tavlo's
// reloads ask it, fetching from the fake service (a process of its own) when
// the feed is ten minutes old, with the photos; every simulated minute each
// view shows its timeline's current entry and is drawn. Beside it, bare
// Qt Quick windows (a QML engine, one window, texts only) in processes of
// their own: one with a single Latin text in the default font, and one with
// the large view's texts (Han characters among them) in the views' fonts, at
// the views' sizes and weights. The second is the fair comparison: any
// program drawing those texts in those faces maps the same font pages and
// holds the same faces. Goal: resident memory under 1.3 times that window's,
// and none gained between the first minutes and the end of the hour. Each
// figure is split into the heap (anonymous memory), the font files, the
// libraries and the rest.
//
//   build/bin/bench_widget_views [minutes]

#include "BrowseProvider.h"
#include "QmlWidgetViewFactory.h"
#include "ViewRendering.h"
#include "WidgetFonts.h"
#include "WidgetHeader.h"

#include "common/OptionKey.h"

#include <QCoroTask>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QJsonDocument>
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

// Resident kilobytes, in all and by what the pages hold.
struct Resident {
    long total = -1;
    long heap = 0;
    long fonts = 0;
    long libraries = 0;

    QString text() const
    {
        return QStringLiteral("%1 KiB resident (heap %2, fonts %3, libraries %4, other %5)")
            .arg(total)
            .arg(heap)
            .arg(fonts)
            .arg(libraries)
            .arg(total - heap - fonts - libraries);
    }

    // The four numbers on one line, as a child process hands them over.
    QByteArray line() const
    {
        return QStringLiteral("%1 %2 %3 %4").arg(total).arg(heap).arg(fonts).arg(libraries).toUtf8();
    }

    static Resident fromLine(const QByteArray& line)
    {
        const QList<QByteArray> numbers = line.trimmed().split(' ');
        if (numbers.size() != 4)
            return {};
        return {numbers[0].toLong(), numbers[1].toLong(), numbers[2].toLong(), numbers[3].toLong()};
    }
};

Resident resident()
{
    QFile maps(QStringLiteral("/proc/self/smaps"));
    if (!maps.open(QIODevice::ReadOnly))
        return {};
    Resident sum {0};
    QByteArray mapping;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        // A mapping's first line: address range, permissions, offset, device, inode[, path].
        if (fields.size() >= 5 && fields[0].contains('-') && !fields[0].endsWith(':')) {
            mapping = fields.size() > 5 ? fields[5] : QByteArray();
            continue;
        }
        if (fields.size() < 2 || fields[0] != "Rss:")
            continue;
        const long kilobytes = fields[1].toLong();
        sum.total += kilobytes;
        if (mapping.isEmpty() || mapping == "[heap]")
            sum.heap += kilobytes;
        else if (mapping.startsWith("/usr/share/fonts/"))
            sum.fonts += kilobytes;
        else if (mapping.contains(".so"))
            sum.libraries += kilobytes;
    }
    return sum;
}

double cpuSeconds()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
        + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// A QML string literal of any text.
QByteArray quoted(const QString& text)
{
    const QByteArray array = QJsonDocument::fromVariant(QVariantList {text}).toJson(QJsonDocument::Compact);
    return array.mid(1, array.size() - 2);
}

// The child: one window with one Latin text; or, given texts (the title,
// then each status's name and text), those texts as the views draw them, in
// the views' fonts. Drawn a few times.
int bareWindow(const QStringList& texts)
{
    QByteArray source = "import QtQuick\nWindow { width: 364; height: 382; visible: true\n";
    if (texts.isEmpty()) {
        source += "  Text { anchors.centerIn: parent; text: \"Browse around\" } }";
    } else {
        pinWidgetFonts(AppLanguage::English);
        source += "  Column { x: 16; y: 16; width: 332; spacing: 8\n    Text { text: " + quoted(texts.first())
            + "; font.pixelSize: 15; font.weight: Font.DemiBold }\n";
        for (qsizetype i = 1; i + 1 < texts.size(); i += 2) {
            source += "    Text { text: " + quoted(texts[i])
                + "; font.pixelSize: 12; font.weight: Font.DemiBold }\n    Text { text: "
                + quoted(texts[i + 1])
                + "; width: 332; wrapMode: Text.Wrap; maximumLineCount: 2; elide: Text.ElideRight;"
                  " font.pixelSize: 15 }\n";
        }
        source += "  } }";
    }
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(source, QUrl());
    std::unique_ptr<QObject> window(component.create());
    auto* quickWindow = qobject_cast<QQuickWindow*>(window.get());
    if (!quickWindow)
        return 1;
    for (int i = 0; i < 5; ++i) {
        quickWindow->grabWindow();
        QCoreApplication::processEvents();
    }
    std::printf("%s\n", resident().line().constData());
    return 0;
}

Resident bareWindowResident(const QStringList& texts)
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), QStringList {QStringLiteral("--bare")} + texts);
    if (!child.waitForFinished(60000) || child.exitCode() != 0)
        return {};
    return Resident::fromLine(child.readAllStandardOutput());
}

// What a view shows of an entry: its title, then each status's name and text.
QStringList shownTexts(const BrowseEntry& entry)
{
    QStringList texts {displayTitle(entry.feed)};
    for (const BrowseStatus& status : entry.statuses)
        texts << (status.name.isEmpty() ? status.userId : status.name) << status.text;
    return texts;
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

    Resident warm;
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
            // What the views dropped goes at each turn of the process's event
            // loop; processEvents() alone keeps it.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
            widget.window->grabWindow();
        }
        if (minute == kReloadMinutes) {
            warm = resident();
            warmCpu = cpuSeconds();
            warmMinute = minute;
        }
        now = now.addSecs(60);
    }
    const Resident end = resident();
    const double cpu = cpuSeconds() - warmCpu;
    const BrowseEntry* large = currentEntry(widgets.back().timeline, now.addSecs(-60));
    const Resident oneText = bareWindowResident({});
    const Resident bare = bareWindowResident(large ? shownTexts(*large) : QStringList {QString()});
    fake.kill();
    fake.waitForFinished();

    const auto ratio = [&bare](const Resident& widget) {
        return bare.total > 0 ? double(widget.total) / double(bare.total) : 0.0;
    };
    std::printf("bare window, one Latin text:   %s\n", qPrintable(oneText.text()));
    std::printf("bare window, the large view's texts in the views' fonts:\n"
                "                               %s\n",
        qPrintable(bare.text()));
    std::printf("widget process after %d min:    %s\n"
                "                               %.2f x the bare window with the views' texts\n",
        warmMinute, qPrintable(warm.text()), ratio(warm));
    std::printf("widget process after %d min:   %s\n"
                "                               %.2f x, %+ld KiB since minute %d\n",
        minutes, qPrintable(end.text()), ratio(end), end.total - warm.total, warmMinute);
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
    if (arguments.size() > 1 && arguments.at(1) == QStringLiteral("--bare"))
        return bareWindow(arguments.mid(2));
    const int minutes = arguments.size() > 1 ? std::max(arguments.at(1).toInt(), 2 * kReloadMinutes) : 60;
    return measure(minutes);
}
