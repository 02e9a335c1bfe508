/*
 * Exercises MessageState, ConversationState and MessageStateJson through Qt Test data rows. The
 * helpers in the anonymous namespace build a state holding one conversation under kOther and
 * threads whose last message is given, so each case changes only the field it checks. The first
 * cases cover unread marks, which message a thread shows last, synthetic threads for conversations
 * that hold only local messages, and drafts ordered before fetched messages. The later cases
 * decode stored JSON whose nested values are JSON text, round-trip a full state in two nested
 * formats, and check that malformed input raises DecodingFailure.
 */
#include "core/errors/DecodingFailure.h"
#include "core/l10n/AppTexts.h"
#include "data/boxes/JsonText.h"
#include "logic/messages/MessageState.h"
#include "logic/messages/MessageStateJson.h"

#include "MessageSamples.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QTest>

using namespace tavlo;
using namespace tavlo::samples;

namespace {

// kLater and kEarlier are one second after and one second before the instant kTimeMs holds, in the
// service's date text format.
const QString kLater = QStringLiteral("Sat Dec 12 08:00:01 +0000 2026");
const QString kEarlier = QStringLiteral("Sat Dec 12 07:59:59 +0000 2026");
// Milliseconds since the epoch in UTC; the unread rows place a conversation's load time relative
// to it, so kTimeMs + 1 is just after and kTimeMs - 1000 is a second before.
const qint64 kTimeMs = QDateTime(QDate(2026, 12, 12), QTime(8, 0), Qt::UTC).toMSecsSinceEpoch();

// A thread with kOther whose last message is last, which may be nullopt. messageCount is 3 so a
// test can tell a fetched thread from one displayThreads builds itself, which carries the real
// count.
MessageThread threadEndingWith(const std::optional<Message>& last, bool isNew = true)
{
    MessageThread made;
    made.dm = last;
    made.otherId = kOther;
    made.messageCount = 3;
    made.newConversation = isNew;
    return made;
}

ConversationState withMessages(const QString& ids)
{
    ConversationState conversation;
    conversation.messages = messages(ids);
    return conversation;
}

ConversationState withDrafts(const QString& ids)
{
    ConversationState conversation;
    conversation.drafts = messages(ids);
    return conversation;
}

// Only conversations is filled; threads stays unset unless a test assigns it.
MessageState withConversation(ConversationState conversation)
{
    MessageState state;
    state.conversations.insert(kOther, std::move(conversation));
    return state;
}

} // namespace

class TestMessageState : public QObject {
    Q_OBJECT
private slots:
    // A thread not flagged new is never unread. A new one stays unread unless its conversation's
    // timestamp, the time it was last loaded, comes after the thread's last message.
    void unreadMarks_data()
    {
        QTest::addColumn<bool>("isNew");
        QTest::addColumn<std::optional<qint64>>("loadedAt");
        QTest::addColumn<bool>("unread");

        QTest::newRow("thread without new messages") << false << std::optional<qint64>() << false;
        QTest::newRow("new, conversation never loaded") << true << std::optional<qint64>() << true;
        QTest::newRow("new, loaded after its last message")
            << true << std::optional<qint64>(kTimeMs + 1) << false;
        QTest::newRow("new, loaded before its last message")
            << true << std::optional<qint64>(kTimeMs - 1000) << true;
    }

    void unreadMarks()
    {
        QFETCH(bool, isNew);
        QFETCH(std::optional<qint64>, loadedAt);
        QFETCH(bool, unread);

        ConversationState conversation;
        conversation.timestamp = loadedAt;
        const MessageState state = withConversation(conversation);
        // The unread state is decided from the thread flag and the conversation's load time
        // together, not from the message alone.
        QCOMPARE(state.hasUnreadMessages(threadEndingWith(message("t"), isNew)), unread);
    }

    // A local message replaces the thread's fetched message "t" only when its date is strictly
    // later; an equal, older or unparsable date keeps "t". A Deleted activity on either id makes
    // the local message the one shown, whatever its time.
    void lastDisplayMessage_data()
    {
        QTest::addColumn<QString>("localTime");
        QTest::addColumn<QString>("deletedHere");
        QTest::addColumn<QString>("shown");

        QTest::newRow("local a second newer") << kLater << ""
                                              << "local";
        QTest::newRow("local as old as the thread's") << kTime << ""
                                                      << "t";
        QTest::newRow("local older") << kEarlier << ""
                                     << "t";
        QTest::newRow("local not a service date") << "yesterday"
                                                  << ""
                                                  << "t";
        QTest::newRow("thread's message deleted here") << kEarlier << "t"
                                                       << "local";
        QTest::newRow("local deleted here") << kEarlier << "local"
                                            << "local";
    }

    void lastDisplayMessage()
    {
        QFETCH(QString, localTime);
        QFETCH(QString, deletedHere);
        QFETCH(QString, shown);

        ConversationState conversation;
        conversation.messages = QList<Message> {message("local", localTime)};
        if (!deletedHere.isEmpty())
            conversation.messageActivities.insert(deletedHere, MessageActivity::Deleted);
        MessageState state = withConversation(conversation);
        state.threads = QList<MessageThread> {threadEndingWith(message("t"))};
        // The single-thread lookup and the display list must agree on the same message.
        QCOMPARE(state.lastDisplayMessageInThread(state.threads->constFirst())->id, shown);
        QCOMPARE(state.displayThreads().constFirst().dm->id, shown);
    }

    // Without a conversation, or with an empty one, the thread's own message is used; a thread
    // with no message falls back to a local one, and with neither the result is null.
    void lastDisplayMessageWithoutConversation()
    {
        const MessageState state;
        QCOMPARE(state.lastDisplayMessageInThread(threadEndingWith(message("t")))->id, "t");
        QVERIFY(!state.lastDisplayMessageInThread(threadEndingWith(std::nullopt)));
        const MessageState empty = withConversation(ConversationState {});
        QCOMPARE(empty.lastDisplayMessageInThread(threadEndingWith(message("t")))->id, "t");
        QCOMPARE(withConversation(withMessages("local"))
                     .lastDisplayMessageInThread(threadEndingWith(std::nullopt))
                     ->id,
            "local");
    }

    // kOther's conversation has only drafts and no fetched thread, so displayThreads adds a thread
    // for it after the fetched ones. That thread shows the first draft, counts 2 drafts rather
    // than 3, and is not new. "fetched" already has a thread and gets no second one.
    void conversationOfLocalMessagesOnlyGetsItsOwnThread()
    {
        MessageState state = withConversation(withDrafts("d2 d1"));
        state.conversations.insert("fetched", withDrafts("x"));
        MessageThread fetched = threadEndingWith(message("f"));
        fetched.otherId = "fetched";
        state.threads = QList<MessageThread> {fetched};

        const QList<MessageThread> shown = state.displayThreads();
        QCOMPARE(shown.size(), 2);
        QCOMPARE(shown.at(0).otherId, "fetched");
        QCOMPARE(shown.at(1).otherId, kOther);
        QCOMPARE(shown.at(1).dm->id, "d2");
        QCOMPARE(shown.at(1).messageCount, 2);
        QVERIFY(!shown.at(1).newConversation);
        // The list count includes the added thread.
        QCOMPARE(state.currentListCount(), 2);
    }

    // Drafts come before fetched messages. A message with Sending activity is not normal; Sent and
    // no activity are. Only an ongoing activity yields a status text.
    void displayMessagesPutLocalOnesFirst()
    {
        ConversationState conversation;
        QVERIFY(conversation.displayMessages().isEmpty());
        conversation.drafts = messages("d");
        conversation.messages = messages("m2 m1");
        conversation.messageActivities = {{"d", MessageActivity::Sending}, {"m2", MessageActivity::Sent}};
        QCOMPARE(idsOf(conversation.displayMessages()), "d m2 m1");
        QVERIFY(!conversation.isNormal(message("d")));
        QVERIFY(conversation.isNormal(message("m2")));
        QVERIFY(conversation.isNormal(message("m1")));
        QCOMPARE(conversation.activityText("d"), AppTexts::commonSending());
        QCOMPARE(conversation.activityText("m1"), QString());
    }

    // Activities that were still in progress when stored come back as their failed counterparts;
    // settled ones come back unchanged; an unknown name gives no activity.
    void restoresInterruptedActivitiesAsFailures_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<std::optional<MessageActivity>>("restored");

        QTest::newRow("sending") << "sending" << std::optional(MessageActivity::SendFailed);
        QTest::newRow("deleting") << "deleting" << std::optional(MessageActivity::DeleteFailed);
        QTest::newRow("sent") << "sent" << std::optional(MessageActivity::Sent);
        QTest::newRow("sendFailed") << "sendFailed" << std::optional(MessageActivity::SendFailed);
        QTest::newRow("deleted") << "deleted" << std::optional(MessageActivity::Deleted);
        QTest::newRow("deleteFailed") << "deleteFailed" << std::optional(MessageActivity::DeleteFailed);
        QTest::newRow("unknown name") << "archived" << std::optional<MessageActivity>();
    }

    void restoresInterruptedActivitiesAsFailures()
    {
        QFETCH(QString, stored);
        QFETCH(std::optional<MessageActivity>, restored);

        // The stored form keeps each nested value as JSON text inside a string: "null" means never
        // loaded and "[]" means no drafts.
        const QJsonObject conversation {
            {"messages", "null"},
            {"drafts", "[]"},
            {"messageActivities", QString::fromUtf8(QJsonDocument(QJsonObject {{"m", stored}}).toJson())},
        };
        // The conversations map is itself JSON text keyed by user id.
        const QJsonObject json {{"conversations",
            QString::fromUtf8(QJsonDocument(QJsonObject {{kOther, conversation}}).toJson())}};
        QCOMPARE(MessageStateJson::decode(json).conversation(kOther).activityOf("m"), restored);
    }

    // Both forms must decode: nested values kept as JSON text, as encode writes them, and nested
    // values already parsed into JSON.
    void encodedStateDecodesAgain_data()
    {
        QTest::addColumn<bool>("asText");
        QTest::newRow("nested values as JSON text") << true;
        QTest::newRow("nested values as decoded JSON") << false;
    }

    void encodedStateDecodesAgain()
    {
        QFETCH(bool, asText);

        MessageState state;
        state.threads = QList<MessageThread> {threadEndingWith(message("t"))};
        // isFetching and isLoadingMore are set true before encoding, yet come back false after
        // decoding. hasMoreItems set false does survive the round trip.
        state.timestamp = 1234;
        state.hasMoreItems = false;
        state.isFetching = true;
        ConversationState conversation;
        conversation.messages = messages("m2 m1");
        conversation.drafts = messages("d");
        conversation.messageActivities.insert("d", MessageActivity::SendFailed);
        conversation.timestamp = 99;
        conversation.hasMoreItems = false;
        conversation.isLoadingMore = true;
        state.conversations.insert(kOther, conversation);
        // A conversation with no messages must come back still unloaded, with hasMoreItems at its
        // default of true.
        state.conversations.insert("never-loaded", ConversationState {});

        QJsonObject json = MessageStateJson::encode(state);
        if (!asText) {
            // As a stored map whose nested texts were decoded by an older writer.
            const auto decoded
                = [](const QJsonValue& text) { return JsonText::decode(text.toString().toUtf8()); };
            // The conversations map is parsed first, then each conversation's three nested texts
            // in turn, before the map is stored back as an object.
            QJsonObject conversations = decoded(json.value("conversations")).toObject();
            for (const QString& user : conversations.keys()) {
                QJsonObject one = conversations.value(user).toObject();
                for (const QString key : {"messages", "drafts", "messageActivities"})
                    one.insert(key, decoded(one.value(key)));
                conversations.insert(user, one);
            }
            json.insert("conversations", conversations);
            json.insert("threads", decoded(json.value("threads")));
        }

        const MessageState restored = MessageStateJson::decode(json);
        QCOMPARE(restored.threads->size(), 1);
        QCOMPARE(restored.threads->constFirst().dm->id, "t");
        QCOMPARE(restored.timestamp, std::optional<qint64>(1234));
        QVERIFY(!restored.hasMoreItems);
        QVERIFY(!restored.isFetching);
        const ConversationState back = restored.conversation(kOther);
        QCOMPARE(idsOf(*back.messages), "m2 m1");
        QCOMPARE(idsOf(back.drafts), "d");
        QCOMPARE(back.activityOf("d"), std::optional(MessageActivity::SendFailed));
        QCOMPARE(back.timestamp, std::optional<qint64>(99));
        QVERIFY(!back.hasMoreItems);
        QVERIFY(!back.isLoadingMore);
        QVERIFY(!restored.conversation("never-loaded").isLoaded());
        QVERIFY(restored.conversation("never-loaded").hasMoreItems);
    }

    // Each input must throw: a non-object, threads text that is an object rather than a list, and
    // conversations text that is not complete JSON.
    void refusesWhatIsNotAStoredState()
    {
        QVERIFY_THROWS_EXCEPTION(DecodingFailure, MessageStateJson::decode(QJsonValue(3)));
        QVERIFY_THROWS_EXCEPTION(
            DecodingFailure, MessageStateJson::decode(QJsonObject {{"threads", "{\"not\": \"a list\"}"}}));
        QVERIFY_THROWS_EXCEPTION(
            DecodingFailure, MessageStateJson::decode(QJsonObject {{"conversations", "[1"}}));
    }
};

QTEST_GUILESS_MAIN(TestMessageState)
#include "tst_message_state.moc"
