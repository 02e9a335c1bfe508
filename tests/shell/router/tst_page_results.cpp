/*
 * Checks that a page pushed with pushForResult answers its pusher's callback exactly once, with a
 * value only when the page leaves through popWithResult with an ExportedGif. Each test builds a
 * MainRouter from a RouterFixture, pushes the trimmer location and ends that page in some way. An
 * Answers record, filled through recordInto, shows how often the callback ran and what it last
 * received. The tests also cover the cases where no answer or an immediate empty answer is
 * expected: a refused push, an unmatched location, a key that is not on top, and a pusher object
 * that was destroyed.
 */
#include "RouterFixture.h"

#include "core/util/ExportedGif.h"
#include "shell/router/TrimmerRoute.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace tavlo;

namespace {

// What one pusher was answered.
struct Answers {
    // Counting every call, rather than only keeping the last value, lets a second answer show up
    // as 2.
    int count = 0;
    // An empty optional here means the callback ran but the page ended without a GIF.
    std::optional<ExportedGif> last;
};

// The lambda captures answers by reference, so the Answers object must still exist whenever the
// router calls it.
std::function<void(std::optional<ExportedGif>)> recordInto(Answers& answers)
{
    return [&answers](std::optional<ExportedGif> gif) {
        ++answers.count;
        answers.last = std::move(gif);
    };
}

} // namespace

// A page pushed for its result hands it back to its pusher once: the GIF
// maker's GIF to the compose card.
class TestPageResults : public QObject {
    Q_OBJECT
private slots:
    // The path holds a space, '&', '#' and '%', which all have meaning inside a location. The test
    // checks that trimmerLocation followed by resolve gives back the same videoPath unchanged, and
    // that the trimmer route is presented full screen.
    void theTrimmerLocationCarriesAnyPath()
    {
        RouterFixture fixture;
        MainRouter& router = fixture.build();
        const QString path = "/tmp/my clips/a&b #1%.mp4";
        const auto chain = router.resolve(trimmerLocation(path));
        QVERIFY(chain);
        const RouteMatch& leaf = chain->last();
        QCOMPARE(std::get<TrimmerPageRequest>(leaf.route->page(leaf)).videoPath, path);
        QCOMPARE(leaf.route->attributes.presentation, Presentation::FullScreen);
    }

    // The how column picks the way the trimmer page ends. The answered column says whether the
    // callback should then receive a value or an empty optional.
    void ends_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("answered");
        QTest::newRow("with its result") << "result" << true;
        QTest::newRow("popped without one") << "pop" << false;
        QTest::newRow("with a result of another type") << "wrongType" << false;
    }

    void ends()
    {
        QFETCH(QString, how);
        QFETCH(bool, answered);
        RouterFixture fixture;
        MainRouter& router = fixture.build();
        // Pushing the compose card first gives the trimmer a page to return to, so the check on
        // /compose/new shows that ending the trimmer lands back on its pusher.
        router.push("/compose/new");
        // The pusher is a live QObject in this test. aPusherThatIsGoneHearsNothing shows what
        // happens once it is destroyed.
        QObject pusher;
        Answers answers;
        router.pushForResult<ExportedGif>(trimmerLocation("/v.mp4"), {}, &pusher, recordInto(answers));
        QVERIFY(router.location().startsWith("/trimmer"));
        // The top entry's pageKey names the trimmer page, and popWithResult needs that key to
        // leave with a result.
        const QString key = router.configuration().top()->pageKey;
        // Nothing is answered while the pushed page is still open.
        QCOMPARE(answers.count, 0);

        // In the wrongType branch a QString is sent where an ExportedGif is expected. The page
        // still leaves, but the callback gets an empty optional.
        if (how == "result")
            QVERIFY(router.popWithResult(key, QVariant::fromValue(ExportedGif {"/out.gif"})));
        else if (how == "pop")
            QVERIFY(router.pop());
        else
            QVERIFY(router.popWithResult(key, QVariant::fromValue(QStringLiteral("/out.gif"))));
        // In all three rows the trimmer is gone and the compose card is on top again.
        QCOMPARE(router.location(), "/compose/new");
        QCOMPARE(answers.count, 1);
        QCOMPARE(answers.last.has_value(), answered);
        if (answered)
            QCOMPARE(answers.last->path, "/out.gif");
        // Once only.
        router.push("/home");
        // After a later push the count stays at 1, so the callback is not kept for a second
        // answer.
        QCOMPARE(answers.count, 1);
    }

    // The trimmer is covered by the compose card before it tries to leave. popWithResult with its
    // key then returns false and the callback is never run; no pusher object is given here.
    void aPageNotOnTopCannotLeaveWithAResult()
    {
        RouterFixture fixture;
        MainRouter& router = fixture.build();
        Answers answers;
        router.pushForResult<ExportedGif>(trimmerLocation("/v.mp4"), {}, nullptr, recordInto(answers));
        const QString key = router.configuration().top()->pageKey;
        router.push("/compose/new");
        QVERIFY(!router.popWithResult(key, QVariant::fromValue(ExportedGif {"/out.gif"})));
        QCOMPARE(answers.count, 0);
    }

    // The GIF maker is not built yet: the push is refused and the pusher
    // hears nothing came back, at once.
    void aRefusedPushAnswersNothing()
    {
        RouterFixture fixture;
        // Replacing the catalog with an empty one and registering only TimelinePageRequest leaves
        // the trimmer route with no page to build.
        fixture.catalog = PageCatalog();
        RouterFixture::registerPlainPage<TimelinePageRequest>(fixture.catalog, QUrl("qrc:/none.qml"));
        MainRouter& router = fixture.build();
        // Without a page cache only unregistered pages are refused.
        QSignalSpy failed(&router, &MainRouter::pageFailed);
        Answers answers;
        router.pushForResult<ExportedGif>(trimmerLocation("/v.mp4"), {}, nullptr, recordInto(answers));
        // The refused push emits pageFailed once, stays at /home and calls the callback right away
        // with an empty optional.
        QCOMPARE(failed.size(), 1);
        QCOMPARE(router.location(), "/home");
        QCOMPARE(answers.count, 1);
        QVERIFY(!answers.last);

        // Nor does a location that matches nothing keep anyone waiting.
        router.pushForResult<ExportedGif>("/nowhere", {}, nullptr, recordInto(answers));
        // A location matching no route also answers empty at once, so the count goes from 1 to 2.
        QCOMPARE(answers.count, 2);
    }

    // The pusher is destroyed before the trimmer leaves. popWithResult still succeeds, but the
    // callback is not run.
    void aPusherThatIsGoneHearsNothing()
    {
        RouterFixture fixture;
        MainRouter& router = fixture.build();
        Answers answers;
        auto pusher = std::make_unique<QObject>();
        router.pushForResult<ExportedGif>(trimmerLocation("/v.mp4"), {}, pusher.get(), recordInto(answers));
        const QString key = router.configuration().top()->pageKey;
        pusher.reset();
        QVERIFY(router.popWithResult(key, QVariant::fromValue(ExportedGif {"/out.gif"})));
        QCOMPARE(answers.count, 0);
    }
};

// This test uses QTEST_MAIN, while the other router tests use QTEST_GUILESS_MAIN.
QTEST_MAIN(TestPageResults)
#include "tst_page_results.moc"
