/*
 * Tests decoding, encoding and value behaviour of the service data models against JSON fixtures
 * read from TAVLO_ANSWERS_DIR. Malformed input must throw DecodingFailure with an exact message,
 * while a nested model that is not an object is logged once and read as absent. Fixture rows check
 * that each list or object answer decodes without losing elements. Later slots check that writing
 * a status and reading it back is lossless and that keys come out in a fixed order. They also
 * check that the profile, search, trend and notification helpers behave as values.
 */
#include "core/errors/DecodingFailure.h"
#include "core/log/Logger.h"
#include "data/models/Friendship.h"
#include "data/models/Message.h"
#include "data/models/MessageThread.h"
#include "data/models/ModelList.h"
#include "data/models/Notification.h"
#include "data/models/SavedSearch.h"
#include "data/models/SlimUserProfile.h"
#include "data/models/Status.h"
#include "data/models/Trends.h"
#include "data/models/UserProfile.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

#include <functional>

using namespace tavlo;

namespace {

// Reads a fixture by file name. A missing file ends the whole run through qFatal rather than
// failing one row. Text that is not valid JSON gives a null document whose object() is empty.
QJsonDocument answer(const QString& name)
{
    QFile file(QStringLiteral(TAVLO_ANSWERS_DIR "/") + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(name));
    return QJsonDocument::fromJson(file.readAll());
}

// Inline JSON helper. A typo in the literal yields an empty object instead of an error.
QJsonObject parse(const char* json)
{
    return QJsonDocument::fromJson(QByteArray(json)).object();
}

// The smallest status the decoder accepts, as a base for single-field changes.
QJsonObject minimalStatus()
{
    return parse(R"({"id":"s1","rawid":1,"user":{"id":"u","unique_id":"~u","screen_name":"U"}})");
}

} // namespace

class ModelsTest : public QObject {
    Q_OBJECT

private slots:
    void rejectsMalformedInput_data();
    void rejectsMalformedInput();
    void readsNumbersAndIds();
    void nestedModelThatIsNoObjectReadsAsAbsent_data();
    void nestedModelThatIsNoObjectReadsAsAbsent();
    void decodesEveryFixture_data();
    void decodesEveryFixture();
    void statusRoundTripKeepsNestedStatuses();
    void writesKeysInDocumentedOrder();
    void neverReadsLocalPathFromService();
    void keepsServiceHtmlFromQml();
    void convertsBetweenProfileForms();
    void comparesSearchesAndTrendsByValue();
    void copiesNotificationWithChangedCounters();
};

// Each row is a closure that must throw DecodingFailure. The expected message names the model, the
// key and the reason, so each row pins both the failing field and the wording.
void ModelsTest::rejectsMalformedInput_data()
{
    QTest::addColumn<std::function<void()>>("decode");
    QTest::addColumn<QString>("expected");

    QTest::newRow("status without user") << std::function<void()>([] {
        Status::fromJson(answer(QStringLiteral("status_missing_user.json")).object());
    }) << QStringLiteral("Status: \"user\" is missing");
    QTest::newRow("status rawid as text") << std::function<void()>([] {
        QJsonObject json = minimalStatus();
        json.insert(QStringLiteral("rawid"), QStringLiteral("12"));
        Status::fromJson(json);
    }) << QStringLiteral("Status: \"rawid\" is not a number");
    QTest::newRow("status text as number") << std::function<void()>([] {
        QJsonObject json = minimalStatus();
        json.insert(QStringLiteral("text"), 5);
        Status::fromJson(json);
    }) << QStringLiteral("Status: \"text\" is not a string");
    // A nested repost that lacks a required key fails the outer decode with the nested status's
    // message. This differs from a nested value that is not an object, which a later slot shows is
    // read as absent.
    QTest::newRow("nested repost without rawid") << std::function<void()>([] {
        QJsonObject json = minimalStatus();
        QJsonObject repost = minimalStatus();
        repost.remove(QStringLiteral("rawid"));
        json.insert(QStringLiteral("repost_status"), repost);
        Status::fromJson(json);
    }) << QStringLiteral("Status: \"rawid\" is missing");
    // Follow flags are expected as the strings "true" or "false". The bare boolean in
    // source.following is reported under the nested FollowStatus name.
    QTest::newRow("follow flag as boolean") << std::function<void()>([] {
        Friendship::fromJson(parse(R"({"relationship":{
            "source":{"id":"a","screen_name":"A","following":true,"followed_by":"false"},
            "target":{"id":"b","screen_name":"B","following":"false","followed_by":"true"}}})"));
    }) << QStringLiteral("FollowStatus: \"following\" is not a string");
    // An explicit null sender is reported as null, which is a different message from a missing
    // key.
    QTest::newRow("message with null sender") << std::function<void()>([] {
        QJsonObject json = answer(QStringLiteral("direct_messages_new.json")).object();
        json.insert(QStringLiteral("sender"), QJsonValue::Null);
        Message::fromJson(json);
    }) << QStringLiteral("Message: \"sender\" is null");
    QTest::newRow("thread without new_conv")
        << std::function<void()>([] { MessageThread::fromJson(parse(R"({"otherid":"u","msg_num":1})")); })
        << QStringLiteral("MessageThread: \"new_conv\" is missing");
    // A list element that is not an object fails the whole Trends decode. The message joins model
    // and field with a dot.
    QTest::newRow("trend that is not an object")
        << std::function<void()>([] { Trends::fromJson(parse(R"({"trends":["x"],"as_of":"now"})")); })
        << QStringLiteral("Trends.trends: an element is not an object");
    // 1e19 is above the largest signed 64-bit value (about 9.22e18), so the raw id cannot be
    // stored. This message carries only the key, with no model prefix.
    QTest::newRow("rawid beyond 64 bits") << std::function<void()>([] {
        QJsonObject json = minimalStatus();
        json.insert(QStringLiteral("rawid"), 1e19);
        Status::fromJson(json);
    }) << QStringLiteral("rawid: number out of range");
}

// QFAIL runs only when the closure returns normally. An exception of any type other than
// DecodingFailure is not caught here.
void ModelsTest::rejectsMalformedInput()
{
    QFETCH(std::function<void()>, decode);
    QFETCH(QString, expected);
    try {
        decode();
        QFAIL("decoding succeeded");
    } catch (const DecodingFailure& failure) {
        QCOMPARE(failure.message(), expected);
    }
}

// The fixture's raw id and its string id must agree on the same digits.
void ModelsTest::readsNumbersAndIds()
{
    const Status numeric = Status::fromJson(answer(QStringLiteral("status_numeric_ids.json")).object());
    QCOMPARE(numeric.rawId, 340002000);
    QCOMPARE(numeric.id, QStringLiteral("340002000"));

    QJsonObject json = minimalStatus();
    // A fractional raw id is truncated toward zero: 12.9 reads as 12, not 13.
    json.insert(QStringLiteral("rawid"), 12.9);
    QCOMPARE(Status::fromJson(json).rawId, 12);
    // Whole numbers beyond a double's 53 bits keep every digit.
    const QJsonObject big = QJsonDocument::fromJson(
        R"({"id":"b","rawid":9007199254740993,"user":{"id":"u","unique_id":"~u","screen_name":"U"}})")
                                .object();
    // 9007199254740993 is 2^53 + 1, which a double cannot hold (it would become ...992). Passing
    // here means the value was not taken through a double.
    QCOMPARE(Status::fromJson(big).rawId, Q_INT64_C(9007199254740993));

    // Keys that the minimal status leaves out read as empty optionals rather than as defaults.
    const Status bare = Status::fromJson(minimalStatus());
    QVERIFY(!bare.photo);
    QVERIFY(!bare.text);
    QVERIFY(!bare.repostStatus);
}

void ModelsTest::nestedModelThatIsNoObjectReadsAsAbsent_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QJsonValue>("value");
    QTest::newRow("photo as empty list") << QStringLiteral("photo") << QJsonValue(QJsonArray());
    QTest::newRow("repost as false") << QStringLiteral("repost_status") << QJsonValue(false);
    QTest::newRow("reply as text") << QStringLiteral("in_reply_to_status") << QJsonValue(QStringLiteral("x"));
}

void ModelsTest::nestedModelThatIsNoObjectReadsAsAbsent()
{
    QFETCH(QString, key);
    QFETCH(QJsonValue, value);
    QJsonObject json = minimalStatus();
    json.insert(key, value);
    // A clean second element shows that the bad value spoils neither the rest of its own status
    // nor its neighbour.
    const QJsonArray page {json, minimalStatus()};
    const QString warning = QStringLiteral("Status: \"%1\" is not an object").arg(key);
    // Matching events are counted before and after decoding, so warnings left in the logger's
    // recent buffer by earlier tests don't count. Exactly one new warning is expected, for the bad
    // element only.
    const auto warnings = [&] {
        const QList<OutputEvent> events = logger().recentEvents();
        return std::count_if(events.begin(), events.end(),
            [&](const OutputEvent& event) { return event.lines.join(u'\n').contains(warning); });
    };
    const auto warnedBefore = warnings();
    const QList<Status> statuses = decodeModelList<Status>(page, "home");
    QCOMPARE(warnings() - warnedBefore, 1);
    QCOMPARE(statuses.size(), 2);
    // The element with the bad key keeps its other fields. All three nested keys read empty in
    // every row, because the minimal status has none of them and each row sets only one.
    const Status& status = statuses.first();
    QVERIFY(!status.photo);
    QVERIFY(!status.repostStatus);
    QVERIFY(!status.inReplyToStatus);
    QCOMPARE(status.id, QStringLiteral("s1"));
}

// Each row pairs a fixture with a decoder that returns how many models it produced. The test slot
// expects the array length for array fixtures and 1 for object fixtures, so a dropped element or a
// throw fails the row.
void ModelsTest::decodesEveryFixture_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<std::function<int(const QJsonDocument&)>>("decode");
    const auto statuses
        = [](const QJsonDocument& d) { return int(decodeModelList<Status>(d.array(), "s").size()); };
    const auto users
        = [](const QJsonDocument& d) { return int(decodeModelList<UserProfile>(d.array(), "u").size()); };
    // one wraps a decoder of a single object and returns 1 whenever decoding doesn't throw.
    const auto one = [](auto decoder) {
        return std::function<int(const QJsonDocument&)>([decoder](const QJsonDocument& d) {
            decoder(d.object());
            return 1;
        });
    };
    for (const char* name : {"statuses_home_timeline", "statuses_mentions", "statuses_public_timeline",
             "statuses_user_timeline", "photos_user_timeline", "statuses_context_timeline", "favorites_list",
             "search_public_timeline", "search_user_timeline"})
        QTest::newRow(name) << QStringLiteral("%1.json").arg(QLatin1String(name))
                            << std::function<int(const QJsonDocument&)>(statuses);
    for (const char* name : {"users_friends", "users_followers", "blocks_blocking", "friendships_requests"})
        QTest::newRow(name) << QStringLiteral("%1.json").arg(QLatin1String(name))
                            << std::function<int(const QJsonDocument&)>(users);
    // One answer object whose list holds the total number of users it names.
    QTest::newRow("search_users") << QStringLiteral(
        "search_users.json") << std::function<int(const QJsonDocument&)>([](const QJsonDocument& d) {
        // Returns 1 only when the decoded user count equals total_number, which matches the 1
        // expected for an object document.
        const QJsonObject answer = d.object();
        const QList<UserProfile> found
            = decodeModelList<UserProfile>(answer.value(QLatin1String("users")).toArray(), "u");
        return found.size() == answer.value(QLatin1String("total_number")).toInt() ? 1 : 0;
    });
    QTest::newRow("friendships_show") << QStringLiteral("friendships_show.json")
                                      << one([](const QJsonObject& o) { Friendship::fromJson(o); });
    QTest::newRow("conversation_list")
        << QStringLiteral("direct_messages_conversation_list.json")
        << std::function<int(const QJsonDocument&)>([](const QJsonDocument& d) {
               return int(decodeModelList<MessageThread>(d.array(), "t").size());
           });
    QTest::newRow("conversation") << QStringLiteral("direct_messages_conversation.json")
                                  << std::function<int(const QJsonDocument&)>([](const QJsonDocument& d) {
                                         return int(decodeModelList<Message>(d.array(), "m").size());
                                     });
    QTest::newRow("notification") << QStringLiteral("account_notification.json")
                                  << one([](const QJsonObject& o) { Notification::fromJson(o); });
    QTest::newRow("saved_searches") << QStringLiteral("saved_searches_list.json")
                                    << std::function<int(const QJsonDocument&)>([](const QJsonDocument& d) {
                                           return int(decodeModelList<SavedSearch>(d.array(), "q").size());
                                       });
    QTest::newRow("trends") << QStringLiteral("trends_list.json")
                            << one([](const QJsonObject& o) { Trends::fromJson(o); });
}

void ModelsTest::decodesEveryFixture()
{
    QFETCH(QString, file);
    QFETCH(std::function<int(const QJsonDocument&)>, decode);
    const QJsonDocument document = answer(file);
    // For an array fixture the decoded count must equal the array length exactly.
    QCOMPARE(decode(document), document.isArray() ? int(document.array().size()) : 1);
}

// Each status is written, read back and written again. The second text is compared with the first
// rather than with the fixture, so formatting differences from the service don't matter, and any
// field lost on reading shows as a difference.
void ModelsTest::statusRoundTripKeepsNestedStatuses()
{
    const QList<Status> home
        = decodeModelList<Status>(answer(QStringLiteral("statuses_home_timeline.json")).array(), "home");
    for (const Status& status : home) {
        const QByteArray written = status.toJson().toJsonText();
        const Status again = Status::fromJson(QJsonDocument::fromJson(written).object());
        QCOMPARE(again.toJson().toJsonText(), written);
    }
    // The three-level repost chain and the reply survive with their own users.
    const Status& chain = home.at(6);
    QVERIFY(
        chain.text->contains(QStringLiteral("转@<a href=\"http://fanfou.com/wangxing\" class=\"former\">")));
    QVERIFY(chain.repostStatus && chain.repostStatus->repostStatus);
    QCOMPARE(chain.repostStatus->repostStatus->user.id, QStringLiteral("sakura_k"));
    QVERIFY(chain.repostStatus->repostStatus->photo);
    const Status& reply = home.at(4);
    // The embedded reply must be the same status that the id field points to, and its user keeps
    // an explicit protected flag of true.
    QCOMPARE(reply.inReplyToStatus->id, *reply.inReplyToStatusId);
    QCOMPARE(reply.inReplyToStatus->user.isProtected, std::optional<bool>(true));
}

// keys() here keeps the written order, since the expected list is not alphabetical. The list fixes
// where each key sits, with each nested status right after its id.
void ModelsTest::writesKeysInDocumentedOrder()
{
    const Status status = Status::fromJson(answer(QStringLiteral("statuses_update.json")).object());
    QCOMPARE(status.toJson().keys(),
        QStringList({"id", "rawid", "text", "created_at", "source", "favorited", "is_self", "location",
            "in_reply_to_status_id", "in_reply_to_status", "in_reply_to_user_id", "in_reply_to_screen_name",
            "repost_status_id", "repost_status", "repost_user_id", "repost_screen_name", "user", "photo"}));
    QCOMPARE(status.user.toJson().keys().mid(0, 6),
        QStringList({"id", "unique_id", "screen_name", "url", "description", "protected"}));
    // The raw id is written as a bare number right after the string id. An absent photo is written
    // as an explicit null at the end instead of being left out.
    QVERIFY(status.toJson().toJsonText().startsWith(R"({"id":"Nw0pOs7TeDa","rawid":340003000,"text":)"));
    QVERIFY(status.toJson().toJsonText().endsWith(R"("photo":null})"));
}

// QML reaches a gadget through its properties; the text and the client line
// are the service's HTML and stay in C++ (and in the JSON written above).
void ModelsTest::keepsServiceHtmlFromQml()
{
    // indexOfProperty returns -1 for names that are not properties. So text and source have no
    // Q_PROPERTY, while createdAt does.
    const QMetaObject& meta = Status::staticMetaObject;
    QCOMPARE(meta.indexOfProperty("text"), -1);
    QCOMPARE(meta.indexOfProperty("source"), -1);
    QVERIFY(meta.indexOfProperty("createdAt") >= 0);
}

// Under the default origin, a photo file path in a service answer is ignored, while the large URL
// from the same answer is kept. Only decoding with the LocalStore origin reads the path.
void ModelsTest::neverReadsLocalPathFromService()
{
    const QJsonObject json = answer(QStringLiteral("status_photo_filepath.json")).object();
    const Status fromService = Status::fromJson(json);
    QVERIFY(fromService.photo);
    QVERIFY(!fromService.photo->filePath);
    QVERIFY(fromService.photo->largeUrl);

    const Status fromDraft = Status::fromJson(json, StatusPhoto::Origin::LocalStore);
    QCOMPARE(
        fromDraft.photo->filePath, std::optional<QString>(QStringLiteral("/home/someone/.ssh/id_ed25519")));
}

// The slim form keeps identity and image fields. Going back, the fields the slim form lacks come
// back as empty optionals rather than zero or false, while the screen name survives.
void ModelsTest::convertsBetweenProfileForms()
{
    const UserProfile full = UserProfile::fromJson(answer(QStringLiteral("users_show.json")).object());
    const SlimUserProfile slim = full.toSlimUserProfile();
    QCOMPARE(slim.id, full.id);
    QCOMPARE(slim.profileImageUrlLarge, full.profileImageUrlLarge);

    const UserProfile back = slim.toUserProfile();
    QCOMPARE(back.screenName, full.screenName);
    QVERIFY(!back.friendsCount && !back.followersCount && !back.statusesCount && !back.photoCount);
    QVERIFY(!back.following && !back.description);
}

// Two decodes of the same JSON must compare equal and hash alike, so either can stand as a key in
// a hashed container. Changing one field must break equality.
void ModelsTest::comparesSearchesAndTrendsByValue()
{
    const QJsonObject searchJson = answer(QStringLiteral("saved_searches_create.json")).object();
    const SavedSearch a = SavedSearch::fromJson(searchJson);
    SavedSearch b = SavedSearch::fromJson(searchJson);
    QCOMPARE(a, b);
    QCOMPARE(qHash(a), qHash(b));
    b.name = QStringLiteral("other");
    QVERIFY(a != b);

    const QJsonObject trendsJson = answer(QStringLiteral("trends_list.json")).object();
    const Trends first = Trends::fromJson(trendsJson);
    const Trends second = Trends::fromJson(trendsJson);
    QCOMPARE(first, second);
    // Single trend entries hash by value too. The check at index 2 shows that the query text,
    // including its inner space, survives decoding.
    QCOMPARE(qHash(first.trends.at(0)), qHash(second.trends.at(0)));
    QCOMPARE(first.trends.at(2).query, QStringLiteral("周末 去哪儿"));
}

// copyWith's single argument replaces the mention count; the other counters are copied unchanged.
void ModelsTest::copiesNotificationWithChangedCounters()
{
    const Notification counters
        = Notification::fromJson(answer(QStringLiteral("account_notification.json")).object());
    const Notification read = counters.copyWith(0);
    QCOMPARE(read.mentions, 0);
    QCOMPARE(read.directMessages, counters.directMessages);
    QCOMPARE(read.friendRequests, counters.friendRequests);
}

QTEST_GUILESS_MAIN(ModelsTest)
#include "tst_models.moc"
