/*
 * Tests Tavlo2ExportDrafts::collect, which reads draft files from an exported folder and turns
 * them into Draft records. Drafts whose account maps to an imported account are rewritten under
 * that account, and a referenced image is copied into the draft image folder. Each test writes
 * files into a fresh temporary export folder and runs collect with one mapping, from "old-1" to an
 * account with uniqueId "~new". It then checks the drafts, the last draft and image failures, and
 * the files found in the image folder.
 */
#include "core/l10n/AppTexts.h"
#include "data/boxes/JsonText.h"
#include "data/models/Status.h"
#include "logic/import/Tavlo2ExportDrafts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

using namespace tavlo;

namespace {

UserAccount accountOf(const QString& uniqueId)
{
    UserAccount account;
    account.uniqueId = uniqueId;
    account.profile.id = uniqueId + "-user";
    account.profile.uniqueId = uniqueId;
    return account;
}

QJsonObject draftJson(const QString& id, const QString& accountId)
{
    // lastModified is given in seconds, and the tests expect 2.5 to become 2500 in both createdAt
    // and lastModified.
    return {{"draftID", id}, {"accountID", accountId}, {"text", "text of " + id}, {"lastModified", 2.5}};
}

Status statusOf(const Draft& draft)
{
    // A Draft keeps its status as JSON text; decoding it with the local-store origin yields the
    // Status it holds.
    return Status::fromJson(
        JsonText::decode(draft.statusJson.toUtf8()).toObject(), StatusPhoto::Origin::LocalStore);
}

} // namespace

class TestTavlo2ExportDrafts : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        m_root.emplace();
        m_export = m_root->filePath("tavlo2_exported");
        m_images = m_root->filePath("draft_images");
        QVERIFY(QDir().mkpath(m_export) && QDir().mkpath(m_images));
    }

    void draftsOfImportedAccountsWithTheirTimes()
    {
        QJsonObject reply = draftJson("d1", "old-1");
        reply.insert("replyStatus",
            QJsonObject {{"statusID", "r1"}, {"text", "t"}, {"createdAt", "c"}, {"source", "s"},
                {"userID", "ru"}, {"userDisplayName", "R"}, {"userAvatarURLString", "a"}});
        put("draft_1", QJsonDocument(reply).toJson());
        // draft_2's account has no mapping, notes.txt is not a draft and draft_3 sits in a
        // subfolder, so only d1 is collected, and none of them counts as a failure.
        put("draft_2", QJsonDocument(draftJson("d2", "old-without-tokens")).toJson());
        put("notes.txt", "ignored");
        QVERIFY(QDir(m_export).mkpath("folder"));
        put("folder/draft_3", QJsonDocument(draftJson("d3", "old-1")).toJson());

        const Tavlo2ExportDrafts collected = collect();

        QCOMPARE(collected.drafts.size(), 1);
        QVERIFY(!collected.lastDraftFailure && !collected.lastImageFailure);
        const Draft& draft = collected.drafts.constFirst();
        QCOMPARE(draft.uuid, QStringLiteral("d1"));
        QCOMPARE(draft.accountId, QStringLiteral("~new"));
        QCOMPARE(draft.createdAt, 2500);
        QCOMPARE(draft.lastModified, 2500);
        // The reply status becomes inReplyToStatusId and inReplyToScreenName, taken from statusID
        // and userDisplayName, and the status has no photo.
        QVERIFY(draft.fullRepostText);
        const Status status = statusOf(draft);
        QCOMPARE(status.text, std::optional<QString>("text of d1"));
        QCOMPARE(status.user.uniqueId, QStringLiteral("~new"));
        QCOMPARE(status.inReplyToStatusId, std::optional<QString>("r1"));
        QCOMPARE(status.inReplyToScreenName, std::optional<QString>("R"));
        QVERIFY(!status.photo);
    }

    void corruptDraftAmongGoodOnesIsAWarning()
    {
        put("draft_good", QJsonDocument(draftJson("d1", "old-1")).toJson());
        // An unreadable draft file sets lastDraftFailure while the good draft is still collected.
        put("draft_bad", "{not json");

        const Tavlo2ExportDrafts collected = collect();

        QCOMPARE(collected.drafts.size(), 1);
        QVERIFY(collected.lastDraftFailure);
    }

    void photoOnlyFromAnImageOfThisRun_data()
    {
        QTest::addColumn<QString>("imagePath");
        QTest::addColumn<bool>("hasPhoto");

        // Only the image copied from the export in this run is attached. Climbing paths, absolute
        // paths, a file already in the image folder and another export file are refused with
        // importDraftImageRefused.
        QTest::newRow("copied image") << "image_1.jpg" << true;
        QTest::newRow("climbing out") << "../../.ssh/id_rsa" << false;
        QTest::newRow("absolute path") << "/etc/passwd" << false;
        QTest::newRow("image already in the folder") << "image_old.jpg" << false;
        QTest::newRow("other file of the export") << "notes.txt" << false;
    }

    void photoOnlyFromAnImageOfThisRun()
    {
        QFETCH(QString, imagePath);
        QFETCH(bool, hasPhoto);
        // An empty image_old.jpg is placed in the image folder beforehand, for the row that points
        // at it.
        QFile stale(m_images + "/image_old.jpg");
        QVERIFY(stale.open(QIODevice::WriteOnly));
        stale.close();
        QJsonObject json = draftJson("d1", "old-1");
        json.insert("imagePath", imagePath);
        // Named to be listed before the image it uses.
        put("draft_0", QJsonDocument(json).toJson());
        put("image_1.jpg", "jpeg bytes");
        put("notes.txt", "not an image");

        const Tavlo2ExportDrafts collected = collect();

        QCOMPARE(collected.drafts.size(), 1);
        const std::optional<StatusPhoto> photo = statusOf(collected.drafts.constFirst()).photo;
        QCOMPARE(photo.has_value(), hasPhoto);
        QCOMPARE(collected.lastImageFailure.has_value(), !hasPhoto);
        if (hasPhoto)
            QCOMPARE(photo->filePath, std::optional(m_images + "/image_1.jpg"));
        else
            QCOMPARE(collected.lastImageFailure->message, AppTexts::importDraftImageRefused());
        // Whatever the row, image_1.jpg from the export ends up copied into the image folder.
        QFile copied(m_images + "/image_1.jpg");
        QVERIFY(copied.open(QIODevice::ReadOnly));
        QCOMPARE(copied.readAll(), "jpeg bytes");
    }

    void takenImageNameGetsAFreshCopy()
    {
        // An unrelated file already holds the name image_1.jpg; collect must leave it untouched
        // and copy the new image under another .jpg name in the same folder.
        QFile existing(m_images + "/image_1.jpg");
        QVERIFY(existing.open(QIODevice::WriteOnly));
        existing.write("another draft's photo");
        existing.close();
        QJsonObject json = draftJson("d1", "old-1");
        json.insert("imagePath", "image_1.jpg");
        put("draft_0", QJsonDocument(json).toJson());
        put("image_1.jpg", "jpeg bytes");

        const Tavlo2ExportDrafts collected = collect();

        QVERIFY(!collected.lastImageFailure);
        QVERIFY(existing.open(QIODevice::ReadOnly));
        QCOMPARE(existing.readAll(), "another draft's photo");
        const std::optional<QString> path = statusOf(collected.drafts.constFirst()).photo->filePath;
        QVERIFY(path && *path != existing.fileName());
        QCOMPARE(QFileInfo(*path).absolutePath(), QFileInfo(m_images).absoluteFilePath());
        QVERIFY(path->endsWith(".jpg"));
        QFile copy(*path);
        QVERIFY(copy.open(QIODevice::ReadOnly));
        QCOMPARE(copy.readAll(), "jpeg bytes");
    }

private:
    void put(const QString& name, const QByteArray& bytes)
    {
        // Writes one file into the export folder; it is closed when QFile leaves scope.
        QFile file(m_export + u'/' + name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    Tavlo2ExportDrafts collect() const
    {
        // Only "old-1" maps to an imported account, whose uniqueId is "~new".
        return Tavlo2ExportDrafts::collect(m_export, m_images, {{"old-1", accountOf("~new")}});
    }

    // Held in an optional so that init can create a fresh temporary root for each test; the
    // previous root is removed when it is replaced.
    std::optional<QTemporaryDir> m_root;
    QString m_export;
    QString m_images;
};

QTEST_GUILESS_MAIN(TestTavlo2ExportDrafts)

#include "tst_tavlo2_export_drafts.moc"
