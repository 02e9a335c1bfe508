/*
 * Decodes the previous generation's JSON records for statuses, drafts and accounts, and checks how
 * they convert and re-encode. A single sample status with repost and reply fields feeds several
 * slots, edited for each case, and drafts embed it as a nested status. Decoding errors surface as
 * DecodingFailure, with a message naming the record type and the key involved.
 */
#include "data/tavlo2/Tavlo2Account.h"
#include "data/tavlo2/Tavlo2Draft.h"
#include "data/tavlo2/Tavlo2Status.h"
#include "core/errors/DecodingFailure.h"

#include <QJsonDocument>
#include <QTest>

using namespace tavlo;

class Tavlo2RecordsTest : public QObject {
    Q_OBJECT

private slots:
    void convertsStatusFieldByField();
    void convertsStatusWithoutPhoto_data();
    void convertsStatusWithoutPhoto();
    void decodesDraftsWithAndWithoutTargets();
    void decodesAccounts();
    void rejectsMissingRequiredKeys_data();
    void rejectsMissingRequiredKeys();
};

namespace {

// Invalid JSON gives an empty object, which then fails as missing keys.
QJsonObject parse(const QByteArray& json)
{
    return QJsonDocument::fromJson(json).object();
}

// The repost and reply fields are all filled in, and rawID has a fractional part.
const QByteArray kRepostedStatus = R"({
    "statusID": "Bp8wXn2VfRs", "rawID": 12345.9, "text": "太美了 转@さくら 今天的晚霞",
    "createdAt": "Sat Dec 12 10:20:40 +0000 2026", "source": "网页",
    "userID": "wangxing", "userDisplayName": "王兴",
    "userAvatarURLString": "https://avatar.fanfou.com/l0/00/wa/wangxing.jpg",
    "location": "北京", "imageURLString": "https://photo.fanfou.com/v1/a.jpg",
    "repostStatusID": "6zJqkGsRbWw", "repostUserID": "sakura_k", "repostUserDisplayName": "さくら",
    "replyStatusID": "Ff2kLp9WmQa", "replyUserID": "techdave", "replyUserDisplayName": "Dave Chen"})";

} // namespace

void Tavlo2RecordsTest::convertsStatusFieldByField()
{
    const Status status = Tavlo2Status::fromJson(parse(kRepostedStatus)).toStatus();
    QCOMPARE(status.id, QStringLiteral("Bp8wXn2VfRs"));
    // rawID 12345.9 becomes 12345 because the fraction is dropped, not rounded.
    QCOMPARE(status.rawId, 12345);
    QCOMPARE(status.location, std::optional<QString>(QStringLiteral("北京")));
    QCOMPARE(status.repostStatusId, std::optional<QString>(QStringLiteral("6zJqkGsRbWw")));
    QCOMPARE(status.repostScreenName, std::optional<QString>(QStringLiteral("さくら")));
    QCOMPARE(status.inReplyToStatusId, std::optional<QString>(QStringLiteral("Ff2kLp9WmQa")));
    QCOMPARE(status.inReplyToScreenName, std::optional<QString>(QStringLiteral("Dave Chen")));
    QCOMPARE(status.user.id, QStringLiteral("wangxing"));
    // With no separate unique ID in the record, uniqueId is also taken from userID.
    QCOMPARE(status.user.uniqueId, QStringLiteral("wangxing"));
    QCOMPARE(status.user.screenName, QStringLiteral("王兴"));
    // Counts that the record does not carry stay empty.
    QVERIFY(!status.user.followersCount);
    // The single image URL fills only the large URL.
    QCOMPARE(
        status.photo->largeUrl, std::optional<QString>(QStringLiteral("https://photo.fanfou.com/v1/a.jpg")));
    QVERIFY(!status.photo->imageUrl);
    // Flags stay false and the nested statuses stay empty even though repost and reply IDs are
    // present.
    QVERIFY(!status.favorited && !status.isSelf && !status.repostStatus && !status.inReplyToStatus);
}

void Tavlo2RecordsTest::convertsStatusWithoutPhoto_data()
{
    // Three ways a status has no image: an empty string, JSON null, and no key at all.
    QTest::addColumn<QJsonValue>("imageUrl");
    QTest::newRow("empty") << QJsonValue(QString());
    QTest::newRow("null") << QJsonValue(QJsonValue::Null);
    QTest::newRow("missing") << QJsonValue(QJsonValue::Undefined);
}

void Tavlo2RecordsTest::convertsStatusWithoutPhoto()
{
    QFETCH(QJsonValue, imageUrl);
    QJsonObject json = parse(kRepostedStatus);
    // Removing rawID checks that rawId then defaults to 0.
    json.remove(QStringLiteral("rawID"));
    // The missing row deletes the key instead of inserting a value.
    if (imageUrl.isUndefined())
        json.remove(QStringLiteral("imageURLString"));
    else
        json.insert(QStringLiteral("imageURLString"), imageUrl);
    const Status status = Tavlo2Status::fromJson(json).toStatus();
    QVERIFY(!status.photo);
    QCOMPARE(status.rawId, 0);
}

void Tavlo2RecordsTest::decodesDraftsWithAndWithoutTargets()
{
    const Tavlo2Draft bare = Tavlo2Draft::fromJson(
        parse(R"({"draftID":"D1","accountID":"A1","text":"写一半","lastModified":1702440000.5})"));
    QVERIFY(!bare.replyStatus);
    QVERIFY(!bare.repostStatus);
    // The fractional seconds of lastModified are kept.
    QCOMPARE(bare.lastModified, 1702440000.5);

    QJsonObject json
        = parse(R"({"draftID":"D2","accountID":"A1","lastModified":3,"imagePath":"drafts/D2.jpg"})");
    // Nests the full sample status as the repost target.
    json.insert(QStringLiteral("repostStatus"), parse(kRepostedStatus));
    const Tavlo2Draft reposting = Tavlo2Draft::fromJson(json);
    QCOMPARE(reposting.repostStatus->statusId, QStringLiteral("Bp8wXn2VfRs"));
    // A draft with no text key has no value at all, not an empty string.
    QVERIFY(!reposting.text);

    const QByteArray written = reposting.toJson().toJsonText();
    // Re-encoding keeps the key order and writes the absent text as null.
    QVERIFY(written.startsWith(R"({"draftID":"D2","accountID":"A1","text":null,"lastModified":3,)"));
    // Decoding the written JSON and encoding it again gives the same bytes.
    QCOMPARE(Tavlo2Draft::fromJson(QJsonDocument::fromJson(written).object()).toJson().toJsonText(), written);
}

void Tavlo2RecordsTest::decodesAccounts()
{
    const Tavlo2Account account = Tavlo2Account::fromJson(parse(R"({"accountID":"A1","uniqueID":"~u1",
        "userID":"lanzhou","displayName":"兰州拉面","oauthDict":{"oauthToken":"t","oauthSecret":"s"}})"));
    QCOMPARE(account.oauthDict->value(QStringLiteral("oauthToken")).toString(), QStringLiteral("t"));
    QVERIFY(!account.avatarUrlString);
    // toJson emits all six keys in this order, including avatarURLString although the input lacked
    // it.
    QCOMPARE(account.toJson().keys(),
        QStringList({"accountID", "uniqueID", "userID", "displayName", "avatarURLString", "oauthDict"}));
}

void Tavlo2RecordsTest::rejectsMissingRequiredKeys_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("expected");
    // Each row expects the exact message, naming the type, the quoted key and what is wrong with
    // it.
    QTest::newRow("account without userID")
        << QByteArray(R"({"accountID":"A","uniqueID":"~u","displayName":"D"})")
        << QStringLiteral("Tavlo2Account: \"userID\" is missing");
    QTest::newRow("draft with text lastModified")
        << QByteArray(R"({"draftID":"D","accountID":"A","lastModified":"yesterday"})")
        << QStringLiteral("Tavlo2Draft: \"lastModified\" is not a number");
    // An error inside the nested status names Tavlo2Status, not the draft.
    QTest::newRow("draft with status missing source")
        << QByteArray(R"({"draftID":"D","accountID":"A","lastModified":1,"replyStatus":{"statusID":"s",
            "text":"t","createdAt":"c","userID":"u","userDisplayName":"n","userAvatarURLString":"a"}})")
        << QStringLiteral("Tavlo2Status: \"source\" is missing");
}

void Tavlo2RecordsTest::rejectsMissingRequiredKeys()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, expected);
    const QJsonObject object = parse(json);
    try {
        // Only the draft rows carry draftID, so its presence picks the decoder.
        if (object.contains(QStringLiteral("draftID")))
            Tavlo2Draft::fromJson(object);
        else
            Tavlo2Account::fromJson(object);
        // Reached only if decoding did not throw.
        QFAIL("decoding succeeded");
    } catch (const DecodingFailure& failure) {
        QCOMPARE(failure.message(), expected);
    }
}

QTEST_GUILESS_MAIN(Tavlo2RecordsTest)
#include "tst_tavlo2_records.moc"
