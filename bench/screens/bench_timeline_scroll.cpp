// The timeline page scrolled from top to bottom through 300 statuses with
// photos: first while the photos download and decode, then three times
// with them in the image cache. Every frame moves the list by the same
// distance, so each frame's time is what drawing it cost.
// Goal: no frame over 16 ms on the cached passes.
// Before them, a plain list of the same length (a text line on a flat row)
// is scrolled three times the same way in the same kind of window: what it
// shows is the floor this machine and its display server set, and frames it
// too takes over 16 ms are theirs, not the timeline's.
// The passes over a list draw the same places, so a frame that drawing the
// list makes slow is slow at the same place each time, where one the machine
// makes slow (another process took the core) lands anywhere. For each place
// the benchmark takes the worst frame near it in each pass and the best of
// those: what that place costs every time. It prints the slowest place so
// measured and how many places were over 16 ms in every pass, and in two.
// Checked against rows made slow on purpose: 10 ms more to build one row in
// 29 showed at each of those rows, in every pass; 25 ms more for one row in
// 23, half of the times it was built, at 9 of its 13 rows in two passes.
// Each cached pass also prints how often it asked the service and how many
// SQLite calls ran on the UI thread meanwhile: a cached pass makes neither.
// Run: xvfb-run -a build/bin/bench_timeline_scroll

#include "../PrivateHome.h"
#include "FakeMedia.h"
#include "FakeService.h"
#include "common/HostChannel.h"
#include "common/TavloNames.h"
#include "data/boxes/SqliteDatabase.h"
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
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickView>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>

using namespace tavlo;

namespace {

constexpr int kStatuses = 300;
constexpr double kStepPx = 40;
constexpr double kFrameBudgetMs = 1000.0 / 60;
constexpr int kPasses = 3;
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
            fake::FakeAnswer::text(
                200, fake::media::pictureJpeg(kPhotoSizes[photo % 4], photo), "image/jpeg"));
        service.allowUnsigned(path);
    }
    // The page asks for newer and older statuses; there are none, so the list
    // stays these and no other picture enters the cache.
    for (const QByteArray path : {"/statuses/home_timeline.json", "/statuses/user_timeline.json"}) {
        service.setAnswer("GET", path, fake::FakeAnswer::json(200, QJsonDocument(QJsonArray())));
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

// Where the view's bottom edge was in a frame: the row there (the row count
// for the footer), how far into it, and the row's height.
struct Place {
    int row = -1;
    double offset = 0;
    double height = 0;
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
    if (item)
        return {row, y - item->y(), item->height()};
    const auto* footer = list->property("footerItem").value<QQuickItem*>();
    return {list->property("count").toInt(), footer ? y - footer->y() : 0, 0};
}

// Each frame's place as a distance from the first row's top, added up from
// the row heights the pass itself saw: the content's estimated height, and
// with it the list's own coordinates, can differ between passes, but rows
// keep their heights once their photos are cached.
QList<double> distances(const Pass& pass)
{
    QMap<int, double> heights;
    for (const Place& place : pass.places) {
        if (place.height > 0)
            heights.insert(place.row, place.height);
    }
    QList<double> rowTops {0};
    for (int row = 0; !heights.isEmpty() && row <= heights.lastKey(); ++row)
        rowTops.append(rowTops.last() + heights.value(row));
    QList<double> result;
    for (const Place& place : pass.places)
        result.append(rowTops.value(place.row, rowTops.last()) + place.offset);
    return result;
}

struct PlaceCosts {
    double slowestMs = 0;
    qsizetype overBudgetEveryPass = 0;
    qsizetype overBudgetTwice = 0;
};

PlaceCosts placeCosts(const QList<Pass>& passes)
{
    QList<QList<double>> where;
    for (const Pass& pass : passes)
        where.append(distances(pass));
    PlaceCosts costs;
    for (const double at : std::as_const(where.first())) {
        double best = std::numeric_limits<double>::max();
        int slowPasses = 0;
        for (qsizetype k = 0; k < passes.size(); ++k) {
            double worst = 0;
            for (qsizetype i = 0; i < where.at(k).size(); ++i) {
                if (std::abs(where.at(k).at(i) - at) <= 2 * kStepPx)
                    worst = std::max(worst, passes.at(k).frames.at(i));
            }
            best = std::min(best, worst);
            slowPasses += worst > kFrameBudgetMs ? 1 : 0;
        }
        costs.slowestMs = std::max(costs.slowestMs, best);
        costs.overBudgetEveryPass += slowPasses == passes.size() ? 1 : 0;
        costs.overBudgetTwice += slowPasses >= 2 ? 1 : 0;
    }
    return costs;
}

void reportPlaces(const char* name, const QList<Pass>& passes)
{
    const PlaceCosts costs = placeCosts(passes);
    std::printf("%-6s slowest place, at its best of %lld passes, %6.2f ms  places over 16 ms in every pass "
                "%lld, in two or more %lld\n",
        name, qlonglong(passes.size()), costs.slowestMs, qlonglong(costs.overBudgetEveryPass),
        qlonglong(costs.overBudgetTwice));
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

struct Counts {
    // How often the pass asked the service.
    qsizetype requests = 0;
    // SQLite statements and transactions run on the UI thread during the pass.
    quint64 uiThreadSqlite = 0;
};

void report(const char* name, Pass pass, std::optional<Counts> counts = std::nullopt)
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
        "%-6s frames %5lld  median %6.2f ms  p99 %6.2f ms  max %6.2f ms  over 16 ms %4lld  dropped %4d", name,
        qlonglong(pass.frames.size()), at(0.5), at(0.99), pass.frames.last(), qlonglong(over), pass.dropped);
    if (counts)
        std::printf("  requests %lld  UI-thread SQLite %llu", qlonglong(counts->requests),
            static_cast<unsigned long long>(counts->uiThreadSqlite));
    std::printf("\n");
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

void scrollPlainList(int passes)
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
    QList<Pass> done;
    for (int run = 0; run < passes; ++run) {
        list->setProperty("contentY", list->property("originY"));
        settle(300);
        done.append(scrollToEnd(view, list));
        report("plain", done.last());
    }
    reportPlaces("plain", done);
}

} // namespace

int main(int argc, char* argv[])
{
    QTemporaryDir home;
    usePrivateHome(home.path());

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
    scrollPlainList(kPasses);

    QQuickView view;
    setUpQmlEngine(*view.engine(), services);
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.resize(kWindowSize);
    QQmlComponent component(view.engine());
    component.setData("import Tavlo\nTimelinePage { titleId: \"tab-home\"; tabIndex: Branch.Home }", QUrl());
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
    for (int run = 0; run < kPasses; ++run) {
        settle(run == 0 ? 3000 : 500);
        list->setProperty("contentY", list->property("originY"));
        settle(500);
        service.clearRequests();
        const quint64 sqliteBefore = SqliteDatabase::uiThreadUseCount();
        cached.append(scrollToEnd(view, list));
        report("cached", cached.last(),
            Counts {service.requests().size(), SqliteDatabase::uiThreadUseCount() - sqliteBefore});
    }
    reportPlaces("cached", cached);
    return 0;
}
