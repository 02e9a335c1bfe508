#include "logic/favorite/FavoriteCubit.h"
#include "logic/timeline/TimelineCubit.h"

#include "tests/common/FakeApi.h"
#include "tests/screens/PageWindow.h"
#include "tests/screens/timeline/TimelineStatuses.h"

#include <QDir>
#include <QImageReader>
#include <QQuickItem>
#include <QQuickView>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

#include <functional>

using namespace tavlo;
using namespace tavlo::fake;
using namespace tavlo::timelinestatuses;

namespace {

const QByteArray kContext = "/statuses/context_timeline.json";

// An item by name among the items drawn under root (list rows are no
// QObject children of their list).
QQuickItem* drawnItem(QQuickItem* root, const QString& name)
{
    if (root->objectName() == name)
        return root;
    for (QQuickItem* child : root->childItems()) {
        if (QQuickItem* found = drawnItem(child, name))
            return found;
    }
    return nullptr;
}

// The centre of an item, in its window.
QPoint centreOf(QQuickItem* item)
{
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}

} // namespace

// The status detail page in a window of 500 by 720, made by the router from a
// status location and driven by real mouse events.
class TestStatusDetailPage : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(m_api.start());
        QVERIFY(m_window.setUp());
        // Downloads is wherever the user's XDG directories say.
        QFile dirs(m_window.privateServices->home.filePath("user-dirs.dirs"));
        QVERIFY(dirs.open(QIODevice::WriteOnly));
        dirs.write(
            "XDG_DOWNLOAD_DIR=\"" + m_window.privateServices->home.filePath("Downloads").toUtf8() + "\"\n");
        dirs.close();
        QCOMPARE(QStandardPaths::writableLocation(QStandardPaths::DownloadLocation),
            m_window.privateServices->home.filePath("Downloads"));
    }

    // Opening the page and its conversation arriving leave nothing in the log.
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("DelegateModel"))); }

    void cleanup()
    {
        m_window.reset();
        m_api.service().clearRequests();
    }

    // s10 with the given number of replies above it and s9, s8 below.
    void theListOpensOnTheStatusAndPeeksAtItsReplies_data()
    {
        QTest::addColumn<int>("replies");
        QTest::newRow("no replies") << 0;
        QTest::newRow("one reply") << 1;
        QTest::newRow("two replies") << 2;
    }

    void theListOpensOnTheStatusAndPeeksAtItsReplies()
    {
        QFETCH(int, replies);
        m_api.service().setAnswer("GET", kContext, page(10 + replies, 8));
        QVERIFY(show("/fanfou.com/statuses/s10"));
        QQuickItem* list = tab("postTab")->findChild<QQuickItem*>("statusList");
        QTRY_COMPARE(list->property("count").toInt(), 3 + replies);
        QQuickItem* card = nullptr;
        QTRY_VERIFY((card = drawnItem(m_window.page, "mainCard")));
        QTRY_VERIFY(card->isVisible());

        // The main card starts the view, or lies 34 below its top while the
        // replies' seam peeks in above it.
        const double expected = replies > 0 ? 34 : 0;
        QTRY_COMPARE_WITH_TIMEOUT(card->mapToItem(list, QPointF(0, 0)).y() - 6, expected, 2000);
        // The author's name and time stand on two lines above the text.
        QQuickItem* author = nullptr;
        std::function<void(QQuickItem*)> find = [&](QQuickItem* item) {
            if (QByteArray(item->metaObject()->className()).startsWith("StatusListTileUserInfo")
                && item->isVisible())
                author = item;
            for (QQuickItem* child : item->childItems())
                find(child);
        };
        find(card);
        QVERIFY(author);
        QVERIFY2(author->height() > 30, qPrintable(QString::number(author->height())));
        const QStringList seams = visibleSeams();
        QVERIFY2(seams.contains("2 in thread"), qPrintable(seams.join(", ")));
        QCOMPARE(seams.contains(replies == 1 ? "1 reply" : "2 replies"), replies > 0);
        QCOMPARE(seams.size(), replies > 0 ? 2 : 1);
    }

    void aRepostShowsTheOriginalInItsOwnTab()
    {
        m_api.service().setAnswer("GET", kContext, page(12, 8));
        QVERIFY(show("/fanfou.com/statuses/s12?repostStatusId=s9"));
        // Both conversations, each asked for once.
        QTRY_COMPARE(m_api.service().requestsTo(kContext).size(), 2);
        QStringList asked;
        for (const FakeRequest& request : m_api.service().requestsTo(kContext))
            asked << request.queryParameter("id");
        asked.sort();
        QCOMPARE(asked, (QStringList {"s12", "s9"}));

        auto* tabs = m_window.page->findChild<QQuickItem*>("detailTabs");
        QVERIFY(tabs && tabs->isVisible());
        QCOMPARE(m_window.page->property("currentTab").toInt(), 0);
        auto* original = m_window.page->findChild<QQuickItem*>("originalTabButton");
        QTest::mouseClick(&*m_window.view, Qt::LeftButton, {}, centreOf(original));
        QTRY_COMPARE(m_window.page->property("currentTab").toInt(), 1);
        QVERIFY(tab("originalTab")->isVisible());
        QVERIFY(!tab("postTab")->isVisible());
        // The keyboard goes back.
        auto* post = m_window.page->findChild<QQuickItem*>("postTabButton");
        post->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(&*m_window.view, Qt::Key_Space);
        QTRY_COMPARE(m_window.page->property("currentTab").toInt(), 0);
    }

    void aStatusWithoutARepostHasNoTabs()
    {
        m_api.service().setAnswer("GET", kContext, page(10, 8));
        QVERIFY(show("/fanfou.com/statuses/s10"));
        QVERIFY(!m_window.page->findChild<QQuickItem*>("detailTabs")->isVisible());
        QTRY_COMPARE(m_api.service().requestsTo(kContext).size(), 1);
    }

    void saveScreenshotWritesTheCardAsPng()
    {
        QDir(m_window.privateServices->home.filePath("Downloads")).removeRecursively();
        m_api.service().setAnswer("GET", kContext, page(10, 8));
        QVERIFY(show("/fanfou.com/statuses/s10"));
        QQuickItem* more = nullptr;
        QTRY_VERIFY((more = drawnItem(m_window.page, "moreButton")) && more->isVisible());
        QQuickItem* card = drawnItem(m_window.page, "mainCard");
        QTRY_VERIFY(card->height() > 0);
        QTest::mouseClick(&*m_window.view, Qt::LeftButton, {}, centreOf(more));
        QQuickItem* save = nullptr;
        QTRY_VERIFY((save = menuItem("saveScreenshot")) && save->isVisible() && save->width() > 0);
        QTRY_VERIFY(save->property("opacity").toDouble() == 1.0);
        QTest::mouseClick(&*m_window.view, Qt::LeftButton, {}, centreOf(save));

        const QString file = m_window.privateServices->home.filePath("Downloads/s10.png");
        // The file is there as soon as it is claimed; its bytes follow.
        QTRY_COMPARE(QImageReader(file).format(), QByteArray("png"));
        QImageReader reader(file);
        const QSize size = reader.size();
        const qreal ratio = m_window.view->effectiveDevicePixelRatio();
        QCOMPARE(size, QSize(qCeil(card->width() * ratio), qCeil(card->height() * ratio)));
        QCOMPARE(QDir(m_window.privateServices->home.filePath("Downloads")).entryList(QDir::Files),
            QStringList {"s10.png"});
    }

private:
    // Shows the page a status location leads to.
    bool show(const QString& location)
    {
        m_window.route([](RouterFixture& fixture) { fixture.webBase = QUrl("https://fanfou.com"); });
        PageContext context = m_window.context();
        context.favorites = &favorites();
        return m_window.show(location, context, [this] { return m_api.repository(); });
    }

    FavoriteCubit& favorites()
    {
        if (!m_favorites)
            m_favorites.emplace(m_api.repository(), nullptr);
        return *m_favorites;
    }

    QQuickItem* tab(const char* name) const { return m_window.page->findChild<QQuickItem*>(name); }

    // Menus live in the window's overlay, not under the page.
    QQuickItem* menuItem(const char* name) const { return drawnItem(m_window.view->contentItem(), name); }

    QStringList visibleSeams() const
    {
        QStringList captions;
        QList<QQuickItem*> items {m_window.page};
        for (qsizetype at = 0; at < items.size(); ++at)
            items += items.at(at)->childItems();
        for (QQuickItem* item : items) {
            if (QByteArray(item->metaObject()->className()).startsWith("StatusDetailSeam")
                && item->isVisible() && item->height() > 0)
                captions << item->property("caption").toString();
        }
        return captions;
    }

    FakeApi m_api;
    PageWindow m_window;
    std::optional<FavoriteCubit> m_favorites;
};

QTEST_MAIN(TestStatusDetailPage)
#include "tst_status_detail_page.moc"
