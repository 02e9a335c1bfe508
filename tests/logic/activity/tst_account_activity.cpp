/*
 * Tests AccountActivityCubit against a local fake HTTP service, a real draft box on disk and a
 * lifecycle host channel answered inside the test. initTestCase exports the fake's base URL
 * through an environment variable and installs a lifecycle handler that records each call and
 * answers beginBackgroundTask with the id 7. init gives every test a fresh temporary folder, boxes
 * and storage, and subscribes to StatusActivityEvent so m_seen gathers announcements in order.
 * Every cubit comes from makeCubit over the same members, so building a second one over the same
 * storage acts as a restart. describe and logged turn events and log lines into strings the
 * assertions compare.
 */
#include "common/HostChannelNames.h"
#include "core/channels/HostChannelClient.h"
#include "core/errors/StoreFailure.h"
#include "core/l10n/AppTexts.h"
#include "core/log/Logger.h"
#include "data/boxes/CubitStorage.h"
#include "data/boxes/KeyedJsonTable.h"
#include "data/boxes/RecordBoxes.h"
#include "data/boxes/SqliteDatabase.h"
#include "data/events/EventStreamService.h"
#include "data/events/StatusActivityEvent.h"
#include "data/http/NetworkTransport.h"
#include "logic/activity/AccountActivityCubit.h"

#include "FakeService.h"
#include "tests/common/AwaitTask.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>

using namespace tavlo;
using namespace tavlo::fake;

namespace {

// Request paths the fake is told to answer and later asked about: text posts, photo posts,
// deletion and notification counters.
const QByteArray kUpdate = "/statuses/update.json";
const QByteArray kUpload = "/photos/upload.json";
const QByteArray kDestroy = "/statuses/destroy.json";
const QByteArray kNotification = "/account/notification.json";

// The photo object is added only when photoPath is not null, so leaving the default out gives a
// text-only status by the "~me" user.
QJsonObject statusJson(const QString& id, const QString& text, const QString& photoPath = {})
{
    QJsonObject json {
        {"id", id},
        {"rawid", 0},
        {"text", text},
        {"user", QJsonObject {{"id", "me"}, {"unique_id", "~me"}, {"screen_name", "Me"}}},
    };
    if (!photoPath.isNull())
        json.insert("photo", QJsonObject {{"filepath", photoPath}});
    return json;
}

// Drafts are parsed with the LocalStore photo origin, the origin the tests give to statuses whose
// photo is a file under the temporary folder.
Status draftStatus(const QString& id, const QString& text, const QString& photoPath = {})
{
    return Status::fromJson(statusJson(id, text, photoPath), StatusPhoto::Origin::LocalStore);
}

// The successful post carries rawid 101 instead of the draft's 0, which lets a test tell the
// returned status from the draft it sent.
FakeAnswer postedAnswer(const QString& text)
{
    QJsonObject posted = statusJson("posted-1", text);
    posted.insert("rawid", 101);
    return FakeAnswer::json(200, QJsonDocument(posted));
}

// Each argument fills the JSON key in the same position, so counters(1, 2, 3) is compared with
// Notification {1, 2, 3}.
FakeAnswer counters(int mentions, int messages, int requests)
{
    return FakeAnswer::json(200,
        QJsonDocument(QJsonObject {
            {"mentions", mentions}, {"direct_messages", messages}, {"friend_requests", requests}}));
}

UserAccount accountOf(const QString& uniqueId, const QString& token, const QString& secret)
{
    UserAccount account;
    account.uniqueId = uniqueId;
    account.credentials = Credentials {token, secret};
    return account;
}

// Activity names joined by spaces, with "!" after any event carrying an error; a failed post reads
// "posting postFailed!".
QString describe(const QList<StatusActivityEvent>& events)
{
    QStringList parts;
    for (const StatusActivityEvent& event : events)
        parts.append(statusActivityName(event.activity) + (event.error ? "!" : ""));
    return parts.join(u' ');
}

// True when any recent logger event has this level and its lines, joined by newlines, contain the
// text.
bool logged(LogLevel level, const QString& text)
{
    const auto events = logger().recentEvents();
    return std::any_of(events.cbegin(), events.cend(), [&](const OutputEvent& event) {
        return event.level == level && event.lines.join('\n').contains(text);
    });
}

// Turns a task with no result into one yielding true, so TaskOutcome<bool> can report that it
// finished.
QCoro::Task<bool> ended(QCoro::Task<> task)
{
    co_await std::move(task);
    co_return true;
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // A failing QVERIFY here returns only from this helper; the calling test carries on with the
    // file unwritten.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

class TestAccountActivity : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // The fake must be listening before its base URL exists; exporting it sends the cubit's
        // requests to the fake.
        QVERIFY(m_fake.listen());
        qputenv("TAVLO_API_BASE_URL", m_fake.baseUrl().toString().toUtf8());
        m_lifecycle.setMethodCallHandler(
            [this](QString method, QVariant arguments) -> QCoro::Task<ChannelReply> {
                // trimmed drops the trailing space a call without arguments would leave, so such a
                // call is recorded as just its method name.
                m_taskCalls << (method + ' ' + arguments.toString()).trimmed();
                // The id 7 returned here is what the tests expect to see handed back in
                // "endBackgroundTask 7".
                co_return method == channels::lifecycle::kBeginBackgroundTask ? ChannelReply::of(7)
                                                                              : ChannelReply::nothing();
            });
    }

    void init()
    {
        // emplace destroys the previous test's temporary folder and its files before making a new
        // one.
        m_dir.emplace();
        m_images = m_dir->filePath("draft_images");
        QVERIFY(QDir().mkpath(m_images));
        m_boxes = std::make_unique<RecordBoxes>(m_dir->filePath("boxes"));
        m_storage = CubitStorage::build(m_dir->filePath("support"));
        m_fake.clearRequests();
        m_taskCalls.clear();
        m_seen.clear();
        m_subscription = m_events.listen<StatusActivityEvent>(
            [this](const StatusActivityEvent& event) { m_seen.append(event); });
    }

    void cleanup()
    {
        // The subscription is cancelled before storage and boxes are released, so the next init
        // starts with one listener and nothing from the old folder.
        m_subscription.cancel();
        m_storage.reset();
        m_boxes.reset();
    }

    void postsTextOrPhotoAndRemovesTheDraft_data()
    {
        QTest::addColumn<bool>("withPhoto");
        QTest::newRow("text") << false;
        QTest::newRow("photo") << true;
    }

    // Both rows write the photo file, but only the photo row puts its path in the draft, so the
    // text row proves the bytes are not sent when not asked for.
    void postsTextOrPhotoAndRemovesTheDraft()
    {
        QFETCH(bool, withPhoto);
        const QString photo = m_images + "/prepared-1.jpg";
        writeFile(photo, "JPEG-BYTES");
        const QByteArray path = withPhoto ? kUpload : kUpdate;
        m_fake.setAnswer("POST", path, postedAnswer("hello"));
        auto cubit = makeCubit();

        const Status draft = draftStatus("draft-1", "hello", withPhoto ? photo : QString());
        const std::optional<Status> posted = awaitTask(cubit->postStatus(draft, m_me, std::nullopt, false));

        QVERIFY(posted);
        QCOMPARE(posted->rawId, 101);
        QCOMPARE(m_fake.requestsTo(path).size(), 1);
        const QByteArray body = m_fake.requestsTo(path).constFirst().body;
        // A multipart form field: the status value follows the blank line after its part header.
        QVERIFY(body.contains("name=\"status\"\r\n\r\nhello\r\n"));
        QCOMPARE(body.contains("filename=\"prepared-1.jpg\""), withPhoto);
        QCOMPARE(body.contains("JPEG-BYTES"), withPhoto);
        QVERIFY(!m_boxes->drafts().contains("draft-1"));
        QCOMPARE(cubit->state().activityOf("draft-1"), StatusActivity::Posted);
        QVERIFY(!cubit->state().hasPostingDrafts());
        // QTRY_COMPARE processes events while it polls, so announcements delivered later still
        // reach m_seen.
        QTRY_COMPARE(describe(m_seen), "posting posted");
        // The post runs inside one background task, ended with the id that beginBackgroundTask
        // returned.
        QCOMPARE(m_taskCalls, (QStringList {"beginBackgroundTask", "endBackgroundTask 7"}));
    }

    void givenTextIsSentInsteadOfTheStatusText()
    {
        m_fake.setAnswer("POST", kUpdate, postedAnswer("edited"));
        auto cubit = makeCubit();
        QVERIFY(awaitTask(
            cubit->postStatus(draftStatus("draft-1", "original"), m_me, std::nullopt, false, "edited")));
        // The extra last argument replaces the draft's own text in the request body.
        QVERIFY(m_fake.requestsTo(kUpdate).constFirst().body.contains("\r\n\r\nedited\r\n"));
    }

    void unreadablePhotoFailsThePost_data()
    {
        QTest::addColumn<QString>("photo");
        QTest::newRow("missing") << "draft_images/gone.jpg";
        QTest::newRow("empty") << "draft_images/empty.jpg";
        QTest::newRow("outside the folder") << "elsewhere.jpg";
        QTest::newRow("link out of the folder") << "draft_images/link.jpg";
        QTest::newRow("the folder itself") << "draft_images";
    }

    // Rows cover a missing file, a zero-byte file, a file beside the image folder, a link inside
    // the folder pointing out of it, and the folder itself; each must fail before any request,
    // keeping the draft.
    void unreadablePhotoFailsThePost()
    {
        QFETCH(QString, photo);
        writeFile(m_images + "/empty.jpg", {});
        writeFile(m_dir->filePath("elsewhere.jpg"), "SECRET");
        // The link and the two files are made in every row so each row's path resolves against the
        // same folder layout.
        QVERIFY(QFile::link(m_dir->filePath("elsewhere.jpg"), m_images + "/link.jpg"));
        auto cubit = makeCubit();

        const Status draft = draftStatus("draft-1", "hello", m_dir->filePath(photo));
        QVERIFY(!awaitTask(cubit->postStatus(draft, m_me, std::nullopt, false)));

        QVERIFY(m_fake.requests().isEmpty());
        QVERIFY(m_boxes->drafts().contains("draft-1"));
        QCOMPARE(cubit->state().activityOf("draft-1"), StatusActivity::PostFailed);
        QTRY_COMPARE(describe(m_seen), "posting postFailed!");
        QCOMPARE(m_seen.constLast().error->message, AppTexts::composePhotoUnreadable());
        QCOMPARE(m_taskCalls, (QStringList {"beginBackgroundTask", "endBackgroundTask 7"}));
    }

    void failedPostSurvivesARestartAsFailed()
    {
        // A 500 answer makes the post fail; the cubit lives in the inner block so it is destroyed
        // before the restart.
        m_fake.setAnswer(
            "POST", kUpdate, FakeAnswer::json(500, QJsonDocument(QJsonObject {{"error", "busy"}})));
        {
            auto cubit = makeCubit();
            QVERIFY(
                !awaitTask(cubit->postStatus(draftStatus("draft-1", "hello"), m_me, std::nullopt, false)));
            QTRY_COMPARE(describe(m_seen), "posting postFailed!");
            QCOMPARE(m_seen.constLast().error->httpStatus, 500);
        }
        // Writes the stored state out after the first cubit is gone, so the restarted one reads
        // PostFailed from storage.
        m_storage->flush();
        auto restarted = makeCubit();
        QCOMPARE(restarted->state().activityOf("draft-1"), StatusActivity::PostFailed);
        QVERIFY(m_boxes->drafts().contains("draft-1"));
    }

    void acceptedPostStaysPostedWhenTheBoxKeepsTheDraft()
    {
        // The trigger aborts every delete on the entries table, so removing the draft fails after
        // the service already accepted the post.
        SqliteDatabase(m_dir->filePath("boxes/draft_box") + SqliteDatabase::kFileExtension)
            .execute("CREATE TRIGGER keep_drafts BEFORE DELETE ON entries "
                     "BEGIN SELECT RAISE(ABORT, 'the disk refuses'); END");
        m_fake.setAnswer("POST", kUpdate, postedAnswer("hello"));
        auto cubit = makeCubit();

        QVERIFY(awaitTask(cubit->postStatus(draftStatus("draft-1", "hello"), m_me, std::nullopt, false)));

        QCOMPARE(cubit->state().activityOf("draft-1"), StatusActivity::Posted);
        QTRY_COMPARE(describe(m_seen), "posting posted");
        // Flushing surfaces the refused delete: it is logged, the box then throws StoreFailure on
        // reads, and a separate connection still finds the draft's row.
        m_boxes->drafts().flush();
        QVERIFY(logged(LogLevel::Error, "Could not store a change"));
        QVERIFY_THROWS_EXCEPTION(StoreFailure, m_boxes->drafts().contains("draft-1"));
        SqliteDatabase box(m_dir->filePath("boxes/draft_box") + SqliteDatabase::kFileExtension);
        QVERIFY(KeyedJsonTable(box).value("draft-1"));
    }

    void restoresWhatWasStored_data()
    {
        QTest::addColumn<QJsonValue>("stored");
        QTest::addColumn<QString>("activity");
        QTest::addColumn<bool>("hasCounters");

        // Both stored maps are JSON text inside the stored object, keyed by draft id and account
        // id respectively.
        const QString counters = R"({"~me":{"mentions":2,"direct_messages":1,"friend_requests":0}})";
        const auto stored = [&](const QString& activities) {
            return QJsonValue(
                QJsonObject {{"statusActivities", activities}, {"accountNotifications", counters}});
        };
        // Rows: a post cut short at shutdown restores as postFailed, an unknown name as draft,
        // undecodable activities text restores no counters either, and a missing counters map
        // drops even valid activities.
        QTest::newRow("posting was cut short") << stored(R"({"d":"posting"})") << "postFailed" << true;
        QTest::newRow("failed stays failed") << stored(R"({"d":"postFailed"})") << "postFailed" << true;
        QTest::newRow("unknown name is a draft") << stored(R"({"d":"sending"})") << "draft" << true;
        QTest::newRow("undecodable text restores nothing") << stored("{") << "" << false;
        QTest::newRow("missing map restores nothing")
            << QJsonValue(QJsonObject {{"statusActivities", R"({"d":"posted"})"}}) << "" << false;
    }

    void restoresWhatWasStored()
    {
        QFETCH(QJsonValue, stored);
        QFETCH(QString, activity);
        QFETCH(bool, hasCounters);
        m_storage->write(AccountActivityCubit::kStoragePrefix, stored);

        auto cubit = makeCubit();

        const std::optional<StatusActivity> restored = cubit->state().activityOf("d");
        QCOMPARE(restored ? statusActivityName(*restored) : QString(), activity);
        QCOMPARE(cubit->state().accountNotifications.contains("~me"), hasCounters);
        if (hasCounters)
            QCOMPARE(cubit->state().accountNotifications.value("~me").mentions, 2);
    }

    void deletingAStatusEndsDeletedOrFailed_data()
    {
        QTest::addColumn<FakeAnswer>("answer");
        QTest::addColumn<bool>("answered");
        QTest::addColumn<QString>("events");

        // A 404 still ends as deleted but returns no status; a 403 ends as deleteFailed with an
        // error. Every row leaves no activity behind.
        const auto error = [](int status) {
            return FakeAnswer::json(status, QJsonDocument(QJsonObject {{"error", "no"}}));
        };
        QTest::newRow("deleted") << postedAnswer("gone") << true << "deleting deleted";
        QTest::newRow("already gone") << error(404) << false << "deleting deleted";
        QTest::newRow("refused") << error(403) << false << "deleting deleteFailed!";
    }

    void deletingAStatusEndsDeletedOrFailed()
    {
        QFETCH(FakeAnswer, answer);
        QFETCH(bool, answered);
        QFETCH(QString, events);
        m_fake.setAnswer("POST", kDestroy, answer);
        auto cubit = makeCubit();

        const std::optional<Status> result = awaitTask(cubit->deleteStatus(draftStatus("s1", "x"), m_me));

        QCOMPARE(result.has_value(), answered);
        QTRY_COMPARE(describe(m_seen), events);
        // The status id travels as a query parameter of the destroy request.
        QCOMPARE(m_fake.requestsTo(kDestroy).constFirst().queryParameter("id"), "s1");
        QVERIFY(cubit->state().statusActivities.isEmpty());
    }

    void aFailingAccountDoesNotKeepTheOthersFromTheirCounters()
    {
        // Two queued answers for three accounts; the test expects the stranger's request to fail
        // and log, and the two answers to reach ~me and ~second in that order.
        m_fake.setAnswers("GET", kNotification, {counters(1, 2, 3), counters(4, 5, 6)});
        auto cubit = makeCubit();

        awaitTask(cubit->checkNotifications({accountOf("~stranger", "unknown-token", "unknown-secret"), m_me,
            accountOf("~second", "test-access-token-2", "test-access-secret-2")}));

        const QHash<QString, Notification>& stored = cubit->state().accountNotifications;
        QCOMPARE(stored.keys().size(), 2);
        QCOMPARE(stored.value("~me"), (Notification {1, 2, 3}));
        QCOMPARE(stored.value("~second"), (Notification {4, 5, 6}));
        QVERIFY(logged(LogLevel::Error, "getNotification error accountId: ~stranger"));
    }

    void countersChangeAndLeaveWithTheirAccount()
    {
        m_fake.setAnswer("GET", kNotification, counters(3, 2, 1));
        auto cubit = makeCubit();
        awaitTask(cubit->checkNotifications({m_me}));

        // Turns the stored {3, 2, 1} into {0, 2, 1}; an account with no counters gains no entry.
        cubit->updateNotification("~me", 0);
        cubit->updateNotification("~unknown", 5);
        QCOMPARE(cubit->state().accountNotifications.value("~me"), (Notification {0, 2, 1}));
        QVERIFY(!cubit->state().accountNotifications.contains("~unknown"));

        // An answer that arrives after its account was removed is dropped.
        TaskOutcome<bool> pass;
        // The check is started and the account removed before its answer is processed; waiting
        // then lets the answer arrive into a state that must stay empty.
        pass.start(ended(cubit->checkNotifications({m_me})));
        cubit->deleteAccountData("~me");
        QVERIFY(pass.wait());
        QVERIFY(cubit->state().accountNotifications.isEmpty());
    }

    void savingADraftKeepsItsCreationTime()
    {
        auto cubit = makeCubit();
        // The first save keeps the status id as the draft id and stores fullRepostText from the
        // fourth argument.
        const QString id = cubit->saveDraft(draftStatus("draft-1", "first"), m_me, std::nullopt, true);
        const Draft saved = *m_boxes->drafts().get(id);
        QCOMPARE(id, "draft-1");
        QVERIFY(saved.fullRepostText);

        // Passing the saved draft makes this an update: the id stays draft-1 despite the status id
        // draft-2, createdAt is kept, and the box still holds one entry.
        const QString again = cubit->saveDraft(draftStatus("draft-2", "second"), m_me, saved, false, true);
        QCOMPARE(again, "draft-1");
        const Draft updated = *m_boxes->drafts().get(id);
        QCOMPARE(updated.createdAt, saved.createdAt);
        QVERIFY(updated.statusJson.contains("second"));
        QCOMPARE(m_boxes->drafts().count(), 1);
        QCOMPARE(cubit->state().activityOf("draft-1"), StatusActivity::Draft);
        // Saving for posting is announced by the post itself.
        QTRY_COMPARE(describe(m_seen), "draft");
    }

    void deletingDraftsRemovesOnlyPhotosInsideTheFolder()
    {
        writeFile(m_images + "/a.jpg", "A");
        writeFile(m_images + "/b.jpg", "B");
        writeFile(m_dir->filePath("outside.jpg"), "O");
        const auto draftOf = [](const QString& uuid, const QString& account, const QString& photo) {
            const QString json = QString::fromUtf8(draftStatus(uuid, "x", photo).toJson().toJsonText());
            return Draft {uuid, account, 1, 1, json, false};
        };
        // A falsy result from importDrafts, deleteAccountDrafts and deleteDraft is what these
        // checks treat as success.
        auto cubit = makeCubit();
        QVERIFY(!cubit->importDrafts(
            {draftOf("a", "~me", m_images + "/a.jpg"), draftOf("o", "~me", m_dir->filePath("outside.jpg")),
                draftOf("b", "~other", m_images + "/b.jpg")}));
        QCOMPARE(m_boxes->drafts().keys(), (QStringList {"a", "o", "b"}));

        // Both ~me drafts go, but only the photo inside the image folder is deleted; the one
        // outside stays and a warning is logged.
        QVERIFY(!cubit->deleteAccountDrafts("~me"));
        QCOMPARE(m_boxes->drafts().keys(), QStringList {"b"});
        QVERIFY(!QFile::exists(m_images + "/a.jpg"));
        QVERIFY(QFile::exists(m_dir->filePath("outside.jpg")));
        QVERIFY(logged(LogLevel::Warning, "delete account drafts' local photo error: "));

        QVERIFY(!cubit->deleteDraft(*m_boxes->drafts().get("b")));
        QVERIFY(m_boxes->drafts().keys().isEmpty());
        QVERIFY(!QFile::exists(m_images + "/b.jpg"));
    }

private:
    // Each call builds a new cubit over the same boxes, storage, events, channel and network,
    // which is how a restart is simulated.
    std::unique_ptr<AccountActivityCubit> makeCubit()
    {
        return std::make_unique<AccountActivityCubit>(
            m_boxes->drafts(), m_images, m_events, m_host, m_network, m_storage);
    }

    FakeService m_fake;
    NetworkTransport m_network;
    HostMessenger m_messenger;
    HostChannelClient m_host {m_messenger};
    // The host side of the lifecycle channel on the same messenger as m_host, so the cubit's
    // lifecycle calls reach the handler from initTestCase.
    HostChannel m_lifecycle {&m_messenger, channels::kLifecycle, HostMessenger::Side::Host};
    QStringList m_taskCalls;
    EventStreamService m_events;
    EventSubscription m_subscription;
    QList<StatusActivityEvent> m_seen;
    const UserAccount m_me = accountOf("~me", "test-access-token", "test-access-secret");
    // Optional so init can replace the folder for every test.
    std::optional<QTemporaryDir> m_dir;
    QString m_images;
    std::unique_ptr<RecordBoxes> m_boxes;
    std::shared_ptr<CubitStorage> m_storage;
};

QTEST_GUILESS_MAIN(TestAccountActivity)
#include "tst_account_activity.moc"
