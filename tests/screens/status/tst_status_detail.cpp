/*
 * Checks how StatusDetailSections splits a loaded conversation around one status, and what
 * StatusDetailActions puts on the clipboard. Each conversation test answers the context request
 * with a page of statuses, builds a TimelineCubit over a context source for one status, hands it
 * to the sections and loads it. The sections then report the main status's index, the reply count,
 * the thread count, the captions and a nudge taken at most once. The account and the API server
 * are set up once, and requests are cleared before each test.
 */
#include "core/l10n/AppLocalizations.h"
#include "core/l10n/AppTexts.h"
#include "data/boxes/CubitStorage.h"
#include "data/events/EventStreamService.h"
#include "logic/timeline/TimelineCubit.h"
#include "screens/status/StatusDetailActions.h"
#include "screens/status/StatusDetailSections.h"

#include "tests/common/FakeApi.h"
#include "tests/screens/timeline/TimelineStatuses.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QJsonArray>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

using namespace tavlo;
using namespace tavlo::fake;
using namespace tavlo::timelinestatuses;

namespace {

// The context request's path, both for setting answers and for reading the requests made.
const QByteArray kContext = "/statuses/context_timeline.json";

} // namespace

// The split of a conversation around its status, loaded from the fake, and
// what the page's menu hands out.
class TestStatusDetail : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(m_api.start());
        m_account.uniqueId = "~me";
        m_account.profile.id = "me";
        m_account.credentials = Credentials {"test-access-token", "test-access-secret"};
    }

    // Clears so that requestsTo sees only this test's requests.
    void init() { m_api.service().clearRequests(); }

    void repliesAboveTheStatusAndItsThreadBelow_data()
    {
        QTest::addColumn<int>("newest");
        QTest::addColumn<int>("mainIndex");
        QTest::addColumn<int>("threadCount");
        QTest::addColumn<QString>("repliesCaption");
        QTest::addColumn<bool>("nudges");
        // The status is s10; the conversation runs from the newest id down to s8.
        QTest::newRow("no replies") << 10 << 0 << 2 << "" << false;
        // With newest 11 the page runs s11, s10, s9, s8: s11 is the one reply, so s10 sits at
        // index 1, and s9 and s8 make the thread of 2.
        QTest::newRow("one reply") << 11 << 1 << 2 << "1 reply" << true;
        // With newest 12, s12 and s11 are above, so s10 sits at index 2.
        QTest::newRow("two replies") << 12 << 2 << 2 << "2 replies" << true;
    }

    void repliesAboveTheStatusAndItsThreadBelow()
    {
        QFETCH(int, newest);
        QFETCH(int, mainIndex);
        QFETCH(int, threadCount);
        QFETCH(QString, repliesCaption);
        QFETCH(bool, nudges);
        m_api.service().setAnswer("GET", kContext, page(newest, 8));
        TimelineCubit timeline(m_account, m_api.repository(), m_events, nullptr, context("s10"));
        StatusDetailSections sections;
        sections.setTimeline(&timeline);
        sections.setCentredId("s10");
        // Before loading nothing is found, whatever id is set.
        QVERIFY(!sections.found());
        // Nothing is there yet: no nudge now, and none used up.
        QVERIFY(!sections.takeNudge());

        timeline.load(false);
        QTRY_VERIFY(sections.found());
        // The conversation was asked for by the centred status's id.
        QCOMPARE(m_api.service().requestsTo(kContext).first().queryParameter("id"), "s10");
        QCOMPARE(sections.mainIndex(), mainIndex);
        // Every status above the main one counts as a reply, so the count equals the index.
        QCOMPARE(sections.replyCount(), mainIndex);
        QCOMPARE(sections.threadCount(), threadCount);
        QCOMPARE(sections.mainItem().status().id, "s10");
        QCOMPARE(sections.threadCaption(), "2 in thread");
        // The no-replies row leaves the replies caption unchecked.
        if (!repliesCaption.isEmpty())
            QCOMPARE(sections.repliesCaption(), repliesCaption);
        // Once, and only with replies.
        QCOMPARE(sections.takeNudge(), nudges);
        // A second take gives no nudge in any row.
        QVERIFY(!sections.takeNudge());
    }

    void aStatusMissingFromItsConversationHasNoMainStatus()
    {
        // s12 down to s9 lacks s20, so all four statuses count as thread, with index -1 and no
        // replies.
        m_api.service().setAnswer("GET", kContext, page(12, 9));
        TimelineCubit timeline(m_account, m_api.repository(), m_events, nullptr, context("s20"));
        StatusDetailSections sections;
        sections.setTimeline(&timeline);
        sections.setCentredId("s20");
        timeline.load(false);
        QTRY_COMPARE(sections.threadCount(), 4);
        QVERIFY(!sections.found());
        QCOMPARE(sections.mainIndex(), -1);
        QCOMPARE(sections.replyCount(), 0);
        QCOMPARE(sections.threadCaption(), "4 in thread");
        QVERIFY(!sections.takeNudge());
    }

    // The captions follow the language chosen while the page shows.
    void theCaptionsFollowTheLanguage()
    {
        m_api.service().setAnswer("GET", kContext, page(12, 9));
        TimelineCubit timeline(m_account, m_api.repository(), m_events, nullptr, context("s20"));
        StatusDetailSections sections;
        sections.setTimeline(&timeline);
        timeline.load(false);
        QTRY_COMPARE(sections.threadCaption(), "4 in thread");
        // The spy is set up before the switch, so it sees exactly the one change.
        QSignalSpy captions(&sections, &StatusDetailSections::captionsChanged);
        AppLocalizations::global().setLanguage(AppLanguage::Japanese);
        // Restores English when the test ends, even after a failed check.
        auto english = qScopeGuard([] { AppLocalizations::global().setLanguage(AppLanguage::English); });
        QCOMPARE(captions.size(), 1);
        QCOMPARE(sections.threadCaption(), AppTexts::statusDetailInThread(4));
        QVERIFY(sections.threadCaption() != "4 in thread");
    }

    void copyLinkGivesTheStatusPageOverHttps_data()
    {
        QTest::addColumn<QString>("statusId");
        QTest::addColumn<QString>("link");
        QTest::newRow("plain id") << "Ff2kLp9WmQa"
                                  << "https://fanfou.com/statuses/Ff2kLp9WmQa";
        // The slash, question mark and hash are percent-encoded, so the id stays one path segment.
        QTest::newRow("id with a path and a query") << "a/b?c#d"
                                                    << "https://fanfou.com/statuses/a%2Fb%3Fc%23d";
    }

    void copyLinkGivesTheStatusPageOverHttps()
    {
        QFETCH(QString, statusId);
        QFETCH(QString, link);
        StatusDetailActions actions;
        // The link is built as https, this host, /statuses/ and the id.
        actions.setProperty("webHost", "fanfou.com");
        QJsonObject json = statusJson(1);
        json["id"] = statusId;
        // copyLink returns the message to show and puts the link on the clipboard.
        const QString said = actions.copyLink(StatusListItem(Status::fromJson(json)));
        QCOMPARE(said, AppTexts::statusDetailLinkCopied());
        QCOMPARE(QGuiApplication::clipboard()->text(), link);
    }

    void copyTextGivesTheTextWithoutMarkup()
    {
        StatusDetailActions actions;
        QJsonObject json = statusJson(1);
        json["text"]
            = "@<a href=\"https://fanfou.com/ann\" class=\"former\">Ann</a> fish &amp; chips &lt;b&gt;";
        QCOMPARE(
            actions.copyText(StatusListItem(Status::fromJson(json))), AppTexts::statusDetailTextCopied());
        // The link tag gives way to its text, and the entities are decoded.
        QCOMPARE(QGuiApplication::clipboard()->text(), "@Ann fish & chips <b>");
    }

private:
    static TimelineSource context(const QString& statusId)
    {
        // A context operation for the user "me" around the given status.
        return {.operation = TimelineSource::Operation::Context, .userId = "me", .statusId = statusId};
    }

    FakeApi m_api;
    UserAccount m_account;
    // Handed to every TimelineCubit these tests build.
    EventStreamService m_events;
};

QTEST_MAIN(TestStatusDetail)
#include "tst_status_detail.moc"
