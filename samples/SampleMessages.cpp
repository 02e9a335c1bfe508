/*
 * Builds the direct-message sample from messages_sample.json. The threads and one conversation are
 * turned into a MessageState, which is written and flushed into a CubitStorage in a temporary
 * directory before MessageCubit is made over it. A QTcpServer listens on loopback, and its URL
 * goes into the API base URL environment variable before the repository and cubits are made.
 * answer() serves the fixture's first page of threads, an empty list for every other request, and
 * leaves sends unanswered.
 */
#include "SampleMessages.h"

#include "common/TavloNames.h"
#include "core/util/FanfouDateString.h"
#include "logic/messages/MessageStateJson.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpSocket>

namespace tavlo::samples {

namespace {

const QString kSelf = QStringLiteral("linqiao");
const QString kOther = QStringLiteral("wangxing");

// A fixture that cannot be opened logs a warning and returns an undefined value. Unparsable JSON
// gives an empty object. Either way, toObject then yields an empty object and the sample has no
// threads.
QJsonValue readFixture(const QString& name)
{
    QFile input(QDir(QStringLiteral(TAVLO_SAMPLE_FIXTURES_DIR)).filePath(name));
    if (!input.open(QIODevice::ReadOnly)) {
        qWarning("SampleMessages: cannot read %s", qPrintable(name));
        return {};
    }
    const QJsonDocument document = QJsonDocument::fromJson(input.readAll());
    return document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
}

QJsonObject user(const QString& id, const QString& name)
{
    return {{"id", id}, {"unique_id", "~" + id}, {"screen_name", name}};
}

// A message of the fixture, {"id", "text", "mine", "minutesAgo"}, between the
// sample account and the other user of its thread.
Message messageOf(const QJsonObject& entry, const QJsonObject& self, const QJsonObject& other)
{
    // minutesAgo counts back from now, so 90 gives a time 5400 seconds ago. mine makes the sample
    // account the sender and the other user the recipient.
    const bool mine = entry.value("mine").toBool();
    const QDateTime sent
        = QDateTime::currentDateTimeUtc().addSecs(-60 * entry.value("minutesAgo").toInteger());
    const QJsonObject& sender = mine ? self : other;
    const QJsonObject& recipient = mine ? other : self;
    return Message::fromJson({
        {"id", entry.value("id")},
        {"text", entry.value("text")},
        {"sender_id", sender.value("id")},
        {"recipient_id", recipient.value("id")},
        {"sender_screen_name", sender.value("screen_name")},
        {"recipient_screen_name", recipient.value("screen_name")},
        {"sender", sender},
        {"recipient", recipient},
        {"created_at", FanfouDateString::toFanfouDateString(sent)},
    });
}

} // namespace

SampleMessages::SampleMessages(QObject* parent)
    : QObject(parent)
{
    const QJsonObject fixture = readFixture(QStringLiteral("messages_sample.json")).toObject();
    const QJsonObject self = user(kSelf, QStringLiteral("Lin Qiao"));

    // The threads, each ending with its last message.
    MessageState state;
    QList<MessageThread> threads;
    QJsonArray threadAnswer;
    for (const QJsonValue& value : fixture.value("threads").toArray()) {
        const QJsonObject entry = value.toObject();
        const QJsonObject other = user(entry.value("otherId").toString(), entry.value("name").toString());
        const Message last = messageOf(entry.value("last").toObject(), self, other);
        // Each thread wraps its last message as "dm", with msg_num fixed at 3 and new_conv taken
        // from "unread". The same object feeds both the served answer and the stored state, so the
        // two agree.
        QJsonObject thread {{"dm", last.toJson().toJsonObject()}, {"otherid", other.value("id")},
            {"msg_num", 3}, {"new_conv", entry.value("unread").toBool()}};
        threadAnswer.append(thread);
        threads.append(MessageThread::fromJson(thread));
    }
    state.threads = threads;
    state.hasMoreItems = false;
    // The compact JSON is kept and served for every first-page request.
    m_threadsAnswer = QJsonDocument(threadAnswer).toJson(QJsonDocument::Compact);

    // The conversation with the first thread's user: what the service
    // returned, then what is sent, being sent and failed.
    const QJsonObject other = user(kOther, QStringLiteral("王兴"));
    ConversationState conversation;
    QList<Message> fetched;
    for (const QJsonValue& value : fixture.value("conversation").toArray())
        fetched.append(messageOf(value.toObject(), self, other));
    conversation.messages = fetched;
    conversation.hasMoreItems = false;
    for (const QJsonValue& value : fixture.value("drafts").toArray()) {
        const QJsonObject entry = value.toObject();
        const Message draft = messageOf(entry, self, other);
        conversation.drafts.append(draft);
        // An activity name that messageActivityFromName does not recognise leaves the draft with
        // no activity.
        if (const std::optional<MessageActivity> activity
            = messageActivityFromName(entry.value("activity").toString()))
            conversation.messageActivities.insert(draft.id, *activity);
    }
    // The conversation is stored under the other user's id, the same id the profile and
    // conversation controllers use.
    state.conversations.insert(kOther, conversation);

    // With no port given, listen picks a free port, which serverPort reads back for the
    // environment variable.
    m_service.listen(QHostAddress::LocalHost);
    connect(&m_service, &QTcpServer::newConnection, this, &SampleMessages::answer);
    qputenv(
        names::kApiBaseUrlEnv, QByteArray("http://127.0.0.1:") + QByteArray::number(m_service.serverPort()));

    // Flushing puts the encoded state in storage before MessageCubit is built over it.
    m_storage = CubitStorage::build(m_dir.path(), std::chrono::milliseconds(0));
    m_storage->write(QStringLiteral("MessageCubitthreads"), MessageStateJson::encode(state));
    m_storage->flush();
    auto repository = std::make_shared<ApiRepository>(Credentials {}, m_network);
    m_messages = std::make_unique<MessageCubit>(repository, m_storage);
    m_profile = std::make_unique<ProfileCubit>(
        kOther, repository, nullptr, SlimUserProfile::fromJson(other).toUserProfile());
    UserProfile selfProfile = SlimUserProfile::fromJson(self).toUserProfile();
    m_threads = std::make_unique<PrivateMsgPageController>(
        PrivateMsgPageController::Parts {.messages = m_messages.get()});
    // One message on its way: stored sends count as failed when read back.
    m_messages->send(messageOf(fixture.value("sending").toObject(), self, other), kOther);
    m_conversation = std::make_unique<ConversationPageController>(ConversationPageController::Parts {
        .messages = m_messages.get(), .profile = m_profile.get(), .userId = kOther, .self = selfProfile});
}

SampleMessages::~SampleMessages() = default;

void SampleMessages::answer()
{
    // Drains every pending connection, since one newConnection signal can stand for several.
    while (QTcpSocket* socket = m_service.nextPendingConnection()) {
        // Each socket deletes itself once the peer or the answer closes it.
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
            const QByteArray request = socket->readAll();
            // A send is never answered, so the message it sends stays on its way.
            if (socket->property("held").toBool() || request.startsWith("POST /direct_messages/new.json")) {
                socket->setProperty("held", true);
                return;
            }
            // The first page of threads is the fixture's; every other list
            // (more threads, newer or older messages) is empty.
            const bool firstThreads = request.startsWith("GET /direct_messages/conversation_list.json")
                && request.left(request.indexOf('\n')).contains("page=1");
            const QByteArray body = firstThreads ? m_threadsAnswer : QByteArray("[]");
            // Content-Length comes from the body's size, and Connection: close matches the
            // disconnect that follows.
            socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: "
                + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
            socket->disconnectFromHost();
        });
    }
}

} // namespace tavlo::samples
