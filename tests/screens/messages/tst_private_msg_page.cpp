/*
 * Tests PrivateMsgPageController without a window, over a MessageCubit and the fake API: the
 * thread rows it exposes, when it fetches account notifications, and whether a failed refresh
 * raises a notice depending on its "shown" property. init gives each test a new temporary
 * directory and storage and empties the request log. Each test builds its own cubit and controller
 * on the stack, passing options as designated initializers. The fake's thread fixture has three
 * threads with wangxing first.
 */
#include "common/HostChannel.h"
#include "core/channels/HostChannelClient.h"
#include "core/l10n/AppTexts.h"
#include "data/boxes/CubitStorage.h"
#include "data/boxes/RecordBoxes.h"
#include "data/events/EventStreamService.h"
#include "logic/activity/AccountActivityCubit.h"
#include "logic/messages/MessageCubit.h"
#include "logic/messages/MessageThreadListModel.h"
#include "screens/messages/PrivateMsgPageController.h"

#include "tests/common/AwaitTask.h"
#include "tests/common/FakeApi.h"
#include "tests/logic/activity/ActivityWorld.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace tavlo;
using namespace tavlo::fake;

namespace {

const QByteArray kThreads = "/direct_messages/conversation_list.json";
const QByteArray kConversation = "/direct_messages/conversation.json";
const QByteArray kNotification = "/account/notification.json";

// A 500 with a JSON error body, queued to make one thread load fail.
FakeAnswer busy()
{
    return FakeAnswer::json(500, QJsonDocument(QJsonObject {{"error", "busy"}}));
}

} // namespace

class TestPrivateMsgPage : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(m_api.start());
        // Only the notification test passes this account to the controller; its unique id is the
        // key looked up in the activity state.
        m_account.uniqueId = "~tT5aLvO1tst";
        m_account.profile.id = "tavlo_tester";
        m_account.credentials = Credentials {"test-access-token", "test-access-secret"};
    }

    void init()
    {
        m_dir.emplace();
        m_storage = CubitStorage::build(m_dir->filePath("state"));
        m_api.service().clearRequests();
    }

    // The temporary directory stays until the next init replaces it.
    void cleanup() { m_storage.reset(); }

    // The tab lists the service's threads, the one with new messages marked.
    void listsTheThreads()
    {
        MessageCubit messages(m_api.repository(), m_storage);
        PrivateMsgPageController controller({.messages = &messages});
        // start loads the threads; the test waits until they are loaded and no fetch is pending.
        controller.start();
        QTRY_VERIFY(messages.state().isLoaded() && !messages.state().isFetching);

        const MessageThreadListModel* rows = controller.threads();
        QCOMPARE(rows->rowCount(), 3);
        // Rows are keyed by the other user's id, with the name and last text of the thread.
        QCOMPARE(rows->index(0).data(MessageThreadListModel::KeyRole).toString(), "wangxing");
        QCOMPARE(rows->index(0).data(MessageThreadListModel::NameRole).toString(), "王兴");
        QCOMPARE(rows->index(0).data(MessageThreadListModel::TextRole).toString(), "老地方见");
        QVERIFY(rows->index(0).data(MessageThreadListModel::UnreadRole).toBool());
        QVERIFY(!rows->index(1).data(MessageThreadListModel::UnreadRole).toBool());
    }

    // The message badge is checked once a thread load has succeeded: not when
    // one fails, and not when a conversation changes the same state.
    void notificationsFollowASuccessfulLoad()
    {
        EventStreamService events;
        // An activity cubit over the test directory and event stream, which the controller feeds
        // account notifications into.
        ActivityWorld world(*m_dir, events);
        MessageCubit messages(m_api.repository(), m_storage);
        PrivateMsgPageController controller(
            {.messages = &messages, .activity = &world.activity, .account = m_account});

        // The first thread load fails, and the conversation load that follows also changes the
        // cubit's state; neither may trigger a notification request.
        m_api.service().setAnswer("GET", kThreads, busy());
        controller.start();
        QTRY_VERIFY(messages.state().fetchError);
        messages.loadConversation("wangxing");
        QTRY_COMPARE(m_api.service().requestsTo(kConversation).size(), 1);
        QTRY_VERIFY(!messages.state().conversation("wangxing").isLoadingMore);

        // Without an answer of the test's own the fake answers its fixture.
        m_api.service().setAnswers("GET", kThreads, {});
        // This reload succeeds, and the check that follows expects exactly one notification
        // request.
        controller.loadMore();
        QTRY_VERIFY(messages.state().isLoaded() && !messages.state().isFetching);
        QTRY_COMPARE(m_api.service().requestsTo(kNotification).size(), 1);
        QTRY_VERIFY(world.activity.state().accountNotifications.contains(m_account.uniqueId));
        // Checked again after the activity state holds the result, so a second request made after
        // the first one would fail here.
        QCOMPARE(m_api.service().requestsTo(kNotification).size(), 1);
    }

    // A failed refresh over threads on screen says so in a toast; a page away
    // from the screen keeps quiet.
    void aFailedRefreshTellsOnlyOnScreen_data()
    {
        // Each row gives the page's visibility and how many notices it must raise.
        QTest::addColumn<bool>("shown");
        QTest::addColumn<int>("notices");
        QTest::newRow("on screen") << true << 1;
        QTest::newRow("away") << false << 0;
    }

    void aFailedRefreshTellsOnlyOnScreen()
    {
        QFETCH(bool, shown);
        QFETCH(int, notices);
        MessageCubit messages(m_api.repository(), m_storage);
        PrivateMsgPageController controller({.messages = &messages});
        controller.setProperty("shown", shown);
        // The first refresh succeeds from the fixture, so threads are on screen before the
        // failure.
        awaitTask(controller.refresh());
        QVERIFY(messages.state().currentListCount() > 0);

        QSignalSpy told(&controller, &PrivateMsgPageController::noticeShown);
        QSignalSpy finished(&controller, &PrivateMsgPageController::refreshFinished);
        m_api.service().setAnswer("GET", kThreads, busy());
        awaitTask(controller.refresh());
        // refreshFinished fires once even when the refresh fails, and refreshing is false
        // afterwards.
        QCOMPARE(finished.size(), 1);
        QVERIFY(!controller.refreshing());
        QCOMPARE(told.size(), notices);
        if (notices > 0)
            QCOMPARE(told.first().first().value<FailureNotice>().title, AppTexts::commonRefreshFailed());
        // The threads shown stay.
        QCOMPARE(controller.threads()->rowCount(), 3);
        // cleanup does not reset answers, so the failure is removed here for the next data row.
        m_api.service().setAnswers("GET", kThreads, {});
    }

private:
    FakeApi m_api;
    UserAccount m_account;
    std::optional<QTemporaryDir> m_dir;
    std::shared_ptr<CubitStorage> m_storage;
};

QTEST_MAIN(TestPrivateMsgPage)
#include "tst_private_msg_page.moc"
