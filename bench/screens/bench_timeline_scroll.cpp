// The timeline page scrolled from top to bottom through 300 statuses with
// photos: first while the photos download and decode, then three times
// with them in the image cache. Every frame moves the list by the same
// distance, so each frame's time is what drawing it cost.
// Goal: no frame over 16 ms on the cached passes.
// Before them, a plain list of the same length (a text line on a flat row)
// is scrolled the same way in the same kind of window: what it shows is the
// floor this machine and its display server set, and frames it too takes
// over 16 ms are theirs, not the timeline's.
// The cached passes draw the same scroll positions, so a frame that drawing
// the timeline makes slow is slow at the same place in each of them, where
// one the machine makes slow (another process took the core) lands anywhere.
// The last line counts the places slow in every cached pass; a row that took
// 25 ms to build, one in 23, showed there as 13.
// Run: xvfb-run -a build/bin/bench_timeline_scroll

#include "FakeMedia.h"
#include "FakeService.h"
#include "common/HostChannel.h"
#include "common/TavloNames.h"
#include "data/cache/CacheManagerSingleton.h"
#include "data/events/EventStreamService.h"
#include "data/http/ApiRepository.h"
#include "data/http/NetworkTransport.h"
#include "logic/timeline/TimelineCubit.h"
#include "shell/startup/AppServices.h"
#include "shell/startup/QmlEngineSetup.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QJsonObject>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickView>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>

using namespace tavlo;

namespace {

constexpr int kStatuses = 300;
constexpr double kStepPx = 40;
constexpr double kFrameBudgetMs = 1000.0 / 60;
constexpr QSize kWindowSize(500, 900);

// The image cache keeps at most this many files, so the cached pass can only
// be one if the timeline shows no more photos than that; each is shown three
// times, in statuses far enough apart that the earlier row is long gone.
constexpr int kPhotos = CacheManagerSingleton::kMaxObjects;
const QSize kPhotoSizes[] = {{1600, 900}, {1080, 1080}, {900, 2400}, {1200, 1600}};

QByteArray photoPath(int photo)
{
    return "/photos/" + QByteArray::number(photo) + ".jpg";
}

QList<StatusListItem> statusesWithPhotos(fake::FakeService& service)
{
    QList<StatusListItem> items;
    for (int photo = 0; photo < kPhotos; ++photo) {
        const QByteArray path = photoPath(photo);
        service.setAnswer("GET", path,
            fake::FakeAnswer::text(200, fake::media::pictureJpeg(kPhotoSizes[photo % 4], photo), "image/jpeg"));
        service.allowUnsigned(path);
    }
    for (int n = kStatuses; n > 0; --n) {
        const QByteArray path = photoPath(n % kPhotos);
        const QString url = service.baseUrl().resolved(QUrl(QString::fromLatin1(path))).toString();
        items.append(StatusListItem(Status::fromJson(QJsonObject {
            {"id", QStringLiteral("s%1").arg(n)},
            {"rawid", n},
            {"text",
                QStringLiteral("Status %1 with a photo, a <a href=\"https://fanfou.com/friend\" "
                               "class=\"former\">Friend</a> and #<a href=\"/q/tag\">tag</a>#")
                    .arg(n)},
            {"created_at", "Sat Dec 12 08:00:00 +0000 2026"},
            {"user", QJsonObject {{"id", "u"}, {"unique_id", "~u"}, {"screen_name", "Someone"}}},
            {"photo", QJsonObject {{"largeurl", url}, {"imageurl", url}, {"thumburl", url}}},
        })));
    }
    return items;
}

// Where the view's bottom edge was in a frame: the row there and how far
// into it. Rows keep their heights once their photos are cached, so this
// names the same picture in every cached pass, where the content's estimated
// height, and with it the frame count, can differ between passes.
struct Place {
    int row = -1;
    double offset = 0;
};

struct Pass {
    QList<double> frames;
    QList<Place> places;
    int dropped = 0;
};

Place bottomEdge(QQuickItem* list)
{
    const double y = list->property("contentY").toDouble() + list->height() - 1;
    int row = -1;
    QMetaObject::invokeMethod(list, "indexAt", Q_RETURN_ARG(int, row), Q_ARG(qreal, 0), Q_ARG(qreal, y));
    QQuickItem* item = nullptr;
    if (row >= 0)
        QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, item), Q_ARG(int, row));
    return {row, item ? y - item->y() : 0};
}

// Frames over budget in the first pass with one over budget at nearly the
// same place (two scroll steps) in every other pass.
qsizetype slowInEveryPass(const QList<Pass>& passes)
{
    const auto slowNear = [](const Pass& pass, const Place& place) {
        for (qsizetype i = 0; i < pass.frames.size(); ++i) {
            const Place& other = pass.places.at(i);
            if (pass.frames.at(i) > kFrameBudgetMs && other.row == place.row
                && std::abs(other.offset - place.offset) <= 2 * kStepPx)
                return true;
        }
        return false;
    };
    const Pass& first = passes.first();
    qsizetype count = 0;
    for (qsizetype i = 0; i < first.frames.size(); ++i) {
        if (first.frames.at(i) > kFrameBudgetMs && first.places.at(i).row >= 0
            && std::all_of(passes.begin() + 1, passes.end(),
                [&](const Pass& pass) { return slowNear(pass, first.places.at(i)); }))
            ++count;
    }
    return count;
}

// Moves the list one step after each frame until it reaches its end.
Pass scrollToEnd(QQuickView& view, QQuickItem* list)
{
    Pass pass;
    QEventLoop loop;
    QElapsedTimer clock;
    qint64 last = -1;
    const auto connection = QObject::connect(&view, &QQuickWindow::frameSwapped, &loop, [&] {
        const qint64 now = clock.nsecsElapsed();
        if (last >= 0) {
            const double ms = double(now - last) / 1e6;
            pass.frames.append(ms);
            pass.places.append(bottomEdge(list));
            // A frame that took longer than one refresh hid the ones it overran.
            pass.dropped += std::max(0, int(std::ceil(ms / kFrameBudgetMs)) - 1);
        }
        last = now;
        if (list->property("atYEnd").toBool()) {
            loop.quit();
            return;
        }
        list->setProperty("contentY", list->property("contentY").toDouble() + kStepPx);
    });
    clock.start();
    list->setProperty("contentY", list->property("contentY").toDouble() + kStepPx);
    view.update();
    loop.exec();
    QObject::disconnect(connection);
    return pass;
}

void report(const char* name, Pass pass)
{
    if (pass.frames.isEmpty())
        return;
    std::sort(pass.frames.begin(), pass.frames.end());
    const auto at = [&pass](double share) {
        return pass.frames.at(
            std::min<qsizetype>(pass.frames.size() - 1, qsizetype(share * pass.frames.size())));
    };
    const qsizetype over = std::count_if(
        pass.frames.begin(), pass.frames.end(), [](double ms) { return ms > kFrameBudgetMs; });
    std::printf(
        "%-6s frames %5lld  median %6.2f ms  p99 %6.2f ms  max %6.2f ms  over 16 ms %4lld  dropped %4d\n",
        name, qlonglong(pass.frames.size()), at(0.5), at(0.99), pass.frames.last(), qlonglong(over),
        pass.dropped);
}

void settle(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// A list as cheap as a list gets, for the floor the timeline is set against.
constexpr char kPlainList[] = R"(import QtQuick
Item {
    ListView {
        objectName: "statusList"
        anchors.fill: parent
        model: 300
        delegate: Rectangle {
            width: ListView.view.width
            height: 600
            color: index % 2 ? "#f2f2f2" : "#e6e6e6"
            Text { x: 16; y: 16; text: "Status " + index; font.pixelSize: 16 }
        }
    }
})";

Pass scrollPlainList()
{
    QQuickView view;
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.resize(kWindowSize);
    QQmlComponent component(view.engine());
    component.setData(kPlainList, QUrl());
    view.setContent(QUrl(), &component, component.create());
    view.show();
    settle(500);
    auto* list = view.rootObject()->findChild<QQuickItem*>(QStringLiteral("statusList"));
    return scrollToEnd(view, list);
}

} // namespace

int main(int argc, char* argv[])
{
    QTemporaryDir home;
    for (const char* variable : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"})
        qputenv(variable, QDir(home.path()).filePath(QLatin1String(variable)).toLocal8Bit());
    qputenv("TAVLO_CONTAINER_DIR", QDir(home.path()).filePath(QStringLiteral("container")).toLocal8Bit());

    QGuiApplication app(argc, argv);
    QGuiApplication::setOrganizationName(names::kOrganization);
    QGuiApplication::setApplicationName(names::kApplication);

    fake::FakeService service;
    if (!service.listen())
        return 1;
    qputenv("TAVLO_API_BASE_URL", service.baseUrl().toString().toUtf8());
    const QList<StatusListItem> items = statusesWithPhotos(service);

    HostMessenger messenger;
    AppServices services(messenger);
    EventStreamService events;
    NetworkTransport network;
    UserAccount account;
    account.uniqueId = QStringLiteral("~u");
    account.profile.id = QStringLiteral("u");
    TimelineCubit timeline(account, std::make_shared<ApiRepository>(Credentials {}, network), events, nullptr,
        TimelineSource {.userId = QStringLiteral("u")}, items);

    std::printf("%d statuses with %d photos, %g px per frame, %dx%d window\n", kStatuses, kPhotos, kStepPx,
        kWindowSize.width(), kWindowSize.height());
    report("plain", scrollPlainList());

    QQuickView view;
    setUpQmlEngine(*view.engine(), services);
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.resize(kWindowSize);
    QQmlComponent component(view.engine());
    component.setData("import Tavlo\nTimelinePage { titleId: \"tab-home\"; tabIndex: 0 }", QUrl());
    QQuickItem* page = qobject_cast<QQuickItem*>(
        component.createWithInitialProperties({{"timeline", QVariant::fromValue(&timeline)}}));
    if (!page) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return 1;
    }
    view.setContent(QUrl(), &component, page);
    view.show();
    auto* list = page->findChild<QQuickItem*>(QStringLiteral("statusList"));
    if (!list)
        return 1;
    settle(500);

    report("cold", scrollToEnd(view, list));
    QList<Pass> cached;
    for (int run = 0; run < 3; ++run) {
        settle(run == 0 ? 3000 : 500);
        list->setProperty("contentY", list->property("originY"));
        settle(500);
        cached.append(scrollToEnd(view, list));
        report("cached", cached.last());
    }
    std::printf("cached: frames over 16 ms at the same place in all %lld passes: %lld\n",
        qlonglong(cached.size()), qlonglong(slowInEveryPass(cached)));
    return 0;
}
