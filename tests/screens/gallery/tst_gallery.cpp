/*
 * Tests gallery logic without a GUI: GalleryZoom's zoom limit, PhotoDisplay's choice of how a
 * photo is drawn, and GalleryPageController's titles, opening index, saving and status lookup. It
 * also covers GalleryImage loading through a CacheManager from the FakeApi server. Downloads is
 * redirected into a temporary home once per test case. Each test gets a fresh cache directory and
 * an empty Downloads folder. serve() publishes a body at a path on the fake server and returns its
 * full URL, so photos come from local, known bytes.
 */
#include "core/l10n/AppTexts.h"
#include "data/cache/CacheManager.h"
#include "data/models/Status.h"
#include "screens/gallery/GalleryCubit.h"
#include "screens/gallery/GalleryImage.h"
#include "screens/gallery/GalleryPageController.h"
#include "screens/gallery/GalleryZoom.h"
#include "shell/ui/image/PhotoDisplay.h"

#include "tests/common/AwaitTask.h"
#include "tests/common/DownloadsFolder.h"
#include "tests/common/FakeApi.h"
#include "tests/common/GifHeader.h"
#include "tests/common/JpegBytes.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>

using namespace tavlo;
using namespace std::chrono_literals;
using Mode = PhotoDisplay::Mode;

namespace {

// The endpoint that a gallery opened from a link alone calls to find its status.
const QByteArray kContext = "/statuses/context_timeline.json";

// All three photo URLs are the same; with no URL the "photo" key is left out, which gives a status
// without a photo.
QJsonObject statusJson(const QString& id, const QString& photoUrl = {})
{
    QJsonObject json {{"id", id}, {"rawid", 1}, {"text", "a photo"},
        {"created_at", "Sat Jun 01 10:00:00 +0000 2024"},
        {"user", QJsonObject {{"id", "u"}, {"unique_id", "~u"}, {"screen_name", "U"}}}};
    if (!photoUrl.isEmpty())
        json.insert(
            "photo", QJsonObject {{"largeurl", photoUrl}, {"imageurl", photoUrl}, {"thumburl", photoUrl}});
    return json;
}

GalleryItem galleryItem(
    const QString& id, const QString& photoUrl = QStringLiteral("https://photo.example/a.jpg"))
{
    return GalleryItem {StatusListItem(Status::fromJson(statusJson(id, photoUrl)))};
}

} // namespace

// The gallery's decisions: zoom limit, how a photo is drawn, its title, the
// photos it opens with or looks up, and saving into Downloads.
class TestGallery : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The home directory lives for the whole test case, and Downloads is pointed inside it
        // before any save.
        QVERIFY(m_home.isValid());
        QVERIFY(test::useDownloadsIn(m_home.path()));
        QVERIFY(m_api.start());
    }

    void init()
    {
        // Emptying Downloads before each test means file listings see only that test's saves.
        QDir(m_home.filePath("Downloads")).removeRecursively();
        m_cacheDir.emplace();
        // A fresh cache directory per test keeps photos fetched by earlier tests from being
        // reused.
        m_cache = std::make_unique<CacheManager>(
            CacheManager::Config {"gallery", 7 * 24h, 100}, m_cacheDir->path(), m_network);
    }

    void cleanup()
    {
        m_cache.reset();
        m_cacheDir.reset();
    }

    void zoomLimit_data()
    {
        QTest::addColumn<QSize>("photo");
        QTest::addColumn<QSizeF>("viewport");
        QTest::addColumn<double>("ratio");
        QTest::addColumn<double>("limit");
        // In these rows 5 acts as the lowest limit and 30 as the highest; a 10000 by 1000 photo
        // lands between them at 12.5.
        QTest::newRow("small photo") << QSize(400, 300) << QSizeF(1000, 800) << 1.0 << 5.0;
        QTest::newRow("6000 wide, clamped up") << QSize(6000, 4000) << QSizeF(1000, 800) << 2.0 << 5.0;
        QTest::newRow("40000 tall, clamped down") << QSize(1000, 40000) << QSizeF(1000, 800) << 1.0 << 30.0;
        QTest::newRow("in between") << QSize(10000, 1000) << QSizeF(1000, 800) << 1.0 << 12.5;
        QTest::newRow("size not known") << QSize() << QSizeF(1000, 800) << 1.0 << 5.0;
    }

    void zoomLimit()
    {
        QFETCH(QSize, photo);
        QFETCH(QSizeF, viewport);
        QFETCH(double, ratio);
        QFETCH(double, limit);
        QCOMPARE(GalleryZoom::maxScale(photo, viewport, ratio), limit);
    }

    void drawnWholeTiledOrDownscaled_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("animated");
        QTest::addColumn<int>("maxTexture");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QSize>("decodeSize");
        // Each decode size keeps the aspect ratio and truncates the result. 20000 x 1000 scaled to
        // 8192 wide gives 409.6, so 409. 5000 x 3000 under 4096 gives 2457.6, so 2457. 60000 tall
        // scaled to 8192 gives 1000 x 8192 / 60000 = 136.5, so 136. 8192 x 8192 itself stays
        // whole.
        QTest::newRow("12 megapixels")
            << QSize(4000, 3000) << false << 16384 << int(Mode::Whole) << QSize(4000, 3000);
        QTest::newRow("1000 x 20000")
            << QSize(1000, 20000) << false << 16384 << int(Mode::Tiled) << QSize(1000, 20000);
        QTest::newRow("9000 x 9000") << QSize(9000, 9000) << false << 16384 << int(Mode::Downscaled)
                                     << QSize(8192, 8192);
        QTest::newRow("wide panorama")
            << QSize(20000, 1000) << false << 16384 << int(Mode::Downscaled) << QSize(8192, 409);
        QTest::newRow("too many pixels for strips")
            << QSize(1000, 60000) << false << 16384 << int(Mode::Downscaled) << QSize(136, 8192);
        QTest::newRow("exactly the limit")
            << QSize(8192, 8192) << false << 16384 << int(Mode::Whole) << QSize(8192, 8192);
        QTest::newRow("small renderer")
            << QSize(5000, 3000) << false << 4096 << int(Mode::Downscaled) << QSize(4096, 2457);
        // A maximum texture of 0 means the renderer's limit is not known, and a tall photo is
        // still tiled at full size.
        QTest::newRow("renderer not known")
            << QSize(1000, 9000) << false << 0 << int(Mode::Tiled) << QSize(1000, 9000);
        QTest::newRow("animated") << QSize(400, 300) << true << 16384 << int(Mode::Animated)
                                  << QSize(400, 300);
    }

    void drawnWholeTiledOrDownscaled()
    {
        QFETCH(QSize, size);
        QFETCH(bool, animated);
        QFETCH(int, maxTexture);
        QFETCH(int, mode);
        QFETCH(QSize, decodeSize);
        const PhotoDisplay display = PhotoDisplay::of(size, animated, maxTexture);
        QCOMPARE(int(display.mode), mode);
        QCOMPARE(display.decodeSize, decodeSize);
    }

    void titleCountsPhotos_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("title");
        // A single photo has no title; otherwise the title is (index + 1 / count), e.g. index 1 of
        // 3 gives "(2/3)".
        QTest::newRow("one photo") << 0 << 1 << QString();
        QTest::newRow("second of three") << 1 << 3 << QStringLiteral("(2/3)");
        QTest::newRow("first of two") << 0 << 2 << QStringLiteral("(1/2)");
    }

    void titleCountsPhotos()
    {
        QFETCH(int, index);
        QFETCH(int, count);
        QFETCH(QString, title);
        QCOMPARE(GalleryPageController::titleOf(index, count), title);
    }

    void opensOnTheTappedStatus()
    {
        const QList<GalleryItem> items {galleryItem("a"), galleryItem("b"), galleryItem("c")};
        // The tapped id "b" sits at index 1; an id not in the list falls back to index 0.
        GalleryCubit gallery(items, QStringLiteral("b"));
        QCOMPARE(gallery.state().initialIndex, 1);
        GalleryPageController controller(
            &gallery, {.imageCache = m_cache.get(), .repository = {}, .maxTextureSize = 0});
        QCOMPARE(controller.currentIndex(), 1);
        QCOMPARE(controller.title(), QStringLiteral("(2/3)"));
        QCOMPARE(GalleryCubit(items, QStringLiteral("gone")).state().initialIndex, 0);
    }

    // The photo's size and how it is drawn come from its file's header alone.
    void sizeIsReadFromTheHeader_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("tiled");
        QTest::newRow("1000 x 20000 is tiled") << QSize(1000, 20000) << true;
        QTest::newRow("9000 x 9000 is one picture") << QSize(9000, 9000) << false;
    }

    void sizeIsReadFromTheHeader()
    {
        QFETCH(QSize, size);
        QFETCH(bool, tiled);
        // The body is only a GIF header, so the size must come from the header; a tiled photo is
        // shown from a local file, and a whole one is not.
        const QUrl url = serve("/photos/header.gif", test::gifHeader(size.width(), size.height()));
        GalleryImage image(*m_cache, url, QString(), 8192);
        image.load();
        QTRY_VERIFY(image.status() != GalleryImage::Status::Loading);
        QCOMPARE(image.status(), GalleryImage::Status::Ready);
        QCOMPARE(image.size(), size);
        QCOMPARE(image.tiled(), tiled);
        QCOMPARE(image.source().isLocalFile(), tiled);
    }

    void undecodablePhotoFails()
    {
        // Bytes that do not decode end in Failed, with no source left to show.
        const QUrl url = serve("/photos/broken.jpg", "not a picture");
        GalleryImage image(*m_cache, url, QString(), 8192);
        image.load();
        QTRY_COMPARE(image.status(), GalleryImage::Status::Failed);
        QVERIFY(image.source().isEmpty());
    }

    void savingBeforeTheDownloadFails()
    {
        // The photo's URL is never answered, so it cannot be downloaded and saving is not
        // possible.
        GalleryCubit gallery(
            {galleryItem("a", m_api.service().baseUrl().toString() + "/photos/never.jpg")}, "a");
        GalleryPageController controller(
            &gallery, {.imageCache = m_cache.get(), .repository = {}, .maxTextureSize = 0});
        QSignalSpy notices(&controller, &GalleryPageController::snackBarShown);
        QVERIFY(!controller.canSave());
        // A direct save still reports its failure with one snack bar.
        QVERIFY(!awaitTask(controller.saveNow(0)));
        QCOMPARE(notices.count(), 1);
        QCOMPARE(notices.at(0).at(0).toString(), AppTexts::commonSaveFailed());
        // A long press before the photo is there does nothing.
        controller.saveIfReady(0);
        QCOMPARE(notices.count(), 1);
        QVERIFY(QDir(m_home.filePath("Downloads")).entryList(QDir::Files).isEmpty());
    }

    void savingTwiceKeepsBothCopies()
    {
        const QUrl url = serve("/photos/snow.jpg", test::jpegBytes(40, 30));
        // The "@596w_1l.jpg" suffix is dropped to get the full-size URL, which is the served path;
        // the saved file is named from that path.
        GalleryCubit gallery({galleryItem("a", url.toString() + "@596w_1l.jpg")}, "a");
        GalleryPageController controller(
            &gallery, {.imageCache = m_cache.get(), .repository = {}, .maxTextureSize = 0});
        QSignalSpy notices(&controller, &GalleryPageController::snackBarShown);
        GalleryImage* image = controller.imageAt(0);
        QVERIFY(image);
        QCOMPARE(image->fullSizeUrl(), url);
        // Saving is possible only once the download has finished.
        QTRY_VERIFY(controller.canSave());
        QVERIFY(awaitTask(controller.saveNow(0)));
        QVERIFY(awaitTask(controller.saveNow(0)));
        QCOMPARE(notices.count(), 2);
        QCOMPARE(notices.at(1).at(0).toString(), AppTexts::commonSavedToDownloads());
        // The second save gets " (1)" before the extension rather than replacing the first; the
        // list is sorted by name.
        QCOMPARE(QDir(m_home.filePath("Downloads")).entryList(QDir::Files, QDir::Name),
            (QStringList {"snow (1).jpg", "snow.jpg"}));
    }

    void linkAloneLooksTheStatusUp_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("withPhoto");
        QTest::addColumn<int>("lookup");
        QTest::addColumn<int>("count");
        // A 200 answer without a photo and a 404 both count as not found; only 500 is a failure.
        QTest::newRow("found") << 200 << true << int(GalleryState::Lookup::None) << 1;
        QTest::newRow("without a photo") << 200 << false << int(GalleryState::Lookup::NotFound) << 0;
        QTest::newRow("gone") << 404 << true << int(GalleryState::Lookup::NotFound) << 0;
        QTest::newRow("refused") << 500 << true << int(GalleryState::Lookup::Failed) << 0;
    }

    void linkAloneLooksTheStatusUp()
    {
        QFETCH(int, status);
        QFETCH(bool, withPhoto);
        QFETCH(int, lookup);
        QFETCH(int, count);
        // The context holds s0 and s1, both with photos in the found case, yet the gallery keeps
        // only the requested s1, as the count of 1 shows.
        const QJsonArray statuses {statusJson("s0", "https://photo.example/0.jpg"),
            statusJson("s1", withPhoto ? "https://photo.example/1.jpg" : "")};
        m_api.service().setAnswer("GET", kContext,
            status == 200 ? fake::FakeAnswer::json(200, QJsonDocument(statuses))
                          : fake::FakeAnswer::json(status, QJsonDocument(QJsonObject {{"error", "no"}})));
        // With no items, start() looks the status up by its id.
        GalleryCubit gallery({}, "s1");
        GalleryPageController controller(
            &gallery, {.imageCache = m_cache.get(), .repository = m_api.repository(), .maxTextureSize = 0});
        QSignalSpy changes(&controller, &GalleryPageController::itemsChanged);
        controller.start();
        // Loading is already set when start() returns, before the answer arrives.
        QVERIFY(controller.loading());
        QTRY_VERIFY(!controller.loading());
        QCOMPARE(int(gallery.state().lookup), lookup);
        QCOMPARE(controller.count(), count);
        // The empty text is shown exactly when there is nothing to show.
        QCOMPARE(controller.emptyText().isEmpty(), count > 0);
        if (count > 0)
            QCOMPARE(controller.itemAt(0).status().id, QStringLiteral("s1"));
        const QList<fake::FakeRequest> asked = m_api.service().requestsTo(kContext);
        QVERIFY(!asked.isEmpty());
        QCOMPARE(asked.last().queryParameter("id"), QStringLiteral("s1"));
        // The fake server lives across tests, so its request log is cleared here.
        m_api.service().clearRequests();
    }

    // A gallery that came with its photos asks the service nothing.
    void galleryWithPhotosAsksNothing()
    {
        m_api.service().clearRequests();
        GalleryCubit gallery({galleryItem("a")}, "a");
        // A gallery that already has items makes no request, and its lookup stays None.
        awaitTask(gallery.lookUp(m_api.repository()));
        QCOMPARE(gallery.state().lookup, GalleryState::Lookup::None);
        QVERIFY(m_api.service().requestsTo(kContext).isEmpty());
    }

private:
    QUrl serve(const QByteArray& path, const QByteArray& body)
    {
        // Whatever the body, it is answered as image/jpeg, so the image code has to judge the
        // bytes itself.
        m_api.service().setAnswer("GET", path, fake::FakeAnswer::text(200, body, "image/jpeg"));
        m_api.service().allowUnsigned(path);
        return m_api.service().baseUrl().resolved(QUrl(QString::fromLatin1(path)));
    }

    // The home directory and fake server last the whole test case; only the cache and its
    // directory are rebuilt per test, the cache being destroyed before its directory.
    QTemporaryDir m_home;
    FakeApi m_api;
    NetworkTransport m_network;
    std::optional<QTemporaryDir> m_cacheDir;
    std::unique_ptr<CacheManager> m_cache;
};

QTEST_GUILESS_MAIN(TestGallery)
#include "tst_gallery.moc"
