/*
 * Tests the conversation page controller over a MessageCubit and a ProfileCubit that read and
 * write state through CubitStorage in a temporary folder, against a FakeApi that records requests.
 * init gives each test a fresh folder, fresh storage, a cleared request log and a fake clock
 * starting at kNoon. seed writes a stored conversation with kOther under the cubit's storage key
 * before makeController builds the cubits and the controller, so the controller starts from that
 * stored state. The tests then drive the controller and check the requests to the conversation and
 * new endpoints, their form fields, the conversation state and the rows of the list model;
 * MessageSeparator is also tested on its own.
 */
#include "core/l10n/AppTexts.h"
#include "core/util/FanfouDateParser.h"
#include "data/boxes/CubitStorage.h"
#include "logic/messages/ConversationListModel.h"
#include "logic/messages/MessageCubit.h"
#include "logic/messages/MessageSeparator.h"
#include "logic/messages/MessageStateJson.h"
#include "logic/profile/ProfileCubit.h"
#include "screens/messages/ConversationPageController.h"

#include "tests/common/AwaitTask.h"
#include "tests/common/FakeApi.h"
#include "tests/common/UseLocalTimeZone.h"
#include "tests/core/util/FakeClock.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>

using namespace tavlo;
using namespace tavlo::fake;

namespace {

const QByteArray kConversation = "/direct_messages/conversation.json";
const QByteArray kNew = "/direct_messages/new.json";
// The key under which seed writes the message state and from which the UTC test reads it back.
const QString kStorageKey = QStringLiteral("MessageCubitthreads");
const QString kMe = QStringLiteral("me");
const QString kOther = QStringLiteral("other");
// Sat Dec 12 08:00:00 UTC 2026.
constexpr qint64 kNoon = 1'797'062'400'000;

QJsonObject userJson(const QString& id)
{
    return {{"id", id}, {"unique_id", "~" + id}, {"screen_name", id.toUpper()}};
}

// A message between "me" and kOther: from kOther when its id starts with "o".
QJsonObject messageJson(const QString& id, const QString& createdAt = "Sat Dec 12 08:00:00 +0000 2026")
{
    // For example, "o2" goes from kOther to me and "m3" from me to kOther.
    const bool fromOther = id.startsWith(u'o');
    const QString sender = fromOther ? kOther : kMe;
    const QString recipient = fromOther ? kMe : kOther;
    return {{"id", id}, {"text", "text of " + id}, {"sender_id", sender}, {"recipient_id", recipient},
        {"sender_screen_name", sender.toUpper()}, {"recipient_screen_name", recipient.toUpper()},
        {"sender", userJson(sender)}, {"recipient", userJson(recipient)}, {"created_at", createdAt}};
}

Message message(const QString& id, const QString& createdAt = "Sat Dec 12 08:00:00 +0000 2026")
{
    return Message::fromJson(messageJson(id, createdAt));
}

FakeAnswer page(const QStringList& ids)
{
    QJsonArray array;
    for (const QString& id : ids)
        array.append(messageJson(id));
    return FakeAnswer::json(200, QJsonDocument(array));
}

QStringList numbered(int count)
{
    QStringList ids;
    // Newest first: numbered(3) gives m3 m2 m1, and numbered(0) gives an empty list.
    for (int number = count; number >= 1; --number)
        ids.append(QStringLiteral("m%1").arg(number));
    return ids;
}

QString formField(const FakeRequest& request, const QString& name)
{
    // The send body is a URL-encoded form, so a field is read back fully decoded.
    return QUrlQuery(QString::fromUtf8(request.body)).queryItemValue(name, QUrl::FullyDecoded);
}

QString displayIds(const ConversationState& conversation)
{
    QStringList ids;
    // The displayed ids, newest first, as in "s1 m3 o2 m2 o1".
    for (const Message& shown : conversation.displayMessages())
        ids.append(shown.id);
    return ids.join(u' ');
}

} // namespace

class TestConversationPage : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(m_api.start());
        m_self.id = kMe;
        m_self.screenName = "ME";
    }

    void init()
    {
        // Replacing the optional removes the previous test's folder and gives this test an empty
        // one.
        m_dir.emplace();
        m_storage = CubitStorage::build(m_dir->path());
        m_api.service().clearRequests();
        m_clock.emplace();
        m_clock->setWallStart(kNoon);
    }

    void cleanup()
    {
        // The controller goes first, then the cubits it points into, then the storage they write
        // to.
        m_controller.reset();
        m_messages.reset();
        m_profile.reset();
        m_storage.reset();
    }

    // A stored conversation of a full page asks only for newer messages; one
    // short of it asks for older ones too; one never loaded loads its first page.
    void openingLoads_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<bool>("newer");
        QTest::addColumn<bool>("older");
        // 59 stored is one short of the 60 that counts as a full page here, so it asks for newer
        // messages (since m59) and also for older ones (max m1).
        QTest::newRow("59 stored") << 59 << true << true;
        QTest::newRow("60 stored") << 60 << true << false;
        // -1 seeds nothing, so the only request is a first page with no max_id.
        QTest::newRow("never loaded") << -1 << false << true;
    }

    void openingLoads()
    {
        QFETCH(int, stored);
        QFETCH(bool, newer);
        QFETCH(bool, older);
        if (stored >= 0)
            seed(numbered(stored), {});
        m_api.service().setAnswer("GET", kConversation, page({}));
        open();

        const int expected = int(newer) + int(older);
        // The count is checked again at the end, so no further request may arrive while the loads
        // finish.
        QTRY_COMPARE(m_api.service().requestsTo(kConversation).size(), expected);
        QTRY_VERIFY(!conversation().isRefreshing && !conversation().isLoadingMore);
        bool askedNewer = false;
        bool askedOlder = false;
        for (const FakeRequest& request : m_api.service().requestsTo(kConversation)) {
            // A newer request's since_id must be the newest stored id, m<stored>.
            askedNewer |= request.queryParameter("since_id") == "m" + QString::number(stored);
            askedOlder |= stored >= 0 ? request.queryParameter("max_id") == "m1"
                                      : request.queryParameter("max_id").isEmpty();
        }
        QCOMPARE(askedNewer, newer);
        QCOMPARE(askedOlder, older);
        QCOMPARE(m_api.service().requestsTo(kConversation).size(), expected);
    }

    // The line above a message: its time where the time shown changes, what
    // happens to it on its sender's side, nothing under the same time.
    void separators_data()
    {
        QTest::addColumn<QString>("newer");
        QTest::addColumn<QString>("newerActivity");
        QTest::addColumn<QString>("older");
        QTest::addColumn<QString>("olderActivity");
        QTest::addColumn<int>("side");
        QTest::addColumn<QString>("text");
        const QString justNow = "Sat Dec 12 08:00:00 +0000 2026";
        const QString fiveMinutes = "Sat Dec 12 07:55:00 +0000 2026";
        const int none = int(MessageSeparator::Side::None);
        const int centre = int(MessageSeparator::Side::Centre);
        const int mine = int(MessageSeparator::Side::Mine);
        const int other = int(MessageSeparator::Side::Other);
        QTest::newRow("same time") << justNow << "" << justNow << "" << none << "";
        QTest::newRow("same time, the older sent here") << justNow << "" << justNow << "sent" << none << "";
        QTest::newRow("a new time") << justNow << "" << fiveMinutes << "" << centre << "just now";
        // With no older message, the oldest message always gets a time line; five minutes before
        // the clock's now shows as "5m".
        QTest::newRow("the oldest message") << fiveMinutes << ""
                                            << ""
                                            << "" << centre << "5m";
        QTest::newRow("under a message being sent")
            << justNow << "" << justNow << "sending" << centre << "just now";
        QTest::newRow("mine being sent") << justNow << "sending" << justNow << "" << mine << "Sending…";
        QTest::newRow("mine failed") << justNow << "sendFailed" << justNow << "" << mine
                                     << "Failed to send — tap to retry";
        // The "o:" prefix makes the newer message one from kOther, so its line is on the other
        // side.
        QTest::newRow("theirs being deleted")
            << "o:" + justNow << "deleting" << justNow << "" << other << "Deleting…";
    }

    void separators()
    {
        QFETCH(QString, newer);
        QFETCH(QString, newerActivity);
        QFETCH(QString, older);
        QFETCH(QString, olderActivity);
        QFETCH(int, side);
        QFETCH(QString, text);
        const bool theirs = newer.startsWith("o:");
        // The newer message is m2 or o2, and the older one is always m1.
        const Message newerMessage = message(theirs ? "o2" : "m2", newer.mid(theirs ? 2 : 0));
        const std::optional<Message> olderMessage
            = older.isEmpty() ? std::nullopt : std::optional(message("m1", older));
        ConversationState conversation;
        conversation.messages = QList<Message> {newerMessage};
        if (olderMessage)
            conversation.messages->append(*olderMessage);
        if (!newerActivity.isEmpty())
            conversation.messageActivities.insert(newerMessage.id, *messageActivityFromName(newerActivity));
        if (!olderActivity.isEmpty())
            conversation.messageActivities.insert("m1", *messageActivityFromName(olderActivity));

        const MessageSeparator separator = MessageSeparator::above(conversation, newerMessage,
            olderMessage ? &*olderMessage : nullptr, kMe, QDateTime::fromMSecsSinceEpoch(kNoon, Qt::UTC));
        QCOMPARE(int(separator.side), side);
        QCOMPARE(separator.text, text);
    }

    // Paging runs on the list's edges only, and never twice within 500 ms.
    void pagingIsThrottled()
    {
        seed(numbered(60), {});
        m_api.service().setAnswer("GET", kConversation, page({}));
        makeController();
        const auto loads = [this] { return m_api.service().requestsTo(kConversation).size(); };

        // A load starts at once: the holder says so before it returns.
        m_controller->listScrolled(false, false);
        QVERIFY(!conversation().isRefreshing && !conversation().isLoadingMore);
        m_controller->listScrolled(false, true);
        QVERIFY(conversation().isLoadingMore);
        QTRY_COMPARE(loads(), 1);
        QCOMPARE(m_api.service().requestsTo(kConversation).last().queryParameter("max_id"), "m1");
        QTRY_VERIFY(!conversation().isLoadingMore);

        // This refresh comes less than 500 ms after the older load started on the same clock, so
        // it is refused; the throttle is shared by both edges.
        m_controller->listScrolled(true, false);
        QVERIFY(!conversation().isRefreshing);
        m_clock->advance(std::chrono::milliseconds(499));
        m_controller->listScrolled(true, false);
        QVERIFY(!conversation().isRefreshing);

        // At exactly 500 ms after the last accepted load, a load is allowed again.
        m_clock->advance(std::chrono::milliseconds(1));
        m_controller->listScrolled(true, false);
        QVERIFY(conversation().isRefreshing);
        QTRY_COMPARE(loads(), 2);
        QCOMPARE(m_api.service().requestsTo(kConversation).last().queryParameter("since_id"), "m60");
    }

    // A send carries the trimmed text to the other user in reply to the
    // newest message they sent, then the conversation refreshes, and the
    // message the service returns shows once.
    void sendShowsTheMessageOnce()
    {
        seed({"m3", "o2", "m2", "o1"}, {});
        makeController();
        m_api.service().setAnswer("POST", kNew, FakeAnswer::json(200, QJsonDocument(messageJson("s1"))));
        m_api.service().setAnswer("GET", kConversation, page({"s1"}));

        // Leading spaces and the trailing newline are trimmed before sending.
        m_controller->setText("  see you at eight \n");
        QVERIFY(m_controller->canSend());
        m_controller->send();
        // The input is cleared as soon as send is called.
        QCOMPARE(m_controller->text(), QString());
        QTRY_COMPARE(m_api.service().requestsTo(kNew).size(), 1);
        const FakeRequest sent = m_api.service().requestsTo(kNew).first();
        QCOMPARE(formField(sent, "user"), kOther);
        QCOMPARE(formField(sent, "text"), "see you at eight");
        // o2 is the newest message from kOther among m3 o2 m2 o1.
        QCOMPARE(formField(sent, "in_reply_to_id"), "o2");
        QCOMPARE(formField(sent, "mode"), "lite");

        QTRY_COMPARE(m_api.service().requestsTo(kConversation).size(), 1);
        // The refresh asks for messages since m3, the newest one stored before the send.
        QCOMPARE(m_api.service().requestsTo(kConversation).first().queryParameter("since_id"), "m3");
        QTRY_VERIFY(!conversation().isRefreshing);
        // s1 comes back from both the POST and the refresh but shows once, and its draft is gone.
        QCOMPARE(displayIds(conversation()), "s1 m3 o2 m2 o1");
        QVERIFY(conversation().drafts.isEmpty());
        QCOMPARE(m_controller->rows()->rowCount(), 5);
    }

    void whiteSpaceSendsNothing_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << "";
        QTest::newRow("spaces") << "   ";
        QTest::newRow("lines and tabs") << " \n\t\n ";
    }

    void whiteSpaceSendsNothing()
    {
        QFETCH(QString, text);
        seed({"o1"}, {});
        makeController();
        m_controller->setText(text);
        // With only white space, canSend is false and send leaves both the drafts and the text as
        // they were.
        QVERIFY(!m_controller->canSend());
        // A send shows its message at once; nothing shows.
        m_controller->send();
        QVERIFY(conversation().drafts.isEmpty());
        QCOMPARE(m_controller->text(), text);
    }

    // A failed message stays with "tap to retry"; a tap sends it again, once
    // however often it is tapped while that send runs.
    void aFailedSendResendsOnATap()
    {
        seed({"o1"}, {});
        makeController();
        // The first POST fails with 500, and the second succeeds with s1.
        m_api.service().setAnswers("POST", kNew,
            {FakeAnswer::json(500, QJsonDocument(QJsonObject {{"error", "busy"}})),
                FakeAnswer::json(200, QJsonDocument(messageJson("s1")))});
        m_api.service().setAnswer("GET", kConversation, page({}));

        m_controller->setText("hello");
        m_controller->send();
        QTRY_COMPARE(conversation().drafts.size(), 1);
        const QString localId = conversation().drafts.first().id;
        QTRY_COMPARE(conversation().activityOf(localId), std::optional(MessageActivity::SendFailed));
        // Row 0 is the newest row, the failed draft, which is marked resendable.
        QVERIFY(m_controller->rows()->index(0).data(ConversationListModel::ResendableRole).toBool());
        QCOMPARE(m_controller->rows()
                     ->index(0)
                     .data(ConversationListModel::SeparatorRole)
                     .value<MessageSeparator>()
                     .text,
            AppTexts::messageSendFailed());

        m_controller->resend(localId);
        // Sending is set before resend returns, so the second tap during it sends nothing more:
        // two POSTs in total.
        QCOMPARE(conversation().activityOf(localId), std::optional(MessageActivity::Sending));
        m_controller->resend(localId);
        QTRY_COMPARE(conversation().activityOf("s1"), std::optional(MessageActivity::Sent));
        QCOMPARE(m_api.service().requestsTo(kNew).size(), 2);
        QCOMPARE(formField(m_api.service().requestsTo(kNew).last(), "text"), "hello");
        // The draft's local id is replaced by s1 from the service.
        QCOMPARE(displayIds(conversation()), "s1 o1");

        // A message that did not fail is not sent again.
        m_controller->resend("s1");
        m_controller->resend("o1");
        QCOMPARE(conversation().activityOf("s1"), std::optional(MessageActivity::Sent));
        // A message received from kOther has no activity at all.
        QVERIFY(!conversation().activityOf("o1"));
        QCOMPARE(m_api.service().requestsTo(kNew).size(), 2);
    }

    // A pending message is dated now in UTC, however far the local zone is
    // from it, so it never shows hours ahead of the messages after it.
    void aPendingMessageIsDatedInUtc()
    {
        // A zone far from UTC, so a date taken from local time would be hours off.
        useLocalTimeZone("Asia/Shanghai");
        seed({"o1"}, {});
        makeController();
        m_api.service().setAnswer(
            "POST", kNew, FakeAnswer::json(500, QJsonDocument(QJsonObject {{"error", "busy"}})));
        m_controller->setText("hello");
        m_controller->send();
        QTRY_COMPARE(conversation().drafts.size(), 1);
        QTRY_VERIFY(!conversation().isNormal(conversation().drafts.first()));
        // Flushed so that reading the storage sees the state the cubit wrote.
        m_storage->flush();
        const MessageState stored = MessageStateJson::decode(m_storage->read(kStorageKey));
        const Message pending = stored.conversation(kOther).drafts.first();
        QCOMPARE(pending.createdAt, "Sat Dec 12 08:00:00 +0000 2026");
        QCOMPARE(FanfouDateParser::parseFanfouDate(pending.createdAt).toMSecsSinceEpoch(), kNoon);
        // Sets the local zone back to UTC for the tests that follow.
        useLocalTimeZone("UTC");
    }

    // The report alert names both accounts with their addresses and opens
    // neither until a button is pressed.
    void reportNamesBothAccounts()
    {
        makeController();
        QSignalSpy alerts(m_controller.get(), &ConversationPageController::alertShown);
        m_controller->report();
        QCOMPARE(alerts.size(), 1);
        QCOMPARE(alerts.first().at(0).toString(), AppTexts::commonFeedbackAndReports());
        const QString text = alerts.first().at(1).toString();
        // The text is two paragraphs separated by a blank line, each ending with one account's
        // address.
        const QStringList paragraphs = text.split("\n\n");
        QCOMPARE(paragraphs.size(), 2);
        QVERIFY(paragraphs.at(0).endsWith("/tavloapp"));
        QVERIFY(paragraphs.at(1).endsWith("/offsec"));
        // The third argument holds the alert's two buttons.
        QCOMPARE(alerts.first().at(2).toList().size(), 2);
    }

private:
    // Stores a conversation with kOther: fetched messages and local drafts.
    void seed(const QStringList& fetched, const QStringList& drafts)
    {
        ConversationState conversation;
        // messages is given a list even when fetched is empty, so the stored conversation has been
        // loaded.
        conversation.messages = QList<Message>();
        for (const QString& id : fetched)
            conversation.messages->append(message(id));
        for (const QString& id : drafts)
            conversation.drafts.append(message(id));
        MessageState state;
        state.conversations.insert(kOther, conversation);
        m_storage->write(kStorageKey, MessageStateJson::encode(state));
    }

    void makeController()
    {
        // Built after seed, so the cubit starts from whatever seed stored.
        m_messages = std::make_unique<MessageCubit>(m_api.repository(), m_storage);
        UserProfile other;
        other.id = kOther;
        other.screenName = "OTHER";
        // The other user's profile is passed in ready-made, with a null third argument.
        m_profile = std::make_unique<ProfileCubit>(kOther, m_api.repository(), nullptr, other);
        m_controller = std::make_unique<ConversationPageController>(
            ConversationPageController::Parts {
                .messages = m_messages.get(), .profile = m_profile.get(), .userId = kOther, .self = m_self},
            *m_clock);
    }

    void open()
    {
        makeController();
        // start triggers the opening loads; tests that only call makeController see no opening
        // requests.
        m_controller->start();
    }

    // Returns a copy of the current state for kOther on each call, so it has to be read again
    // after every change.
    ConversationState conversation() const { return m_messages->state().conversation(kOther); }

    FakeApi m_api;
    UserProfile m_self;
    std::optional<QTemporaryDir> m_dir;
    std::shared_ptr<CubitStorage> m_storage;
    std::optional<FakeClock> m_clock;
    std::unique_ptr<MessageCubit> m_messages;
    std::unique_ptr<ProfileCubit> m_profile;
    std::unique_ptr<ConversationPageController> m_controller;
};

QTEST_MAIN(TestConversationPage)
#include "tst_conversation_page.moc"
