/*
 * Drives the gallery page in a real 800 by 600 window with key and mouse events, then checks the
 * controller's index and title, the zoom of the shown photo view, and what the save button puts in
 * a Downloads folder. initTestCase writes three JPEG files into a temporary folder once. Each test
 * calls show, which routes to the gallery over those files as local, not-yet-uploaded items and
 * opens it on p2. cleanup resets the window so every test starts from a fresh page. The helpers
 * reach the controller and the QML items through properties and object names rather than through
 * the page's types.
 */
#include "core/l10n/AppTexts.h"
#include "screens/gallery/GalleryItem.h"
#include "screens/gallery/GalleryPageController.h"

#include "tests/common/DownloadsFolder.h"
#include "tests/common/JpegBytes.h"
#include "tests/screens/PageWindow.h"

#include <QDir>
#include <QJsonObject>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace tavlo;

// The gallery page as the router makes it, over three photos not yet
// uploaded (local files), in a window of 800 by 600, driven by the keyboard
// and the mouse.
class TestGalleryWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(m_files.isValid());
        QVERIFY(m_window.setUp());
        m_window.size = {800, 600};
        // After the services, which point the configuration at their own folder.
        QVERIFY(test::useDownloadsIn(m_files.path()));
        // Each id becomes <id>.jpg in the temporary folder, the same paths that show later puts
        // into each status's photo filepath.
        for (const char* id : {"p1", "p2", "p3"}) {
            QFile photo(m_files.filePath(QString::fromLatin1(id) + ".jpg"));
            QVERIFY(photo.open(QIODevice::WriteOnly));
            photo.write(test::jpegBytes(400, 300));
        }
    }

    void cleanup() { m_window.reset(); }

    void arrowsStepThroughThePhotosAndEscapeCloses()
    {
        QVERIFY(show());
        GalleryPageController* gallery = controller();
        // Opening on p2, the second of three, gives the title "(2/3)"; one Right step moves to
        // index 2 and "(3/3)".
        QCOMPARE(gallery->title(), QStringLiteral("(2/3)"));
        QTest::keyClick(&*m_window.view, Qt::Key_Right);
        QCOMPARE(gallery->currentIndex(), 2);
        QCOMPARE(gallery->title(), QStringLiteral("(3/3)"));
        // The last photo is the last.
        QTest::keyClick(&*m_window.view, Qt::Key_Right);
        QCOMPARE(gallery->currentIndex(), 2);
        QTest::keyClick(&*m_window.view, Qt::Key_Left);
        QTest::keyClick(&*m_window.view, Qt::Key_Left);
        QCOMPARE(gallery->currentIndex(), 0);
        // The controller's index changes at once, but the QML list of pages follows it later, so
        // its currentIndex is polled.
        QTRY_COMPARE(pages()->property("currentIndex").toInt(), 0);

        QTest::keyClick(&*m_window.view, Qt::Key_Escape);
        // Escape pops the gallery and returns to /home, which works because show pushed the
        // gallery on top of the home tab.
        QTRY_COMPARE((*m_window.fixture->router).location(), QStringLiteral("/home"));
    }

    void doubleClickZoomsInAndBackOut()
    {
        QVERIFY(show());
        QQuickItem* view = currentView();
        QVERIFY(view);
        // The double click waits until canSave is true, so the view has its photo before the click
        // lands.
        QTRY_VERIFY(controller()->canSave());
        // The centre of the view in scene coordinates, because the mouse events go to the window
        // rather than to the item.
        const QPoint middle = view->mapToScene(QPointF(view->width() / 2, view->height() / 2)).toPoint();
        QTest::mouseDClick(&*m_window.view, Qt::LeftButton, {}, middle);
        // The zoom animates, so it is polled; the first double click must take it past 2.
        QTRY_VERIFY(view->property("zoom").toDouble() > 2);
        QVERIFY(view->property("zoomed").toBool());
        QTest::mouseDClick(&*m_window.view, Qt::LeftButton, {}, middle);
        QTRY_COMPARE(view->property("zoom").toDouble(), 1.0);
        // The keys zoom too.
        QTest::keyClick(&*m_window.view, Qt::Key_Plus);
        QTRY_VERIFY(view->property("zoom").toDouble() > 1);
        // Key 0 brings the zoom straight back to exactly 1.
        QTest::keyClick(&*m_window.view, Qt::Key_0);
        QTRY_COMPARE(view->property("zoom").toDouble(), 1.0);
    }

    void theSaveButtonPutsThePhotoIntoDownloads()
    {
        QVERIFY(show());
        QQuickItem* save = m_window.page->findChild<QQuickItem*>("gallerySave");
        QVERIFY(save);
        // The button stays disabled until the photo can be saved, so the click waits for it.
        QTRY_VERIFY(save->isEnabled());
        QSignalSpy notices(controller(), &GalleryPageController::snackBarShown);
        QTest::mouseClick(&*m_window.view, Qt::LeftButton, {},
            save->mapToScene(QPointF(save->width() / 2, save->height() / 2)).toPoint());
        QTRY_COMPARE(notices.count(), 1);
        QCOMPARE(notices.at(0).at(0).toString(), AppTexts::commonSavedToDownloads());
        // Only the current photo, p2, is copied, under its own file name; show clears Downloads
        // first, so no earlier test's file is counted.
        QCOMPARE(QDir(m_files.filePath("Downloads")).entryList(QDir::Files), QStringList {"p2.jpg"});
    }

private:
    // Builds a minimal status whose photo filepath points at a local file, parsed with the
    // LocalStore origin, and wraps it as a gallery item.
    static GalleryItem item(const QString& id, const QString& path)
    {
        const QJsonObject json {{"id", id}, {"rawid", 1}, {"text", "photo " + id},
            {"user", QJsonObject {{"id", "u"}, {"unique_id", "~u"}, {"screen_name", "U"}}},
            {"photo", QJsonObject {{"filepath", path}}}};
        return GalleryItem {StatusListItem(Status::fromJson(json, StatusPhoto::Origin::LocalStore))};
    }

    // Opens the gallery on the second photo, in an active window.
    bool show()
    {
        // Removes files saved by an earlier test, so the save test's listing holds only its own
        // file.
        QDir(m_files.filePath("Downloads")).removeRecursively();
        MainRouter& router = m_window.route();
        QList<GalleryItem> items;
        for (const char* id : {"p1", "p2", "p3"})
            items.append(item(QString::fromLatin1(id), m_files.filePath(QString::fromLatin1(id) + ".jpg")));
        // The three items travel to the page as the route's extra value, next to a location that
        // names p2 as the first photo shown.
        const QVariant extra = QVariant::fromValue(items);
        const QString location = QStringLiteral("/home/gallery?statusId=p2");
        PageContext context = m_window.context(RouterFixture::account("~me", "tavlo_tester"));
        context.imageCache = &m_window.services().imageCache();
        m_window.follow(context);
        // On top of the home tab, for the page to close; the page the router
        // made is the one shown.
        router.push(location, extra);
        // Waits for the push to reach the router's location; if it never does, show returns false.
        if (!QTest::qWaitFor([&] { return router.location() == location; }))
            return false;
        // Shows in the window the page the router made for this location and extra value.
        return m_window.showPage(location, {}, extra);
    }

    GalleryPageController* controller() const
    {
        return m_window.page->property("controller").value<GalleryPageController*>();
    }

    QQuickItem* pages() const { return m_window.page->findChild<QQuickItem*>("galleryPages"); }

    QQuickItem* currentView() const
    {
        return qvariant_cast<QQuickItem*>(m_window.page->property("currentView"));
    }

    QTemporaryDir m_files;
    PageWindow m_window;
};

QTEST_MAIN(TestGalleryWindow)
#include "tst_gallery_window.moc"
