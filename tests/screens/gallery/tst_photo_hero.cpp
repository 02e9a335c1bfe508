/*
 * Runs the home timeline inside a real phone or tablet router layout, with a PhotoHeroLayer drawn
 * over it, against a FakeApi that serves two statuses: one with a wide photo and one with a tall
 * photo. Each test opens the gallery by clicking a photo tile. It follows the PhotoHero through
 * its phases using flightChanged and frameChanged, then checks the recorded phase order, the
 * hero's rect against the gallery's photo, each tile's heroAway property, and the router location
 * after closing. show builds a new layout and layer for every test, and cleanup drops them before
 * it resets the window. Items are found in the scene by properties such as picture and heroAway,
 * and by object names.
 */
#include "data/store/Preferences.h"
#include "shell/router/PhoneRouterLayout.h"
#include "shell/router/PhotoHero.h"
#include "shell/router/TabletPanelContainer.h"

#include "tests/common/FakeApi.h"
#include "tests/common/JpegBytes.h"
#include "tests/common/WindowItems.h"
#include "tests/screens/PageWindow.h"
#include "tests/screens/timeline/TimelineStatuses.h"

#include <QDir>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <memory>
#include <optional>

using namespace tavlo;
using namespace tavlo::fake;

namespace {

const QByteArray kHome = "/statuses/home_timeline.json";

// A status of "me" with a photo.
QJsonObject statusJson(int rawId, const QUrl& photo)
{
    // Starts from the shared timeline status and adds a photo whose large and image URLs both
    // point at the given URL.
    QJsonObject json = timelinestatuses::statusJson(rawId);
    json.insert("photo", QJsonObject {{"largeurl", photo.toString()}, {"imageurl", photo.toString()}});
    return json;
}

// Two rects match when each of x, y, width and height differs by less than 1.5 pixels, which
// allows for rounding in layout and scaling.
bool near(const QRectF& a, const QRectF& b)
{
    return qAbs(a.x() - b.x()) < 1.5 && qAbs(a.y() - b.y()) < 1.5 && qAbs(a.width() - b.width()) < 1.5
        && qAbs(a.height() - b.height()) < 1.5;
}

// The item's own box mapped into the window's scene coordinates, so items under different parents
// can be compared.
QRectF sceneRect(const QQuickItem* item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

} // namespace

// The home timeline in the phone layout (500 by 720) and the multi-panel
// layout (1280 by 800) with the photo hero over them, as the application
// draws them: a click on a photo opens the gallery with the photo flying
// from its tile, and closing flies it back.
class TestPhotoHero : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(m_api.start());
        QVERIFY(m_window.setUp());
        m_window.services().preferences().setAutoRefresh(true);
        if (qEnvironmentVariableIsSet("TAVLO_HERO_FRAMES_DARK"))
            m_window.services().preferences().setThemeMode(Preferences::ThemeMode::Dark);
        // serve registers each JPEG at a path on the fake service and returns its absolute URL,
        // which the statuses then carry.
        const QUrl wide = serve("/photos/wide.jpg", test::jpegBytes(800, 400));
        const QUrl tall = serve("/photos/tall.jpg", test::jpegBytes(300, 600));
        // A wide photo over a tall one.
        const FakeAnswer photos
            = FakeAnswer::json(200, QJsonDocument(QJsonArray {statusJson(2, wide), statusJson(1, tall)}));
        m_api.service().setAnswer("GET", kHome, photos);
        // The same two statuses answer the user timeline too, which is why the album test expects
        // exactly two cells.
        m_api.service().setAnswer("GET", "/photos/user_timeline.json", photos);
    }

    void cleanup()
    {
        // The layer and the layout are destroyed before the window is reset, while the view they
        // are drawn in still exists.
        m_layer.reset();
        m_layout.reset();
        m_window.reset();
    }

    void theLayouts_data()
    {
        // Each row runs the test once in one of the two layouts.
        QTest::addColumn<bool>("panels");
        QTest::newRow("phone") << false;
        QTest::newRow("panels") << true;
    }

    // Reuses the layout rows, so the flight is checked in both layouts.
    void aPhotoFliesIntoTheGalleryAndBack_data() { theLayouts_data(); }
    void aPhotoFliesIntoTheGalleryAndBack()
    {
        QFETCH(bool, panels);
        QVERIFY(show(panels));
        QQuickItem* tile = shownPhotoTile();
        QVERIFY(tile);
        // Laid out in the wide photo's own shape.
        QTRY_COMPARE(tile->height(), tile->width() / 2);
        const QRectF tileRect = sceneRect(tile);
        PhotoHero* hero = m_window.fixture->router->photoHero();
        QList<PhotoHero::Phase> phases;
        // Records the hero's phase every time flightChanged fires, so whole sequences can be
        // compared afterwards.
        connect(hero, &PhotoHero::flightChanged, this, [&] { phases << hero->phase(); });
        QSignalSpy navigations(m_window.fixture->router.get(), &MainRouter::changed);

        // The second click, while the gallery is on its way, does nothing.
        const QPoint middle = tileRect.center().toPoint();
        QTest::mouseClick(&*m_window.view, Qt::LeftButton, {}, middle);
        // The second click lands while the hero is in Waiting; a navigation count of 1 shows that
        // it pushed nothing more.
        QTest::mouseClick(&*m_window.view, Qt::LeftButton, {}, middle);
        captureFlight("open", panels);
        QTRY_COMPARE(hero->phase(), PhotoHero::Phase::Open);
        QCOMPARE(
            phases, (QList {PhotoHero::Phase::Waiting, PhotoHero::Phase::Opening, PhotoHero::Phase::Open}));
        QCOMPARE(navigations.count(), 1);

        // The photo landed where the gallery draws it, which shows it now;
        // the tile's place stays empty under the gallery.
        QQuickItem* photo = galleryPhoto();
        QVERIFY(photo);
        // On a mismatch, the message prints the hero's rect and the photo's rect side by side.
        QTRY_VERIFY2(near(hero->rect(), sceneRect(photo)),
            qPrintable(QStringLiteral("%1 %2 %3 %4 / %5 %6 %7 %8")
                           .arg(hero->rect().x())
                           .arg(hero->rect().y())
                           .arg(hero->rect().width())
                           .arg(hero->rect().height())
                           .arg(sceneRect(photo).x())
                           .arg(sceneRect(photo).y())
                           .arg(sceneRect(photo).width())
                           .arg(sceneRect(photo).height())));
        QCOMPARE(photo->opacity(), 1.0);
        // While the gallery is open, the tile keeps heroAway set.
        QVERIFY(tile->property("heroAway").toBool());

        // Escape flies it back to its tile, which is there as it was.
        phases.clear();
        QTest::keyClick(&*m_window.view, Qt::Key_Escape);
        captureFlight("close", panels);
        QTRY_COMPARE(hero->phase(), PhotoHero::Phase::Idle);
        // Closing has no waiting step: it goes from Closing straight to Idle.
        QCOMPARE(phases, (QList {PhotoHero::Phase::Closing, PhotoHero::Phase::Idle}));
        QCOMPARE(m_window.fixture->router->location(), QStringLiteral("/home"));
        QVERIFY(!tile->property("heroAway").toBool());
        QCOMPARE(tile->opacity(), 1.0);
        QTRY_VERIFY(tile->isVisible());
        // The tile comes back to exactly the scene rect it had before the gallery opened.
        QCOMPARE(sceneRect(tile), tileRect);
    }

    void reducedMotionOnlyFades()
    {
        QVERIFY(show(false));
        QQuickItem* tile = shownPhotoTile();
        QVERIFY(tile);
        PhotoHero* hero = m_window.fixture->router->photoHero();
        // With reduced motion, the phases skip Opening and Closing, and the tile is never marked
        // away.
        hero->setReducedMotion(true);
        QList<PhotoHero::Phase> phases;
        connect(hero, &PhotoHero::flightChanged, this, [&] { phases << hero->phase(); });

        QTest::mouseClick(&*m_window.view, Qt::LeftButton, {}, sceneRect(tile).center().toPoint());
        QTRY_COMPARE(hero->phase(), PhotoHero::Phase::Open);
        QVERIFY(galleryPhoto());
        QVERIFY(!tile->property("heroAway").toBool());
        QTest::keyClick(&*m_window.view, Qt::Key_Escape);
        QTRY_COMPARE(hero->phase(), PhotoHero::Phase::Idle);
        QCOMPARE(phases, (QList {PhotoHero::Phase::Waiting, PhotoHero::Phase::Open, PhotoHero::Phase::Idle}));
        QCOMPARE(m_window.fixture->router->location(), QStringLiteral("/home"));
    }

    void anAlbumPhotoFliesBackToItsOwnCell()
    {
        QVERIFY(show(false));
        // Opens the album of "me" on top of the home timeline.
        m_window.fixture->router->push(QStringLiteral("/home/album?userId=me"));
        QList<QQuickItem*> cells;
        // The list is reassigned inside the poll, so the last found cells are kept once there are
        // two.
        QTRY_COMPARE((cells = albumCells()).size(), 2);
        for (QQuickItem* cell : std::as_const(cells))
            QTRY_VERIFY(cell->property("picture").value<QQuickItem*>()->implicitWidth() > 0);
        // The album has slid in.
        QTRY_COMPARE(sceneRect(cells.at(0)).x(), 0.0);
        PhotoHero* hero = m_window.fixture->router->photoHero();
        QTest::mouseClick(&*m_window.view, Qt::LeftButton, {}, sceneRect(cells.at(0)).center().toPoint());
        QTRY_COMPARE(hero->phase(), PhotoHero::Phase::Open);

        // Stepped on to the second photo, the gallery's close button (at the
        // top left) closes it onto the second cell.
        QTest::keyClick(&*m_window.view, Qt::Key_Right);
        // After stepping, waits until the gallery draws the second photo with a real size.
        QTRY_VERIFY(galleryPhoto() && !galleryPhoto()->size().isEmpty());
        bool secondAway = false;
        // During Closing, checks that only the second cell is away, which shows the hero is
        // heading for the photo now shown and not for the one first clicked.
        connect(hero, &PhotoHero::flightChanged, this, [&] {
            if (hero->phase() == PhotoHero::Phase::Closing)
                secondAway = cells.at(1)->property("heroAway").toBool()
                    && !cells.at(0)->property("heroAway").toBool();
        });
        QTest::mouseClick(&*m_window.view, Qt::LeftButton, {}, QPoint(24, 24));
        QTRY_COMPARE(hero->phase(), PhotoHero::Phase::Idle);
        QVERIFY(secondAway);
        QCOMPARE(m_window.fixture->router->location(), QStringLiteral("/home/album?userId=me"));
        // Once closed, no cell is left marked away.
        for (QQuickItem* cell : std::as_const(cells))
            QVERIFY(!cell->property("heroAway").toBool());
    }

    void aPhotoDraggedDownClosesTheGallery()
    {
        QVERIFY(show(false));
        QQuickItem* tile = shownPhotoTile();
        QVERIFY(tile);
        PhotoHero* hero = m_window.fixture->router->photoHero();
        QTest::mouseClick(&*m_window.view, Qt::LeftButton, {}, sceneRect(tile).center().toPoint());
        QTRY_COMPARE(hero->phase(), PhotoHero::Phase::Open);
        QQuickItem* photo = galleryPhoto();
        QVERIFY(photo);
        // The photo's resting rect in the gallery, used to compare against after each drag.
        const QRectF fitted = sceneRect(photo);

        // A short drag lets the photo settle back.
        drag(fitted.center().toPoint(), 40);
        // After a 40-pixel drag the photo returns exactly to its resting rect and the gallery
        // stays open.
        QTRY_COMPARE(sceneRect(photo), fitted);
        QCOMPARE(hero->phase(), PhotoHero::Phase::Open);

        // A long one closes, and the photo flies back from where it was let go.
        QRectF from;
        // Keeps the hero's rect from the first frame of Closing only, because from starts null and
        // is set just once.
        connect(hero, &PhotoHero::frameChanged, this, [&] {
            if (from.isNull() && hero->phase() == PhotoHero::Phase::Closing)
                from = hero->rect();
        });
        drag(fitted.center().toPoint(), 200);
        QTRY_COMPARE(hero->phase(), PhotoHero::Phase::Idle);
        QCOMPARE(m_window.fixture->router->location(), QStringLiteral("/home"));
        // The flight starts near where the 200-pixel drag let the photo go, more than 150 below
        // its resting place.
        QVERIFY2(from.y() > fitted.y() + 150, qPrintable(QString::number(from.y())));
        QVERIFY(!tile->property("heroAway").toBool());
    }

private:
    QUrl serve(const QByteArray& path, const QByteArray& body)
    {
        // Registers the body as a JPEG answer, passes the path to allowUnsigned, and resolves the
        // path against the fake service's base URL.
        m_api.service().setAnswer("GET", path, FakeAnswer::text(200, body, "image/jpeg"));
        m_api.service().allowUnsigned(path);
        return m_api.service().baseUrl().resolved(QUrl(QString::fromLatin1(path)));
    }

    // The router at the home timeline, in the layout and with the hero's
    // layer over it, in an active window.
    bool show(bool panels)
    {
        PageWindow::failOnScriptWarnings();
        MainRouter& router = m_window.route();
        PageContext context = m_window.context();
        context.imageCache = &m_window.services().imageCache();
        context.preferences = &m_window.services().preferences();
        // The page context's repository comes from the fake API.
        m_window.follow(context, [this] { return m_api.repository(); });

        const QSize size = panels ? QSize(1280, 800) : QSize(500, 720);
        // Each call makes a new view on the shared engine, sized to the chosen layout.
        m_window.view.emplace(&*m_window.engine, nullptr);
        m_window.view->resize(size);
        // Both layouts get the same page cache and router; only their type differs.
        if (panels) {
            auto* layout = new TabletPanelContainer;
            layout->setPageCache(m_window.pages.get());
            layout->setRouter(&router);
            m_layout.reset(layout);
        } else {
            auto* layout = new PhoneRouterLayout;
            layout->setPageCache(m_window.pages.get());
            layout->setRouter(&router);
            m_layout.reset(layout);
        }
        m_layout->setParentItem(m_window.view->contentItem());
        m_layout->setSize(size);

        QQmlComponent layer(&*m_window.engine);
        // The layer is built from inline QML, so its hero can be set at creation time through
        // initial properties.
        layer.setData("import Tavlo\nPhotoHeroLayer {}\n", QUrl());
        m_layer.reset(qobject_cast<QQuickItem*>(
            layer.createWithInitialProperties({{"hero", QVariant::fromValue(router.photoHero())}})));
        // If the component cannot be created, its errors are logged and show fails.
        if (!m_layer) {
            qWarning() << layer.errors();
            return false;
        }
        m_layer->setParentItem(m_window.view->contentItem());
        m_layer->setSize(size);
        // z of 1 keeps the layer above the layout; both are children of the content item.
        m_layer->setZ(1);

        m_window.view->show();
        m_window.view->requestActivate();
        // Returns true only once the window is active, which the key events in the tests need.
        return QTest::qWaitForWindowActive(&*m_window.view);
    }

    // The first photo tile shown with its picture decoded.
    QQuickItem* shownPhotoTile()
    {
        QQuickItem* tile = nullptr;
        // Polls until a tile is found; it returns null if none shows up within the wait.
        const bool found = QTest::qWaitFor([&] {
            tile = findShownItem(windowRoot(*m_window.view), [](QQuickItem* item) {
                const auto* picture = item->property("picture").value<QQuickItem*>();
                // A tile is an item with a heroAway property, a picture whose image has a width,
                // and a width over 100.
                return item->property("heroAway").isValid() && picture && picture->implicitWidth() > 0
                    && item->width() > 100;
            });
            return tile != nullptr;
        });
        return found ? tile : nullptr;
    }

    // The album grid's cells, in its order.
    QList<QQuickItem*> albumCells()
    {
        QQuickItem* grid = findShownItem(windowRoot(*m_window.view), named(QStringLiteral("albumGrid")));
        QList<QQuickItem*> cells;
        if (!grid)
            return cells;
        // Keeps only the visible children of the grid's content item that carry heroAway.
        for (QQuickItem* cell : grid->property("contentItem").value<QQuickItem*>()->childItems()) {
            if (cell->property("heroAway").isValid() && cell->isVisible())
                cells.append(cell);
        }
        // Sorted by row and then by column (y, then x), so cells.at(0) is the top-left cell
        // whatever order the children are in.
        std::sort(cells.begin(), cells.end(), [](QQuickItem* a, QQuickItem* b) {
            return std::pair(a->y(), a->x()) < std::pair(b->y(), b->x());
        });
        return cells;
    }

    // The gallery's photo as it draws it now.
    QQuickItem* galleryPhoto()
    {
        QQuickItem* pages = findShownItem(windowRoot(*m_window.view), named(QStringLiteral("galleryPages")));
        // The page view shown now in galleryPages; its photoItem is the drawn photo, and the
        // result is null if any step is missing.
        QQuickItem* view = pages ? pages->property("currentItem").value<QQuickItem*>() : nullptr;
        return view ? view->property("photoItem").value<QQuickItem*>() : nullptr;
    }

    // A drag straight down in ten steps.
    void drag(QPoint start, int distance)
    {
        QTest::mousePress(&*m_window.view, Qt::LeftButton, {}, start);
        // Ten moves, each step/10 of the way, 16 ms apart; a distance of 40 moves to 4, 8, … 40.
        for (int step = 1; step <= 10; ++step)
            QTest::mouseMove(&*m_window.view, start + QPoint(0, distance * step / 10), 16);
        QTest::mouseRelease(&*m_window.view, Qt::LeftButton, {}, start + QPoint(0, distance), 16);
    }

    // With TAVLO_HERO_FRAMES set to a folder, a few pictures of the window
    // while the photo flies, for a person to look at (in the dark theme with
    // TAVLO_HERO_FRAMES_DARK set too).
    void captureFlight(const char* name, bool panels)
    {
        const QString folder = qEnvironmentVariable("TAVLO_HERO_FRAMES");
        if (folder.isEmpty())
            return;
        PhotoHero* hero = m_window.fixture->router->photoHero();
        // Returns without grabbing anything if the flight never starts within the wait.
        if (!QTest::qWaitFor([hero] { return hero->isFlying(); }))
            return;
        QElapsedTimer since;
        since.start();
        int shot = 0;
        QVERIFY(QTest::qWaitFor([&] {
            // Grabs a frame whenever at least 70 ms times the shot count has passed, so at about
            // 0, 70 and 140 ms, saved as names like phone-open-0.png.
            if (since.elapsed() >= 70 * shot)
                m_window.view->grabWindow().save(QDir(folder).filePath(
                    QStringLiteral("%1-%2-%3.png")
                        .arg(QLatin1String(panels ? "panels" : "phone"), QLatin1String(name))
                        .arg(shot++)));
            // Stops once the flight ends; QVERIFY fails if it never ends within the wait.
            return !hero->isFlying();
        }));
    }

    FakeApi m_api;
    PageWindow m_window;
    // Owned here and parented visually to the view's content item by show.
    std::unique_ptr<QQuickItem> m_layout;
    std::unique_ptr<QQuickItem> m_layer;
};

QTEST_MAIN(TestPhotoHero)
#include "tst_photo_hero.moc"
