#include "core/l10n/AppTexts.h"
#include "screens/gallery/GalleryItem.h"
#include "screens/gallery/GalleryPageController.h"
#include "shell/router/ApplicationPages.h"
#include "shell/router/PageSubtreeKeys.h"
#include "shell/startup/QmlEngineSetup.h"

#include "tests/common/DownloadsFolder.h"
#include "tests/common/JpegBytes.h"
#include "tests/common/PageInWindow.h"
#include "tests/common/PrivateServices.h"
#include "tests/shell/router/RouterFixture.h"

#include <QDir>
#include <QJsonObject>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>

#include <optional>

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
        QVERIFY(m_plainPage.open());
        m_plainPage.write("import QtQuick\nItem {}\n");
        m_plainPage.close();
        m_private.emplace();
        // After the services, which point the configuration at their own folder.
        QVERIFY(test::useDownloadsIn(m_files.path()));
        m_engine.emplace();
        setUpQmlEngine(*m_engine, *m_private->services);
        for (const char* id : {"p1", "p2", "p3"}) {
            QFile photo(m_files.filePath(QString::fromLatin1(id) + ".jpg"));
            QVERIFY(photo.open(QIODevice::WriteOnly));
            photo.write(test::jpegBytes(400, 300));
        }
    }

    void cleanup()
    {
        m_pages.reset();
        m_view.reset();
        m_fixture.reset();
    }

    void arrowsStepThroughThePhotosAndEscapeCloses()
    {
        QVERIFY(show());
        GalleryPageController* gallery = controller();
        QCOMPARE(gallery->title(), QStringLiteral("(2/3)"));
        QTest::keyClick(&*m_view, Qt::Key_Right);
        QCOMPARE(gallery->currentIndex(), 2);
        QCOMPARE(gallery->title(), QStringLiteral("(3/3)"));
        // The last photo is the last.
        QTest::keyClick(&*m_view, Qt::Key_Right);
        QCOMPARE(gallery->currentIndex(), 2);
        QTest::keyClick(&*m_view, Qt::Key_Left);
        QTest::keyClick(&*m_view, Qt::Key_Left);
        QCOMPARE(gallery->currentIndex(), 0);
        QTRY_COMPARE(pages()->property("currentIndex").toInt(), 0);

        QTest::keyClick(&*m_view, Qt::Key_Escape);
        QTRY_COMPARE((*m_fixture->router).location(), QStringLiteral("/home"));
    }

    void doubleClickZoomsInAndBackOut()
    {
        QVERIFY(show());
        QQuickItem* view = currentView();
        QVERIFY(view);
        QTRY_VERIFY(controller()->canSave());
        const QPoint middle = view->mapToScene(QPointF(view->width() / 2, view->height() / 2)).toPoint();
        QTest::mouseDClick(&*m_view, Qt::LeftButton, {}, middle);
        QTRY_VERIFY(view->property("zoom").toDouble() > 2);
        QVERIFY(view->property("zoomed").toBool());
        QTest::mouseDClick(&*m_view, Qt::LeftButton, {}, middle);
        QTRY_COMPARE(view->property("zoom").toDouble(), 1.0);
        // The keys zoom too.
        QTest::keyClick(&*m_view, Qt::Key_Plus);
        QTRY_VERIFY(view->property("zoom").toDouble() > 1);
        QTest::keyClick(&*m_view, Qt::Key_0);
        QTRY_COMPARE(view->property("zoom").toDouble(), 1.0);
    }

    void theSaveButtonPutsThePhotoIntoDownloads()
    {
        QVERIFY(show());
        QQuickItem* save = m_page->findChild<QQuickItem*>("gallerySave");
        QVERIFY(save);
        QTRY_VERIFY(save->isEnabled());
        QSignalSpy notices(controller(), &GalleryPageController::snackBarShown);
        QTest::mouseClick(&*m_view, Qt::LeftButton, {},
            save->mapToScene(QPointF(save->width() / 2, save->height() / 2)).toPoint());
        QTRY_COMPARE(notices.count(), 1);
        QCOMPARE(notices.at(0).at(0).toString(), AppTexts::commonSavedToDownloads());
        QCOMPARE(QDir(m_files.filePath("Downloads")).entryList(QDir::Files), QStringList {"p2.jpg"});
    }

private:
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
        QDir(m_files.filePath("Downloads")).removeRecursively();
        m_fixture.emplace(true, QUrl::fromLocalFile(m_plainPage.fileName()));
        registerApplicationPages(m_fixture->catalog);
        MainRouter& router = m_fixture->build();
        QList<GalleryItem> items;
        for (const char* id : {"p1", "p2", "p3"})
            items.append(item(QString::fromLatin1(id), m_files.filePath(QString::fromLatin1(id) + ".jpg")));
        const QVariant extra = QVariant::fromValue(items);
        const QString location = QStringLiteral("/home/gallery?statusId=p2");
        const auto chain = router.resolve(location, extra);
        if (!chain)
            return false;
        PageContext context;
        context.account = RouterFixture::account("~me", "tavlo_tester");
        context.events = &m_fixture->events;
        context.imageCache = &m_private->services->imageCache();
        m_pages
            = std::make_unique<PageSubtreeKeys>(*m_engine, m_fixture->catalog, [context] { return context; });
        m_pages->follow(router);
        // On top of the home tab, for the page to close; the page the router
        // made is the one shown.
        router.push(location, extra);
        if (!QTest::qWaitFor([&] { return router.location() == location; }))
            return false;
        RouteMatch match = chain->last();
        match.request = match.route->page(match);
        CachedPage* built = m_pages->of(match);
        if (!built || !built->item)
            return false;
        m_page = built->item;
        return showPageInWindow(m_view, m_page, {800, 600});
    }

    GalleryPageController* controller() const
    {
        return m_page->property("controller").value<GalleryPageController*>();
    }

    QQuickItem* pages() const { return m_page->findChild<QQuickItem*>("galleryPages"); }

    QQuickItem* currentView() const { return qvariant_cast<QQuickItem*>(m_page->property("currentView")); }

    QTemporaryDir m_files;
    QTemporaryFile m_plainPage {QDir::tempPath() + "/PlainPageXXXXXX.qml"};
    std::optional<PrivateServices> m_private;
    std::optional<QQmlEngine> m_engine;
    std::optional<RouterFixture> m_fixture;
    std::unique_ptr<PageSubtreeKeys> m_pages;
    std::optional<QQuickView> m_view;
    QPointer<QQuickItem> m_page;
};

QTEST_MAIN(TestGalleryWindow)
#include "tst_gallery_window.moc"
