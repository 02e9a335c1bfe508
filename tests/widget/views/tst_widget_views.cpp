/*
 * Renders each widget family from fixture feeds and checks the result three ways: pixels against
 * reference images, a text dump of what was laid out, and clicks on a live view. Fixtures and
 * references come from the folder named by TAVLO_WIDGET_VIEW_DATA, and thumbnails come from its
 * fixture/thumbs folder through one shared cache. The test also runs the widget executable to
 * check its command-line dump and its error exits. main switches to software rendering and
 * initTestCase pins the fonts before any view is drawn, so the output stays comparable with the
 * references.
 */
#include "BackdropImage.h"
#include "BrowseWidgetContent.h"
#include "QmlWidgetViewFactory.h"
#include "ViewRendering.h"
#include "WidgetFonts.h"

#include "common/AppLanguage.h"

#include <QDir>
#include <QFile>
#include <QNetworkAccessManager>
#include <QProcess>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

#include <cstdlib>

using namespace tavlo;

namespace {

QString dataPath(const QString& name)
{
    // An unset variable gives an empty path, which QDir treats as the current directory. The
    // fixture lookups then miss, and the checks fail.
    return QDir(qEnvironmentVariable("TAVLO_WIDGET_VIEW_DATA")).filePath(name);
}

// Builds the entry a view draws: a fixed current time, the feed from folder/feed.json, and only as
// many statuses as the family shows. A missing file gives an empty entry and unreadable JSON gives
// an empty feed, so a caller's checks fail rather than crash.
BrowseEntry fixtureEntry(const QString& folder, WidgetFamily family)
{
    QFile file(dataPath(folder + QStringLiteral("/feed.json")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const BrowseFeed feed = BrowseFeed::fromJson(file.readAll()).value_or(BrowseFeed {});
    return {QDateTime::fromString(QStringLiteral("2026-12-15T03:00:00Z"), Qt::ISODate), feed,
        feed.statuses.mid(0, statusCount(family))};
}

// The share of pixels whose colour differs by more than a little, so a
// moved glyph edge passes and a changed layout does not.
double differingShare(const QImage& a, const QImage& b)
{
    // Both images are brought to one 32-bit format, so pixel() returns comparable ARGB values
    // whatever formats they started in.
    const QImage left = a.convertToFormat(QImage::Format_ARGB32);
    const QImage right = b.convertToFormat(QImage::Format_ARGB32);
    qint64 differing = 0;
    for (int y = 0; y < left.height(); ++y) {
        for (int x = 0; x < left.width(); ++x) {
            const QRgb p = left.pixel(x, y);
            const QRgb q = right.pixel(x, y);
            const int most = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
            // A pixel counts only when its most-changed channel moves by more than 64. Red 200
            // against 150 passes, while 200 against 120 counts.
            if (most > 64)
                ++differing;
        }
    }
    // The share is taken over the left image's area: 100 differing pixels in a 100 × 100 image
    // give 0.01, the most the reference test accepts.
    return double(differing) / double(left.width() * left.height());
}

} // namespace

class TestWidgetViews : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_english.load(translationResource(AppLanguage::English)));
        QCoreApplication::installTranslator(&m_english);
        // Called once before any view is drawn, so every pixel and dump check below renders with
        // the fonts it selects.
        pinWidgetFonts(AppLanguage::SimplifiedChinese);
    }

    void backdropDarkensFromTopToBottom()
    {
        QImage white(40, 100, QImage::Format_RGB32);
        white.fill(Qt::white);
        const std::optional<QImage> backdrop = darkenedBackdrop(white);
        QVERIFY(backdrop);
        QCOMPARE(backdrop->size(), white.size());
        // White under 68 % black at the top edge and 32 % at the bottom.
        QVERIFY(std::abs(qRed(backdrop->pixel(20, 0)) - 82) <= 2);
        QVERIFY(std::abs(qRed(backdrop->pixel(20, 99)) - 173) <= 2);
        // A null image has nothing to darken and gives no backdrop.
        QVERIFY(!darkenedBackdrop(QImage()));
    }

    void onlyTheSmallFamilyHasABackdrop()
    {
        // The first status, s1, carries a photo; the medium dump shows a thumbnail for it. The
        // small backdrop is drawn from that photo.
        const BrowseEntry entry = fixtureEntry(QStringLiteral("fixture"), WidgetFamily::Medium);
        QVERIFY(backdropImage(WidgetFamily::Small, entry, m_thumbnails, {340, 340}));
        QVERIFY(!backdropImage(WidgetFamily::Medium, entry, m_thumbnails, {340, 340}));
        BrowseEntry withoutPhoto = entry;
        // With s1 dropped, the statuses left carry no photo, so even the small family gets no
        // backdrop.
        withoutPhoto.statuses.removeFirst();
        QVERIFY(!backdropImage(WidgetFamily::Small, withoutPhoto, m_thumbnails, {340, 340}));
    }

    void eachFamilyDrawsAsItsReference_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("familyValue");
        QTest::newRow("small") << "small" << int(WidgetFamily::Small);
        QTest::newRow("medium") << "medium" << int(WidgetFamily::Medium);
        QTest::newRow("large") << "large" << int(WidgetFamily::Large);
        QTest::newRow("extra large") << "extra-large" << int(WidgetFamily::ExtraLarge);
        QTest::newRow("extra large portrait")
            << "extra-large-portrait" << int(WidgetFamily::ExtraLargePortrait);
    }

    void eachFamilyDrawsAsItsReference()
    {
        // The family string names the reference image and the image saved on failure. The number
        // selects the family to render.
        QFETCH(QString, family);
        QFETCH(int, familyValue);
        const auto kind = WidgetFamily(familyValue);
        const std::optional<RenderedView> rendered
            = renderView(m_engine, kind, fixtureEntry(QStringLiteral("fixture"), kind), m_thumbnails, false);
        QVERIFY(rendered);
        // Each family renders at its own fixed size, and the reference must share that size for
        // the pixel comparison.
        QCOMPARE(rendered->image.size(), widgetFamilySize(kind));
        const QImage reference(dataPath(QStringLiteral("reference/%1.png").arg(family)));
        QVERIFY2(!reference.isNull(), qPrintable(family));
        const double share = differingShare(rendered->image, reference);
        // On failure the rendering is saved to the temporary folder under the family's name, so it
        // can be compared with the reference by eye.
        if (share > 0.01)
            rendered->image.save(
                QDir::temp().filePath(QStringLiteral("tst_widget_views-%1.png").arg(family)));
        QVERIFY2(share <= 0.01, qPrintable(QStringLiteral("%1 % of the pixels differ").arg(share * 100)));
    }

    void whatEachFamilyShows_data()
    {
        QTest::addColumn<int>("family");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QStringList>("lines");
        // Each expected line is a tab-separated row of the view's text dump and only has to appear
        // somewhere in it. Order and other rows are not checked. Cell rows begin with the column
        // (- outside the extra large family) and the status id.
        QTest::newRow("small: the photo behind the text, no symbol")
            << int(WidgetFamily::Small) << "fixture"
            << QStringList {"backdrop\tyes", "arrangement\tstatuses 1\tlines 5\trows 0",
                   "cell\t-\ts1\t晚风\tJust "
                   "now\t-"
                   "\t\t今天在西湖边走了一圈，湖面上起了薄雾，远处的保俶塔若隐若现。傍晚的光线特别柔和，拍了"
                   "几张照片分享给大家。",
                   "url\tfluttertavlo://x-callback-url/widget/"
                   "open?accountId=~acc1&kind=browse&value=&statusId=s1"};
        // In the small family the cell has no link of its own and the whole view opens s1. In
        // medium, each cell carries its status link and the view's own link has none.
        QTest::newRow("medium: the widget's link carries no status")
            << int(WidgetFamily::Medium) << "fixture"
            << QStringList {
                   "url\tfluttertavlo://x-callback-url/widget/open?accountId=~acc1&kind=browse&value=",
                   "arrangement\tstatuses 2\tlines 2\trows 0",
                   "cell\t-\ts1\t晚风\t\tthumbnail\tfluttertavlo://x-callback-url/widget/"
                   "open?accountId=~acc1&kind=browse&value=&statusId=s1\t"
                   "今天在西湖边走了一圈，湖面上起了薄雾，远处的保俶塔若隐若现。傍晚的光线特别柔和，拍了几张"
                   "照片分享给大家。",
                   "cell\t-\ts2\tMira Okafor\t7 minutes "
                   "ago\t-\tfluttertavlo://x-callback-url/widget/"
                   "open?accountId=~acc1&kind=browse&value=&statusId=s2\t"
                   "Rewrote the build scripts so the whole project compiles from a clean checkout in under "
                   "four minutes. "
                   "Next up: the flaky network tests that only fail on Tuesdays & when it rains | honestly."};
        QTest::newRow("large: as many cells as fit")
            << int(WidgetFamily::Large) << "fixture"
            << QStringList {"arrangement\tstatuses 5\tlines 2\trows 0", "cell\t-\ts5\t"};
        // A status with an empty name shows its user id instead. One older than a week shows its
        // date rather than an age.
        QTest::newRow("portrait: the user id for an empty name, the date after a week")
            << int(WidgetFamily::ExtraLargePortrait) << "fixture"
            << QStringList {"arrangement\tstatuses 10\tlines 2\trows 0",
                   "cell\t-\ts4\tuser_4417\t5 hours ago\t-\t", "cell\t-\ts8\tOld Timer\t2026/12/07\t-\t",
                   "cell\t-\ts7\tA very long display name that keeps going past the edge of the cell\t7 days "
                   "ago\t-\t"};
        QTest::newRow("extra large: ten statuses in two columns")
            << int(WidgetFamily::ExtraLarge) << "fixture"
            << QStringList {"arrangement\tstatuses 10\tlines 2\trows 5", "cell\tleft\ts5\t",
                   "cell\tright\ts6\t", "cell\tright\ts10\tPhoto missing\t45 minutes ago\tsymbol\t"};
        // The empty fixture is a search feed with nothing to show. Its query stands as the title
        // unencoded, and as the URL value encoded whole.
        QTest::newRow("empty: the query as title and the empty text")
            << int(WidgetFamily::Medium) << "empty"
            << QStringList {"title\t咖啡 & tea", "symbol\tmagnifyingglass", "empty\tNothing here yet",
                   "url\tfluttertavlo://x-callback-url/widget/"
                   "open?accountId=~acc1&kind=search&value=%E5%92%96%E5%95%A1%20%26%20tea"};
    }

    void whatEachFamilyShows()
    {
        QFETCH(int, family);
        QFETCH(QString, folder);
        QFETCH(QStringList, lines);
        const auto kind = WidgetFamily(family);
        const std::optional<RenderedView> rendered
            = renderView(m_engine, kind, fixtureEntry(folder, kind), m_thumbnails, false);
        QVERIFY(rendered);
        // On failure the whole dump is printed, to show which row differed.
        for (const QString& line : lines)
            QVERIFY2(rendered->dump.contains(line), qPrintable(rendered->dump));
    }

    void aTapOpensTheStatusOrTheSource()
    {
        QmlWidgetViewFactory factory(m_engine, m_thumbnails);
        QQuickWindow window;
        const BrowseEntry entry = fixtureEntry(QStringLiteral("fixture"), WidgetFamily::Medium);
        // The view hangs under the window's content item. Because it is declared after the window,
        // the unique_ptr deletes it before the window goes.
        std::unique_ptr<QQuickItem> view(factory.create(window.contentItem(), WidgetFamily::Medium, entry));
        QVERIFY(view);
        window.resize(view->size().toSize());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        BrowseWidgetContent* content = QmlWidgetViewFactory::contentOf(view.get());
        // QTRY waits until the content reports itself arranged, so the clicks below land on
        // laid-out cells.
        QTRY_VERIFY(content->arranged());
        QSignalSpy opened(view.get(), SIGNAL(opened(QUrl)));
        // The first cell, just below the header.
        QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(60, 50));
        // The bottom margin, outside every cell.
        QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(180, 166));
        // Each click emits one opened signal. The cell's signal carries its status id, and the
        // margin's carries the feed's own link.
        QCOMPARE(opened.size(), 2);
        QVERIFY(opened[0][0].toUrl().toEncoded().endsWith("&statusId=s1"));
        QVERIFY(!opened[1][0].toUrl().toEncoded().contains("statusId"));

        // A newer entry replaces the texts in the same view.
        BrowseEntry newer = entry;
        newer.feed.title = QStringLiteral("Newer");
        // The view is updated in place, and the title is read back through the same content object
        // fetched before the update.
        factory.update(view.get(), newer);
        QCOMPARE(content->title(), QStringLiteral("Newer"));
    }

    void theProgramDescribesAView_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("printed");
        const QString fixture = dataPath(QStringLiteral("fixture"));
        // The Japanese translation applies here, so the age of s1 reads in Japanese in the dump.
        QTest::newRow("dump") << QStringList {"--dump-view", "small", "--fixture", fixture, "--at",
            "2026-12-15T03:00:00Z", "--language", "ja"}
                              << 0 << "cell\t-\ts1\t晚风\tたった今\t";
        // Bad arguments exit with 2, and a fixture without feed.json exits with 1. The reference
        // folder serves as such a fixture.
        QTest::newRow("unknown family")
            << QStringList {"--render", "huge", "--out", "/tmp/never.png"} << 2 << "unknown family \"huge\"";
        QTest::newRow("not a PNG") << QStringList {"--render", "small", "--out", "picture.jpg"} << 2
                                   << "--render needs --out FILE.png";
        QTest::newRow("no feed in the fixture")
            << QStringList {"--dump-view", "small", "--fixture", dataPath(QStringLiteral("reference"))} << 1
            << "no readable feed.json";
    }

    void theProgramDescribesAView()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, printed);
        QProcess program;
        // TAVLO_WIDGET_EXECUTABLE is a macro holding the program's path, and the program gets up
        // to a minute to finish.
        program.start(QStringLiteral(TAVLO_WIDGET_EXECUTABLE), arguments);
        QVERIFY(program.waitForFinished(60000));
        QCOMPARE(program.exitCode(), exitCode);
        const QString output
            = QString::fromUtf8(program.readAllStandardOutput() + program.readAllStandardError());
        QVERIFY2(output.contains(printed), qPrintable(output));
    }

private:
    QTranslator m_english;
    QNetworkAccessManager m_network;
    // m_network is declared first, so it exists when the cache is built from it. The cache reads
    // the fixture's thumbs folder.
    ThumbnailCache m_thumbnails {m_network, dataPath(QStringLiteral("fixture/thumbs")), false};
    // One engine serves every render in the test.
    QQmlEngine m_engine;
};

int main(int argc, char* argv[])
{
    // Runs before the QGuiApplication is built, so the rendering choice is in place before any
    // window or engine exists.
    useSoftwareRendering();
    QGuiApplication app(argc, argv);
    TestWidgetViews test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_widget_views.moc"
