/*
 * Drives DraftListModel directly against a fresh RecordBoxes store in a temporary folder, without
 * loading QML. The tests cover counts and texts, ordering, the account filter, row labels, the
 * posting lock, the deletion path, swipe outcomes and photo thumbnails. Each test seeds drafts
 * through draftOf and then builds the model with makeModel. The model's deletion callback either
 * reports a storage failure or records the id in m_deleted and removes the draft. init and cleanup
 * recreate the folder and store for every test, and cleanup destroys the model before the store
 * and folder it reads from.
 */
#include "core/l10n/AppLocalizations.h"
#include "data/boxes/RecordBoxes.h"
#include "screens/drafts/DraftListModel.h"

#include "tests/screens/drafts/DraftFixtures.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

using namespace tavlo;

// What the drafts page shows and allows, decided without QML.
class TestDraftListModel : public QObject {
    Q_OBJECT

    QStringList shownIds() const
    {
        // Collects draft ids in the model's display order, so comparisons check order as well as
        // membership.
        QStringList ids;
        for (const DraftRow& row : m_model->items())
            ids << row.draft.uuid;
        return ids;
    }

private slots:
    void init()
    {
        // Fixes the language to English because subtitles, empty texts and labels below are
        // compared as English strings.
        AppLocalizations::global().setLanguage(AppLanguage::English);
        // emplace builds a new temporary directory for each test; cleanup removed the previous
        // one, so no drafts carry over.
        m_dir.emplace();
        m_images = m_dir->filePath("draft_images");
        // The images folder must exist before any model is created, since thumbnails only count
        // files inside it.
        QDir().mkpath(m_images);
        m_boxes = std::make_unique<RecordBoxes>(m_dir->filePath("boxes"));
        // Clears the ids recorded by the previous test's deletion callback.
        m_deleted.clear();
    }
    void cleanup()
    {
        // The model holds the store's drafts box, so it goes first, then the store, then the
        // folder holding the store's files.
        m_model.reset();
        m_boxes.reset();
        m_dir.reset();
    }

    void subtitleAndEmptyText_data()
    {
        QTest::addColumn<int>("drafts");
        QTest::addColumn<QString>("account");
        QTest::addColumn<QString>("subtitle");
        QTest::addColumn<QString>("empty");
        // Rows give the number of seeded drafts, the account the model is built for (empty means
        // all), the expected subtitle and the expected empty text; the empty text depends only on
        // whether an account is chosen, not on the count.
        QTest::newRow("none of all") << 0 << ""
                                     << "0 drafts"
                                     << "No drafts yet";
        QTest::newRow("none of an account") << 0 << "~me"
                                            << "0 drafts"
                                            << "This account has no drafts yet";
        QTest::newRow("one") << 1 << "~me"
                             << "1 draft"
                             << "This account has no drafts yet";
        QTest::newRow("two") << 2 << ""
                             << "2 drafts"
                             << "No drafts yet";
    }
    void subtitleAndEmptyText()
    {
        QFETCH(int, drafts);
        QFETCH(QString, account);
        QFETCH(QString, subtitle);
        QFETCH(QString, empty);
        // Every draft is stored under ~me with lastModified equal to its index, so both account
        // choices count all of them.
        for (int i = 0; i < drafts; ++i)
            m_boxes->drafts().put(draftOf(QString::number(i), "~me", i, "text"));
        makeModel(account);
        QCOMPARE(m_model->count(), drafts);
        QCOMPARE(m_model->subtitle(), subtitle);
        QCOMPARE(m_model->emptyText(), empty);
    }

    // Newest first; only the chosen account's, all without one.
    void filtersByAccountNewestFirst()
    {
        // Stored out of order (100, 300, 200) so that only sorting by lastModified puts new before
        // old; other is the newest but belongs to another account.
        m_boxes->drafts().putAll({draftOf("old", "~me", 100, "a"), draftOf("other", "~other", 300, "b"),
            draftOf("new", "~me", 200, "c")});
        makeModel("~me");
        QCOMPARE(shownIds(), (QStringList {"new", "old"}));

        // selectAccount must emit selectionChanged exactly once and switch the list and the avatar
        // together.
        QSignalSpy selection(m_model.get(), &DraftListModel::selectionChanged);
        m_model->selectAccount("~other", "https://avatar.example/other.jpg");
        QCOMPARE(selection.count(), 1);
        QCOMPARE(shownIds(), QStringList {"other"});
        QCOMPARE(m_model->selectedAvatarUrl(), "https://avatar.example/other.jpg");

        // An empty account means all accounts, so all three show, ordered 300, 200, 100.
        m_model->selectAccount({}, {});
        QCOMPARE(shownIds(), (QStringList {"other", "new", "old"}));
    }

    void labelsTellKindAndState_data()
    {
        QTest::addColumn<QJsonObject>("extra");
        QTest::addColumn<std::optional<StatusActivity>>("activity");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("kindLabel");
        QTest::addColumn<QString>("stateLabel");
        QTest::addColumn<bool>("locked");
        // A reply is recognised from the in_reply_to fields and labelled with that screen name; a
        // repost carries a nested status whose user's screen name goes into the label.
        const QJsonObject reply {{"in_reply_to_status_id", "s1"}, {"in_reply_to_screen_name", "Ann"}};
        const QJsonObject repost {{"repost_status_id", "s2"},
            {"repost_status",
                QJsonObject {{"id", "s2"}, {"rawid", 2}, {"text", "x"},
                    {"user", QJsonObject {{"id", "bo"}, {"unique_id", "~bo"}, {"screen_name", "Bo"}}}}}};
        // 2026-12-12 08:00 UTC; the tests run in UTC.
        QTest::newRow("new post, saved")
            << QJsonObject {} << std::optional<StatusActivity>() << int(DraftKind::NewPost) << "New post"
            << "Edited on 2026/12/12" << false;
        // With no activity the state label shows the edit date; PostFailed shows the failure date;
        // Posting shows the sending text and locks the row; Posted shows the sent text and leaves
        // the row unlocked.
        QTest::newRow("reply, failed")
            << reply << std::optional(StatusActivity::PostFailed) << int(DraftKind::Reply) << "Reply to Ann"
            << "Failed on 2026/12/12" << false;
        QTest::newRow("repost, posting")
            << repost << std::optional(StatusActivity::Posting) << int(DraftKind::Repost) << "Repost Bo"
            << "Sending…" << true;
        QTest::newRow("posted") << QJsonObject {} << std::optional(StatusActivity::Posted)
                                << int(DraftKind::NewPost) << "New post"
                                << "Sent!" << false;
    }
    void labelsTellKindAndState()
    {
        QFETCH(QJsonObject, extra);
        QFETCH(std::optional<StatusActivity>, activity);
        QFETCH(int, kind);
        QFETCH(QString, kindLabel);
        QFETCH(QString, stateLabel);
        QFETCH(bool, locked);
        // The draft's lastModified is set to this instant, and the state label's date is taken
        // from it.
        const qint64 day = QDateTime(QDate(2026, 12, 12), QTime(8, 0), Qt::UTC).toMSecsSinceEpoch();
        m_boxes->drafts().put(draftOf("d", "~me", day, "hello", {}, extra));
        makeModel("~me");
        // Activities are keyed by draft uuid; a draft with no entry counts as merely saved.
        if (activity)
            m_model->setActivities({{"d", *activity}});
        // Only one draft is stored, so row 0 is that draft.
        const DraftRow& row = m_model->items().at(0);
        QCOMPARE(int(row.kind), kind);
        QCOMPARE(row.kindLabel, kindLabel);
        QCOMPARE(row.stateLabel, stateLabel);
        QCOMPARE(row.text, "hello");
        QCOMPARE(row.locked(), locked);
    }

    // A draft being posted can be neither reopened nor deleted.
    void postingDraftIsLocked()
    {
        const Draft draft = draftOf("d", "~me", 1, "hello");
        m_boxes->drafts().put(draft);
        makeModel("~me");
        // Before any activity, draftToOpen returns the whole Draft wrapped in a QVariant.
        QCOMPARE(m_model->draftToOpen("d").value<Draft>(), draft);
        QVERIFY(m_model->canDelete("d"));

        m_model->setActivities({{"d", StatusActivity::Posting}});
        // While the draft is posting, draftToOpen gives an invalid QVariant, and deleteDraft never
        // calls the callback, so m_deleted stays empty and the store keeps the draft.
        QVERIFY(!m_model->draftToOpen("d").isValid());
        QVERIFY(!m_model->canDelete("d"));
        m_model->deleteDraft("d");
        QVERIFY(m_deleted.isEmpty());
        QVERIFY(m_boxes->drafts().contains("d"));

        // Failed, it is the user's again.
        m_model->setActivities({{"d", StatusActivity::PostFailed}});
        // After PostFailed the lock lifts, and deletion goes through the callback, which removes
        // the draft; the model then drops its row.
        m_model->deleteDraft("d");
        QCOMPARE(m_deleted, QStringList {"d"});
        QCOMPARE(m_model->count(), 0);
    }

    void deletionFailureIsTold()
    {
        m_boxes->drafts().put(draftOf("d", "~me", 1, "hello"));
        makeModel("~me");
        // Makes the callback return a Storage failure instead of deleting anything.
        m_failDeletion = true;
        QSignalSpy failed(m_model.get(), &DraftListModel::deletionFailed);
        m_model->deleteDraft("d");
        QCOMPARE(failed.count(), 1);
        // The failure arrives as a FailureNotice in the signal's first argument, with a fixed
        // title; the row stays because nothing was removed.
        QCOMPARE(failed.at(0).at(0).value<FailureNotice>().title, "Couldn't delete the draft");
        QCOMPARE(m_model->count(), 1);
        m_failDeletion = false;
    }

    // Only a swipe from end to start, far enough, asks to delete.
    void swipeReleases_data()
    {
        QTest::addColumn<double>("fraction");
        QTest::addColumn<int>("outcome");
        // Fractions are signed, and negative means toward the start: -0.5 commits, -0.1 is too
        // short, and a positive fraction closes however far it goes.
        QTest::newRow("far to the start") << -0.5 << int(SwipeRelease::Outcome::Commit);
        QTest::newRow("short to the start") << -0.1 << int(SwipeRelease::Outcome::Close);
        QTest::newRow("far to the end") << 0.9 << int(SwipeRelease::Outcome::Close);
    }
    void swipeReleases()
    {
        QFETCH(double, fraction);
        QFETCH(int, outcome);
        // releaseAt is static, so no model is needed here.
        QCOMPARE(int(DraftListModel::releaseAt(fraction)), outcome);
    }

    // The photo shows only from a readable file inside the draft images
    // folder, once a worker found it so; a draft naming another, an empty
    // one or one that is gone, or whose status cannot be read, shows the
    // placeholder.
    void thumbnails()
    {
        // a.jpg has content inside the images folder, empty.jpg is zero bytes inside it, and
        // outside.jpg sits in the temporary root, outside the images folder.
        for (const auto& [name, bytes] : {std::pair {"draft_images/a.jpg", "jpeg"},
                 std::pair {"draft_images/empty.jpg", ""}, std::pair {"outside.jpg", "jpeg"}}) {
            QFile file(m_dir->filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        }
        struct Case {
            QString id;
            QString photo;
            bool hasThumbnail;
            bool readable;
        };
        // Each case gives the draft id, the photo path relative to the temporary root (null for
        // none), whether a thumbnail slot is expected, and whether a readable photo path is
        // expected.
        const QList<Case> cases {{"inside", "draft_images/a.jpg", true, true},
            {"gone", "draft_images/gone.jpg", true, false}, {"empty", "draft_images/empty.jpg", true, false},
            {"outside the folder", "outside.jpg", true, false}, {"no photo", QString(), false, false},
            {"status unreadable", QString(), true, false}};
        for (const Case& item : cases) {
            // Photo paths are made absolute before storing; a null photo stays null, so draftOf
            // adds no photo object.
            Draft draft = draftOf(
                item.id, "~me", 1, "hello", item.photo.isNull() ? QString() : m_dir->filePath(item.photo));
            // Overwrites the JSON after draftOf so that the status cannot be parsed.
            if (item.id == "status unreadable")
                draft.statusJson = "not json";
            m_boxes->drafts().put(draft);
        }
        makeModel("~me");
        // Returns a default DraftRow when the id is missing; the uuid check in the loop below
        // catches that case.
        const auto rowOf = [this](const QString& id) {
            for (const DraftRow& row : m_model->items()) {
                if (row.draft.uuid == id)
                    return row;
            }
            return DraftRow {};
        };
        // Photo paths are filled in asynchronously, so the test waits for the readable one before
        // checking all the cases.
        QTRY_VERIFY(!rowOf("inside").photoPath.isEmpty());
        for (const Case& item : cases) {
            const DraftRow row = rowOf(item.id);
            QVERIFY2(row.draft.uuid == item.id, qPrintable(item.id));
            QVERIFY2(row.hasThumbnail == item.hasThumbnail, qPrintable(item.id));
            QVERIFY2(!row.photoPath.isEmpty() == item.readable, qPrintable(item.id));
        }
        // A status that cannot be parsed still labels its row as a new post.
        QCOMPARE(rowOf("status unreadable").kindLabel, "New post");

        // The file goes: the next reload shows the placeholder.
        QVERIFY(QFile::remove(m_dir->filePath("draft_images/a.jpg")));
        // reload checks the files again, and the cleared path also arrives asynchronously, hence
        // the wait.
        m_model->reload();
        QTRY_VERIFY(rowOf("inside").photoPath.isEmpty());
    }

private:
    void makeModel(const QString& account)
    {
        // The callback returns a Storage Failure while m_failDeletion is set; otherwise it records
        // the uuid, removes the draft from the store and returns no failure.
        m_model = std::make_unique<DraftListModel>(
            m_boxes->drafts(), m_images,
            [this](const Draft& draft) -> std::optional<Failure> {
                if (m_failDeletion)
                    return Failure::withMessage(Failure::Kind::Storage, "The disk is full", "test");
                m_deleted << draft.uuid;
                m_boxes->drafts().remove(draft.uuid);
                return std::nullopt;
            },
            account);
    }

    // Kept in an optional so that init can recreate the folder and cleanup can delete it at a
    // chosen point.
    std::optional<QTemporaryDir> m_dir;
    QString m_images;
    std::unique_ptr<RecordBoxes> m_boxes;
    std::unique_ptr<DraftListModel> m_model;
    QStringList m_deleted;
    bool m_failDeletion = false;
};

QTEST_GUILESS_MAIN(TestDraftListModel)
#include "tst_draft_list_model.moc"
