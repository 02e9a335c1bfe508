/*
 * Tests MessageCubit against a local FakeService whose base URL is published through
 * TAVLO_API_BASE_URL. Each test scripts the answers for a method and path, builds a cubit over a
 * new ApiRepository and a CubitStorage in a fresh temporary folder, and then checks the cubit's
 * state and the requests the fake recorded. seed writes an encoded MessageState under kStorageKey
 * before the cubit is constructed, so a new cubit starts from that state. The tests cover the
 * rules that stop thread paging, refresh merging, older-page loading, sending and retrying,
 * deleting, restoring work that was cut off, and state that outlives a cubit.
 */
#include "core/l10n/AppTexts.h"
#include "data/boxes/CubitStorage.h"
#include "data/http/ApiRepository.h"
#include "logic/messages/MessageCubit.h"
#include "logic/messages/MessageStateJson.h"

#include "FakeService.h"
#include "MessageSamples.h"
#include "tests/common/AwaitTask.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>

#include <optional>

using namespace tavlo;
using namespace tavlo::fake;
using namespace tavlo::samples;

namespace {

const QByteArray kThreads = "/direct_messages/conversation_list.json";
const QByteArray kConversation = "/direct_messages/conversation.json";
const QByteArray kNew = "/direct_messages/new.json";
const QByteArray kDestroy = "/direct_messages/destroy.json";
// The cubit keeps its state under this key: seed writes it, and storedStateOutlivesTheHolder reads
// it back.
const QString kStorageKey = QStringLiteral("MessageCubitthreads");

FakeAnswer json(const QJsonArray& array)
{
    return FakeAnswer::json(200, QJsonDocument(array));
}

FakeAnswer messagePage(const QString& ids)
{
    return json(messagesJson(ids.split(u' ', Qt::SkipEmptyParts)));
}

// Messages with the ids "m<first>" down to "m<last>".
FakeAnswer numberedPage(int first, int last)
{
    QStringList ids;
    for (int number = first; number >= last; --number)
        ids.append(QStringLiteral("m%1").arg(number));
    return json(messagesJson(ids));
}

// Each thread's last message has the id "last-<other>"; an empty string gives an empty page.
FakeAnswer threadPage(const QString& otherIds)
{
    QJsonArray threads;
    for (const QString& other : otherIds.split(u' ', Qt::SkipEmptyParts)) {
        threads.append(QJsonObject {
            {"dm", messageJson("last-" + other)}, {"otherid", other}, {"msg_num", 1}, {"new_conv", false}});
    }
    return json(threads);
}

FakeAnswer sentMessage(const QString& id)
{
    return FakeAnswer::json(200, QJsonDocument(messageJson(id)));
}

FakeAnswer failure(int status)
{
    // The error body is the same whatever the status, so only the status tells the cases apart.
    return FakeAnswer::json(status, QJsonDocument(QJsonObject {{"error", "refused"}}));
}

// No threads at all gives an empty string.
QString threadIds(const std::optional<QList<MessageThread>>& threads)
{
    QStringList ids;
    for (const MessageThread& thread : threads.value_or(QList<MessageThread>()))
        ids.append(thread.otherId);
    return ids.join(u' ');
}

QString formField(const FakeRequest& request, const QString& name)
{
    // Sent bodies are form-encoded, so a field is read back by parsing the body as a URL query.
    return QUrlQuery(QString::fromUtf8(request.body)).queryItemValue(name, QUrl::FullyDecoded);
}

} // namespace

class TestMessageCubit : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // A single fake server serves the whole class; its address goes into the environment
        // before any repository is built.
        QVERIFY(m_fake.listen());
        qputenv("TAVLO_API_BASE_URL", m_fake.baseUrl().toString().toUtf8());
        m_credentials = Credentials {"test-access-token", "test-access-secret"};
    }

    void init()
    {
        // Replacing the folder removes the previous one, so each test starts with no stored state.
        m_dir.emplace();
        m_storage = CubitStorage::build(m_dir->path());
        m_fake.clearRequests();
    }

    // The storage is released before the next init replaces the folder under it.
    void cleanup() { m_storage.reset(); }

    void threadPagingStops_data()
    {
        QTest::addColumn<QList<FakeAnswer>>("pages");
        QTest::addColumn<QString>("threads");
        QTest::addColumn<int>("requests");

        // Paging stops at an empty page after 3 requests. With only one page scripted, a second
        // request is made and paging then stops at "a b". A page of threads already read also
        // stops it, and "c" is not added twice.
        QTest::newRow("at the first empty page")
            << QList<FakeAnswer> {threadPage("a b"), threadPage("c"), threadPage("")} << "a b c" << 3;
        QTest::newRow("at a repeated page") << QList<FakeAnswer> {threadPage("a b")} << "a b" << 2;
        QTest::newRow("at a page of threads already read")
            << QList<FakeAnswer> {threadPage("a b"), threadPage("c"), threadPage("b c")} << "a b c" << 3;
        QList<FakeAnswer> endless;
        QStringList fifty;
        // Every page brings a new thread, so only the page limit stops the reading; the row
        // expects 50 requests and kMaxThreadPages threads.
        for (int page = 1; page <= MessageCubit::kMaxThreadPages + 1; ++page) {
            endless.append(threadPage(QStringLiteral("u%1").arg(page)));
            if (page <= MessageCubit::kMaxThreadPages)
                fifty.append(QStringLiteral("u%1").arg(page));
        }
        QTest::newRow("after the last page it reads") << endless << fifty.join(u' ') << 50;
    }

    void threadPagingStops()
    {
        QFETCH(QList<FakeAnswer>, pages);
        QFETCH(QString, threads);
        QFETCH(int, requests);

        m_fake.setAnswers("GET", kThreads, pages);
        MessageCubit cubit(repository(), m_storage);
        const auto fetched = awaitTask(cubit.fetchThreads());

        QCOMPARE(threadIds(fetched), threads);
        QCOMPARE(threadIds(cubit.state().threads), threads);
        QVERIFY(!cubit.state().isFetching);
        QVERIFY(!cubit.state().hasMoreItems);
        QVERIFY(cubit.state().timestamp);
        const QList<FakeRequest> sent = m_fake.requestsTo(kThreads);
        QCOMPARE(sent.size(), requests);
        for (int page = 1; page <= requests; ++page) {
            const FakeRequest& request = sent.at(page - 1);
            // Pages are numbered from 1, and every request asks for 60 threads in lite mode.
            QCOMPARE(request.queryParameter("page"), QString::number(page));
            QCOMPARE(request.queryParameter("count"), "60");
            QCOMPARE(request.queryParameter("mode"), "lite");
        }
    }

    void failedThreadFetchIsKept()
    {
        // The first page succeeds and the second fails with 500. The fetch then returns nothing
        // and the state is not loaded, but the error with its status and text is kept.
        m_fake.setAnswers("GET", kThreads, {threadPage("a"), failure(500)});
        MessageCubit cubit(repository(), m_storage);

        QVERIFY(!awaitTask(cubit.fetchThreads()));
        QVERIFY(!cubit.state().isFetching);
        QCOMPARE(cubit.state().fetchError->httpStatus, std::optional(500));
        QVERIFY(!cubit.state().fetchErrorText().isEmpty());
        QVERIFY(!cubit.state().isLoaded());
    }

    void refreshMergesOrReplaces_data()
    {
        QTest::addColumn<FakeAnswer>("page");
        QTest::addColumn<QString>("newest");
        QTest::addColumn<QString>("oldest");
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("hasMoreItems");

        // Each row starts from the stored "m3 m2". A full page of 60 replaces the list and leaves
        // more to load. 59 messages from m61 to m3 overlap at m3 and merge to 60 ending at m2,
        // with no more to load. An empty page leaves both messages in place.
        QTest::newRow("a page of exactly 60 replaces the list") << numberedPage(160, 101) << "m160"
                                                                << "m101" << 60 << true;
        QTest::newRow("a page of 59 goes before the list") << numberedPage(61, 3) << "m61"
                                                           << "m2" << 60 << false;
        QTest::newRow("an empty page changes nothing") << messagePage("") << "m3"
                                                       << "m2" << 2 << false;
    }

    void refreshMergesOrReplaces()
    {
        QFETCH(FakeAnswer, page);
        QFETCH(QString, newest);
        QFETCH(QString, oldest);
        QFETCH(int, size);
        QFETCH(bool, hasMoreItems);

        ConversationState stored;
        stored.messages = messages("m3 m2");
        stored.hasMoreItems = false;
        seed(stored);
        m_fake.setAnswer("GET", kConversation, page);
        MessageCubit cubit(repository(), m_storage);
        awaitTask(cubit.fetchConversation(kOther, true));

        const ConversationState conversation = cubit.state().conversation(kOther);
        QCOMPARE(conversation.messages->size(), size);
        QCOMPARE(conversation.messages->constFirst().id, newest);
        QCOMPARE(conversation.messages->constLast().id, oldest);
        QCOMPARE(conversation.hasMoreItems, hasMoreItems);
        QVERIFY(!conversation.isRefreshing);
        QVERIFY(conversation.timestamp);
        const FakeRequest request = m_fake.requestsTo(kConversation).constLast();
        QCOMPARE(request.queryParameter("id"), kOther);
        // since_id is the newest stored message, and count asks for a full page.
        QCOMPARE(request.queryParameter("since_id"), "m3");
        QCOMPARE(request.queryParameter("count"), "60");
    }

    void loadsOlderMessagesUntilNoneAreNew()
    {
        m_fake.setAnswers(
            "GET", kConversation, {messagePage("m5 m4"), messagePage("m4 m3"), messagePage("m3")});
        MessageCubit cubit(repository(), m_storage);

        awaitTask(cubit.fetchConversation(kOther, true));
        // Passing true asks for a refresh, and a conversation never loaded sends no request for
        // it.
        QVERIFY2(m_fake.requestsTo(kConversation).isEmpty(), "a conversation never loaded is not refreshed");

        awaitTask(cubit.fetchConversation(kOther));
        // Loads "m5 m4". The next call asks below the oldest held message with max_id m4, and adds
        // only m3.
        QVERIFY(cubit.state().conversation(kOther).timestamp);
        awaitTask(cubit.fetchConversation(kOther));
        QCOMPARE(idsOf(*cubit.state().conversation(kOther).messages), "m5 m4 m3");
        QVERIFY(cubit.state().conversation(kOther).hasMoreItems);
        QCOMPARE(m_fake.requestsTo(kConversation).constLast().queryParameter("max_id"), "m4");

        // A page holding only m3 brings nothing new, which ends hasMoreItems; the next call then
        // sends nothing, leaving 3 requests.
        awaitTask(cubit.fetchConversation(kOther));
        QVERIFY(!cubit.state().conversation(kOther).hasMoreItems);
        awaitTask(cubit.fetchConversation(kOther));
        QCOMPARE(m_fake.requestsTo(kConversation).size(), 3);
    }

    void failedSendThenRetry()
    {
        m_fake.setAnswers("POST", kNew, {failure(500), sentMessage("dm-sent")});
        MessageCubit cubit(repository(), m_storage);
        Message local = message("local-1");
        local.text = "see you";
        local.inReplyTo = std::make_shared<const Message>(message("dm-earlier"));

        // The first POST fails: the local message stays shown with SendFailed and does not count
        // as normal.
        QVERIFY(!awaitTask(cubit.sendMessage(local, kOther)));
        ConversationState conversation = cubit.state().conversation(kOther);
        QCOMPARE(idsOf(conversation.displayMessages()), "local-1");
        QCOMPARE(conversation.activityOf("local-1"), std::optional(MessageActivity::SendFailed));
        QCOMPARE(conversation.activityText("local-1"), AppTexts::messageSendFailed());
        QVERIFY(!conversation.isNormal(local));

        TaskOutcome<std::optional<Message>> retry;
        // Starts the retry without waiting, so the Sending state can be seen while the request is
        // in flight.
        retry.start(cubit.sendMessage(local, kOther));
        QCOMPARE(idsOf(cubit.state().conversation(kOther).displayMessages()), "local-1");
        QCOMPARE(cubit.state().conversation(kOther).activityText("local-1"), AppTexts::commonSending());
        // A third send of the same message returns at once and sends no request, which keeps the
        // count at 2.
        QVERIFY2(!awaitTask(cubit.sendMessage(local, kOther)), "a message already sending is not sent twice");
        QVERIFY(retry.wait());
        const std::optional<Message> sent = *retry.value;
        QCOMPARE(sent->id, "dm-sent");
        conversation = cubit.state().conversation(kOther);
        // After success, the server's "dm-sent" replaces "local-1", and the failure mark on the
        // local id is gone.
        QCOMPARE(idsOf(conversation.displayMessages()), "dm-sent");
        QCOMPARE(conversation.activityOf("dm-sent"), std::optional(MessageActivity::Sent));
        QVERIFY(!conversation.activityOf("local-1"));
        QVERIFY(conversation.isNormal(*sent));

        const QList<FakeRequest> requests = m_fake.requestsTo(kNew);
        QCOMPARE(requests.size(), 2);
        for (const FakeRequest& request : requests) {
            QCOMPARE(formField(request, "user"), kOther);
            QCOMPARE(formField(request, "text"), "see you");
            // in_reply_to_id comes from the id of the message in inReplyTo; both attempts carry
            // the same fields.
            QCOMPARE(formField(request, "in_reply_to_id"), "dm-earlier");
            QCOMPARE(request.queryParameter("mode"), "lite");
        }
    }

    void sentMessageShowsOnceAfterRefresh()
    {
        ConversationState stored;
        stored.messages = messages("m1");
        seed(stored);
        m_fake.setAnswer("POST", kNew, sentMessage("dm-sent"));
        m_fake.setAnswer("GET", kConversation, messagePage("dm-sent"));
        MessageCubit cubit(repository(), m_storage);

        QVERIFY(awaitTask(cubit.sendMessage(message("local-1"), kOther)));
        // The sent message is first held among the drafts.
        QCOMPARE(idsOf(cubit.state().conversation(kOther).drafts), "dm-sent");
        awaitTask(cubit.fetchConversation(kOther, true));

        const ConversationState conversation = cubit.state().conversation(kOther);
        // After the refresh returns dm-sent, it moves into the messages and shows once, ahead of
        // m1.
        QCOMPARE(idsOf(conversation.displayMessages()), "dm-sent m1");
        QVERIFY(conversation.drafts.isEmpty());
    }

    void deleteEnds_data()
    {
        QTest::addColumn<FakeAnswer>("answer");
        QTest::addColumn<MessageActivity>("activity");
        QTest::addColumn<QString>("shown");

        // Both a success and a 404 count as deleted, and m2 is hidden; a 500 marks DeleteFailed,
        // and m2 stays shown.
        QTest::newRow("accepted") << sentMessage("m2") << MessageActivity::Deleted << "m1";
        QTest::newRow("already gone") << failure(404) << MessageActivity::Deleted << "m1";
        QTest::newRow("refused") << failure(500) << MessageActivity::DeleteFailed << "m2 m1";
    }

    void deleteEnds()
    {
        QFETCH(FakeAnswer, answer);
        QFETCH(MessageActivity, activity);
        QFETCH(QString, shown);

        ConversationState stored;
        stored.messages = messages("m2 m1");
        seed(stored);
        m_fake.setAnswer("POST", kDestroy, answer);
        MessageCubit cubit(repository(), m_storage);
        awaitTask(cubit.deleteMessage(message("m2"), kOther));

        const ConversationState conversation = cubit.state().conversation(kOther);
        QCOMPARE(conversation.activityOf("m2"), std::optional(activity));
        QCOMPARE(idsOf(conversation.displayMessages()), shown);
        QCOMPARE(formField(m_fake.requestsTo(kDestroy).constLast(), "id"), "m2");
    }

    // A restart while a send and a delete are running.
    void interruptedSendAndDeleteRestoreAsFailed()
    {
        ConversationState stored;
        stored.messages = messages("m2 m1");
        seed(stored);
        m_fake.setAnswer("POST", kNew, sentMessage("dm-sent"));
        m_fake.setAnswer("POST", kDestroy, sentMessage("m1"));
        TaskOutcome<std::optional<Message>> sending;
        TaskOutcome<bool> deleting;
        {
            MessageCubit running(repository(), m_storage);
            sending.start(running.sendMessage(message("local-1"), kOther));
            // Wraps the Task<> from deleteMessage in a Task<bool>, so that TaskOutcome can hold
            // it.
            deleting.start([](QCoro::Task<> task) -> QCoro::Task<bool> {
                co_await std::move(task);
                co_return true;
            }(running.deleteMessage(message("m1"), kOther)));
            // Checked while the first cubit is still alive, before it is destroyed with both tasks
            // running.
            QCOMPARE(running.state().conversation(kOther).activityOf("local-1"),
                std::optional(MessageActivity::Sending));
        }
        // Both tasks still finish after the cubit that started them is gone.
        QVERIFY(sending.wait());
        QVERIFY(deleting.wait());

        MessageCubit restarted(repository(), m_storage);
        const ConversationState conversation = restarted.state().conversation(kOther);
        // Although the fake answered both requests with success, the restarted cubit restores the
        // send and the delete as failed, and keeps local-1 and m1 shown.
        QCOMPARE(idsOf(conversation.displayMessages()), "local-1 m2 m1");
        QCOMPARE(conversation.activityOf("local-1"), std::optional(MessageActivity::SendFailed));
        QCOMPARE(conversation.activityOf("m1"), std::optional(MessageActivity::DeleteFailed));
        QCOMPARE(conversation.activityText("m1"), AppTexts::messageDeleteFailed());
    }

    void storedStateOutlivesTheHolder()
    {
        m_fake.setAnswers("GET", kThreads, {threadPage("a"), threadPage("")});
        m_fake.setAnswer("GET", kConversation, messagePage("m2 m1"));
        {
            MessageCubit first(repository(), m_storage);
            QVERIFY(awaitTask(first.fetchThreads()));
            // The thread pages are "a" and then empty, so paging ends and hasMoreItems is false in
            // the stored state.
            awaitTask(first.fetchConversation("a"));
        }
        // Flushes, so that the cubit's writes reach the storage before they are read directly.
        m_storage->flush();
        const QJsonValue stored = m_storage->read(kStorageKey);
        // Both parts are stored as encoded strings inside the stored object.
        QVERIFY(stored.toObject().value("threads").isString());
        QVERIFY(stored.toObject().value("conversations").isString());

        MessageCubit reopened(repository(), m_storage);
        QCOMPARE(threadIds(reopened.state().threads), "a");
        QVERIFY(!reopened.state().hasMoreItems);
        QCOMPARE(idsOf(*reopened.state().conversation("a").messages), "m2 m1");
    }

private:
    // Stores a state whose only conversation is with kOther.
    void seed(const ConversationState& conversation)
    {
        MessageState state;
        state.conversations.insert(kOther, conversation);
        // Written before any cubit is built, so the next cubit starts from this state.
        m_storage->write(kStorageKey, MessageStateJson::encode(state));
    }

    std::shared_ptr<ApiRepository> repository() const
    {
        // Each call gives a new repository over the shared credentials and transport.
        return std::make_shared<ApiRepository>(m_credentials, m_network);
    }

    FakeService m_fake;
    NetworkTransport m_network;
    Credentials m_credentials;
    std::optional<QTemporaryDir> m_dir;
    std::shared_ptr<CubitStorage> m_storage;
};

QTEST_GUILESS_MAIN(TestMessageCubit)
#include "tst_message_cubit.moc"
