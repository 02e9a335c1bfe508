// Opening a 12-megapixel photo in the gallery from the image cache, to its
// first sharp frame (the full-size picture drawn), and the memory the
// process holds for it then, beside a floor in the same kind of window: a
// plain Image decoding the same file whole, asynchronously, and nothing
// else. Both read a file that is on disk already; the gallery also finds it
// in the cache's index, reads its header for the size, and shows the smaller
// photo (cached too) until the full size is there.
// Goal: within 1.2 times the floor's time, and memory within 1.5 times the
// decoded picture (48 MB for 4000 x 3000).
// Each case opens the photo once per process for its memory (an allocator
// keeps what a freed picture held), then again for its times; run both cases
// a few times in turn:
//   for i in 1 2 3; do for c in floor gallery; do xvfb-run -a build/bin/bench_gallery_open $c; done; done

#include "../CameraPhoto.h"
#include "../PrivateHome.h"
#include "FakeService.h"
#include "common/HostChannel.h"
#include "common/TavloNames.h"
#include "data/cache/CacheManager.h"
#include "screens/gallery/GalleryCubit.h"
#include "screens/gallery/GalleryImage.h"
#include "screens/gallery/GalleryPageController.h"
#include "shell/startup/AppServices.h"
#include "shell/startup/QmlEngineSetup.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QJsonObject>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickView>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <unistd.h>

using namespace tavlo;

namespace {

constexpr QSize kPhotoSize(4000, 3000);
constexpr int kOpens = 7;

double residentMegabytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.value(1).toDouble() * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void waitFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Shows the component's item and answers the milliseconds until the first
// frame after `sharp` says the full picture is drawn; -1 after 20 s.
double openOnce(QQuickView& view, QQmlComponent& component, const QVariantMap& properties,
    const std::function<bool(QQuickItem*)>& sharp, QQuickItem** shown)
{
    QElapsedTimer clock;
    clock.start();
    auto* item = qobject_cast<QQuickItem*>(component.createWithInitialProperties(properties));
    if (!item) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return -1;
    }
    item->setParentItem(view.contentItem());
    item->setSize(view.size());
    double elapsed = -1;
    QEventLoop loop;
    bool ready = false;
    const auto swapped = QObject::connect(&view, &QQuickWindow::frameSwapped, &loop, [&] {
        if (ready) {
            elapsed = double(clock.nsecsElapsed()) / 1e6;
            loop.quit();
        }
    });
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (!ready && sharp(item)) {
            ready = true;
            view.update();
        }
    });
    poll.start(1);
    QTimer::singleShot(20000, &loop, &QEventLoop::quit);
    loop.exec();
    QObject::disconnect(swapped);
    *shown = item;
    return elapsed;
}

QQuickItem* findNamed(QQuickItem* root, const char* name)
{
    if (root->objectName() == QLatin1String(name))
        return root;
    for (QQuickItem* child : root->childItems()) {
        if (QQuickItem* found = findNamed(child, name))
            return found;
    }
    return nullptr;
}

bool imageReady(QQuickItem* image)
{
    return image && image->property("status").toInt() == 1 && image->isVisible();
}

} // namespace

int main(int argc, char* argv[])
{
    const bool gallery = argc > 1 && QByteArray(argv[1]) == "gallery";
    QTemporaryDir home;
    usePrivateHome(home.path());

    QGuiApplication app(argc, argv);
    QGuiApplication::setOrganizationName(names::kOrganization);
    QGuiApplication::setApplicationName(names::kApplication);

    const QString photo = writeCameraPhoto(kPhotoSize, home.filePath(QStringLiteral("photo.jpg")));
    const QString preview = writeCameraPhoto(QSize(596, 447), home.filePath(QStringLiteral("preview.jpg")));
    fake::FakeService service;
    if (photo.isEmpty() || preview.isEmpty() || !service.listen())
        return 1;
    service.setAnswer("GET", "/photos/p.jpg", fake::FakeAnswer::text(200, fileBytes(photo), "image/jpeg"));
    service.setAnswer(
        "GET", "/photos/p.jpg@596w_1l.jpg", fake::FakeAnswer::text(200, fileBytes(preview), "image/jpeg"));
    service.allowUnsigned("/photos/p.jpg");
    service.allowUnsigned("/photos/p.jpg@596w_1l.jpg");
    const QUrl fullUrl = service.baseUrl().resolved(QUrl(QStringLiteral("/photos/p.jpg")));
    const QString largeUrl = fullUrl.toString() + QStringLiteral("@596w_1l.jpg");

    HostMessenger messenger;
    AppServices services(messenger);
    CacheManager& cache = services.imageCache();
    for (const QUrl& url : {fullUrl, QUrl(largeUrl)}) {
        QEventLoop loop;
        QObject::connect(&cache, &CacheManager::downloadFinished, &loop, &QEventLoop::quit);
        cache.downloadFile(url);
        loop.exec();
    }
    const std::optional<CachedFile> cached = cache.getFileFromCache(fullUrl);
    if (!cached)
        return 1;

    QQuickView view;
    setUpQmlEngine(*view.engine(), services);
    view.resize(1280, 800);
    view.show();
    waitFor(500);

    QQmlComponent component(view.engine());
    if (gallery)
        component.setData("import Tavlo\nGalleryPhotoView { maxScale: 5 }", QUrl());
    else
        component.setData(
            "import QtQuick\nImage { fillMode: Image.PreserveAspectFit; asynchronous: true }", QUrl());

    const QJsonObject status {{"id", "s1"}, {"rawid", 1}, {"text", "photo"},
        {"user", QJsonObject {{"id", "u"}, {"unique_id", "~u"}, {"screen_name", "U"}}},
        {"photo", QJsonObject {{"largeurl", largeUrl}}}};
    QList<double> times;
    double memory = 0;
    for (int open = 0; open < kOpens; ++open) {
        GalleryCubit photos({GalleryItem {StatusListItem(Status::fromJson(status))}}, QStringLiteral("s1"));
        GalleryPageController controller(
            &photos, {.imageCache = &cache, .repository = {}, .maxTextureSize = 0});
        QVariantMap properties;
        if (gallery)
            properties.insert(QStringLiteral("image"), QVariant::fromValue(controller.imageAt(0)));
        else
            properties.insert(QStringLiteral("source"), QUrl::fromLocalFile(cached->path));
        const double before = residentMegabytes();
        QQuickItem* shown = nullptr;
        const double elapsed = openOnce(
            view, component, properties,
            [gallery](QQuickItem* item) {
                return imageReady(gallery ? findNamed(item, "galleryWholeImage") : item);
            },
            &shown);
        if (elapsed < 0)
            return 1;
        if (open == 0)
            memory = residentMegabytes() - before;
        times.append(elapsed);
        delete shown;
        waitFor(300);
    }
    std::sort(times.begin(), times.end());
    std::printf("%s: first sharp frame median %.1f ms (best %.1f, worst %.1f) over %d opens; "
                "%.1f MB more resident after the first (the decoded picture: %.1f MB)\n",
        gallery ? "gallery" : "floor", times.at(times.size() / 2), times.first(), times.last(), kOpens,
        memory, kPhotoSize.width() * kPhotoSize.height() * 4 / (1024.0 * 1024.0));
    return 0;
}
