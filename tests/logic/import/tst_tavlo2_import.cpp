/*
 * Tests the import of an exported archive from start to finish. Each test builds a zip at
 * m_archive with ZipBuilder, and run() hands it to Tavlo2Import together with the AccountCubit;
 * the phase callback records every phase in order and keeps the failure of the last call. init
 * gives every test a fresh WidgetFeedWorld home with images and tmp folders, a CubitStorage, a
 * keyring lock, an initialised account cubit and an AccountActivityCubit over the world's drafts
 * box. The checks then compare the phase sequence, the imported accounts and drafts, the copied
 * images and the emptied temporary folder, and that entries aimed outside the home leave nothing
 * behind.
 */
#include "core/channels/HostChannelClient.h"
#include "core/l10n/AppTexts.h"
#include "core/util/UrlOpener.h"
#include "data/boxes/CubitStorage.h"
#include "data/boxes/JsonText.h"
#include "data/events/EventStreamService.h"
#include "logic/accounts/AccountCubit.h"
#include "logic/activity/AccountActivityCubit.h"
#include "logic/import/Tavlo2Import.h"

#include "tests/common/AwaitTask.h"
#include "tests/common/ZipBuilder.h"
#include "tests/data/store/FakeKeyringLock.h"
#include "tests/data/tavlo2/Tavlo2ExportSealing.h"
#include "tests/logic/widget/WidgetFeedWorld.h"

#include <QDir>
#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <functional>
#include <memory>
#include <optional>

using namespace tavlo;

namespace {

using Fill = std::function<void(ZipBuilder&)>;

// Reports every URL as opened without acting on it, which lets the account cubit be built in a
// test.
class IgnoringUrlOpener : public UrlOpener {
public:
    bool openUrl(const QUrl&) override { return true; }
};

// For ("old-1", "~new1") this gives userID "~new1-user" and displayName "Name of old-1"; the fixed
// token pair goes in oauthDict only when withTokens is set.
QJsonObject accountJson(const QString& oldId, const QString& uniqueId, bool withTokens = true)
{
    QJsonObject account {{"accountID", oldId}, {"uniqueID", uniqueId}, {"userID", uniqueId + "-user"},
        {"displayName", "Name of " + oldId}};
    if (withTokens)
        account.insert("oauthDict",
            QJsonObject {{"oauthToken", "test-access-token"}, {"oauthSecret", "test-access-secret"}});
    return account;
}

// The accounts file is built in three layers: JSON array text, then sealLikeTheExporter, then
// Base64. Each row of unreadableAccountsFileNamesTheArchive_data breaks one of these layers.
QByteArray accountsFile(const QJsonArray& accounts)
{
    return sealLikeTheExporter(QJsonDocument(accounts).toJson()).toBase64();
}

// lastModified 2.5 is expected back as 2500 in both createdAt and lastModified of the imported
// draft; imagePath is added only when it is non-empty.
QByteArray draftFile(const QString& id, const QString& oldAccountId, const QString& imagePath = {})
{
    QJsonObject draft {
        {"draftID", id}, {"accountID", oldAccountId}, {"text", "draft " + id}, {"lastModified", 2.5}};
    if (!imagePath.isEmpty())
        draft.insert("imagePath", imagePath);
    return QJsonDocument(draft).toJson();
}

// Every path below the folder whose name is the given one.
QStringList pathsNamed(const QString& folder, const QString& name)
{
    QStringList found;
    // Hidden and System widen the walk, so the escape checks also see entries hidden by name and
    // special files.
    QDirIterator it(
        folder, {name}, QDir::AllEntries | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        found.append(it.next());
    return found;
}

} // namespace

// Registers Fill, so the lambdas can sit in a test-data column and be read back with QFETCH.
Q_DECLARE_METATYPE(Fill)

class TestTavlo2Import : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        m_world = std::make_unique<WidgetFeedWorld>();
        m_images = m_world->home.filePath("images");
        m_temporary = m_world->home.filePath("tmp");
        m_archive = m_world->home.filePath("tavlo2_exported.zip");
        // The import target and the temporary folder must exist before run(); the checks later
        // read the temporary folder back.
        QVERIFY(QDir().mkpath(m_images) && QDir().mkpath(m_temporary));
        m_storage = CubitStorage::build(m_world->home.filePath("state"));
        m_keyringLock = std::make_unique<FakeKeyringLock>(m_world->secureStore);
        // The final argument is a callback for account changes that does nothing here.
        m_accounts = std::make_unique<AccountCubit>(*m_world->secrets, *m_keyringLock, *m_world->preferences,
            m_world->network, *m_world->feed, m_opener, [](const std::optional<UserAccount>&) {});
        // The account cubit is fully initialised before any import adds accounts to it.
        awaitTask(m_accounts->init());
        m_activity = std::make_unique<AccountActivityCubit>(
            m_world->boxes->drafts(), m_images, m_events, m_host, m_world->network, m_storage);
        // The phases are cleared for every test so that the sequence comparisons see only this
        // run.
        m_phases.clear();
    }

    void cleanup()
    {
        // Adding accounts rewrites the widget catalog in the background.
        awaitTask(m_world->feed->flush());
        // The objects are released in reverse order of construction, because the cubits hold
        // references into the world and the storage.
        m_activity.reset();
        m_accounts.reset();
        m_storage.reset();
        m_world.reset();
    }

    // Only old-1 carries tokens, so "~new1" is imported and "~new2" is not, and the run still ends
    // in Done with no Warning. With no drafts the box stays empty, and the temporary folder is
    // cleared anyway.
    void archiveWithOnlyAccountsIsDone()
    {
        ZipBuilder zip(m_archive);
        QVERIFY(withAccounts(zip).write());

        run();

        QCOMPARE(m_phases,
            (QList<Tavlo2ImportPhase> {Tavlo2ImportPhase::Unpacking, Tavlo2ImportPhase::Reading,
                Tavlo2ImportPhase::Importing, Tavlo2ImportPhase::Done}));
        QVERIFY(m_accounts->getAccountWithId("~new1"));
        QVERIFY(!m_accounts->getAccountWithId("~new2"));
        QVERIFY(m_world->boxes->drafts().keys().isEmpty());
        QCOMPARE(QDir(m_temporary).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    }

    void goodArchiveImportsAccountsDraftsAndImages()
    {
        ZipBuilder zip(m_archive);
        // draft_a belongs to old-1 and names image_1.jpg. draft_b belongs to old-2, whose account
        // is not imported, so only "a" lands, with its accountId mapped to "~new1".
        withAccounts(zip)
            .file("tavlo2_exported/draft_a", draftFile("a", "old-1", "image_1.jpg"))
            .file("tavlo2_exported/draft_b", draftFile("b", "old-2"))
            .file("tavlo2_exported/image_1.jpg", "jpeg bytes");
        QVERIFY(zip.write());

        run();

        QCOMPARE(m_phases.constLast(), Tavlo2ImportPhase::Done);
        QCOMPARE(m_world->boxes->drafts().keys(), QStringList {"a"});
        const Draft draft = *m_world->boxes->drafts().get("a");
        QCOMPARE(draft.accountId, QStringLiteral("~new1"));
        QCOMPARE(draft.createdAt, 2500);
        QCOMPARE(draft.lastModified, 2500);
        // The photo path must point into m_images, not into the unpacked folder, and the copied
        // file must be there.
        const Status status = Status::fromJson(
            JsonText::decode(draft.statusJson.toUtf8()).toObject(), StatusPhoto::Origin::LocalStore);
        QCOMPARE(status.photo->filePath, std::optional(m_images + "/image_1.jpg"));
        QVERIFY(QFile::exists(m_images + "/image_1.jpg"));
        QCOMPARE(QDir(m_temporary).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    }

    // A single broken draft ends the run in Warning with a failure, while the good draft is still
    // stored.
    void corruptDraftAmongGoodOnesIsAWarning()
    {
        ZipBuilder zip(m_archive);
        withAccounts(zip)
            .file("tavlo2_exported/draft_a", draftFile("a", "old-1"))
            .file("tavlo2_exported/draft_bad", "{broken");
        QVERIFY(zip.write());

        run();

        QCOMPARE(m_phases.constLast(), Tavlo2ImportPhase::Warning);
        QVERIFY(m_lastFailure);
        QCOMPARE(m_world->boxes->drafts().keys(), QStringList {"a"});
    }

    // The three entries that would write outside the unpack folder end in Error. The image path
    // that climbs ends only in Warning, because the draft is kept without its photo.
    void hostileArchiveWritesNothingOutside_data()
    {
        QTest::addColumn<Fill>("fill");
        QTest::addColumn<Tavlo2ImportPhase>("ending");

        QTest::newRow("climbing entry")
            << Fill([](ZipBuilder& zip) { zip.file("tavlo2_exported/../../../escape.txt", "x"); })
            << Tavlo2ImportPhase::Error;
        QTest::newRow("absolute entry")
            << Fill([](ZipBuilder& zip) { zip.file(QDir::tempPath() + "/escape.txt", "x"); })
            << Tavlo2ImportPhase::Error;
        QTest::newRow("symbolic link")
            << Fill([](ZipBuilder& zip) { zip.link("tavlo2_exported/escape.txt", "/etc/passwd"); })
            << Tavlo2ImportPhase::Error;
        QTest::newRow("image path climbing out") << Fill([](ZipBuilder& zip) {
            zip.file("tavlo2_exported/draft_a", draftFile("a", "old-1", "../../.ssh/id_rsa"));
        }) << Tavlo2ImportPhase::Warning;
    }

    void hostileArchiveWritesNothingOutside()
    {
        QFETCH(Fill, fill);
        QFETCH(Tavlo2ImportPhase, ending);
        // Removes an escape.txt left from an earlier run, so that the existence check below means
        // something.
        QFile::remove(QDir::tempPath() + "/escape.txt");
        ZipBuilder zip(m_archive);
        // The hostile entry is added after the good accounts file, so the archive would otherwise
        // import.
        fill(withAccounts(zip));
        QVERIFY(zip.write());

        run();

        QCOMPARE(m_phases.constLast(), ending);
        QVERIFY(m_lastFailure);
        // Searches the whole test home as well as the system temp folder for the escaped file.
        QCOMPARE(pathsNamed(m_world->home.path(), "escape.txt"), QStringList());
        QVERIFY(!QFile::exists(QDir::tempPath() + "/escape.txt"));
        QCOMPARE(QDir(m_temporary).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
        // Any draft that was imported must have no photo, so a climbing image path is dropped
        // rather than resolved.
        for (const Draft& draft : m_world->boxes->drafts().values()) {
            const Status status = Status::fromJson(
                JsonText::decode(draft.statusJson.toUtf8()).toObject(), StatusPhoto::Origin::LocalStore);
            QVERIFY(!status.photo);
        }
    }

    // Each listed uniqueID is refused by the importer. All the accounts reuse old-1, so draft_a
    // has no account and no draft lands.
    void unsafeAccountIdsAreWarnings_data()
    {
        QTest::addColumn<QStringList>("uniqueIds");
        QTest::newRow("parent") << QStringList {".."};
        QTest::newRow("each counted") << QStringList {"a/b", "", ".", "Documents"};
    }

    void unsafeAccountIdsAreWarnings()
    {
        QFETCH(QStringList, uniqueIds);
        QJsonArray accounts;
        for (const QString& uniqueId : uniqueIds)
            accounts.append(accountJson("old-1", uniqueId));
        ZipBuilder zip(m_archive);
        zip.file("tavlo2_exported/accounts_info", accountsFile(accounts))
            .file("tavlo2_exported/draft_a", draftFile("a", "old-1"))
            .file("tavlo2_exported/draft_bad", "{broken");
        QVERIFY(zip.write());

        run();

        QCOMPARE(m_phases.constLast(), Tavlo2ImportPhase::Warning);
        QVERIFY(m_lastFailure);
        // The broken draft's sentence follows.
        const QString skipped = AppTexts::importAccountsSkipped(int(uniqueIds.size())) + u'\n';
        QVERIFY(m_lastFailure->message.startsWith(skipped));
        QVERIFY(m_lastFailure->message.size() > skipped.size());
        // Skipped accounts are reported only through the import failure; the account cubit itself
        // records no failure.
        QVERIFY(!m_accounts->state().failure);
        QVERIFY(m_accounts->state().accounts.isEmpty());
        QVERIFY(m_world->boxes->drafts().keys().isEmpty());
    }

    // Without accounts_info the run ends in Error, yet the temporary folder is still emptied.
    void missingAccountsFileIsAnError()
    {
        QVERIFY(ZipBuilder(m_archive).file("tavlo2_exported/draft_a", draftFile("a", "old-1")).write());

        run();

        QCOMPARE(m_phases.constLast(), Tavlo2ImportPhase::Error);
        QCOMPARE(QDir(m_temporary).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    }

    void unreadableAccountsFileNamesTheArchive_data()
    {
        QTest::addColumn<QByteArray>("contents");
        const QByteArray good = accountsFile({accountJson("old-1", "~new1")});
        // The first row cuts the Base64 text in half. The other rows break the text itself, the
        // seal, the JSON, the top-level shape, or the element type.
        QTest::newRow("truncated") << good.left(good.size() / 2);
        QTest::newRow("not Base64") << QByteArray("%%% not an export %%%");
        QTest::newRow("sealed text that is no JSON") << sealLikeTheExporter("[{\"accountID\"").toBase64();
        QTest::newRow("sealed object, not a list") << sealLikeTheExporter("{}").toBase64();
        QTest::newRow("sealed list of numbers") << sealLikeTheExporter("[1, 2]").toBase64();
    }

    void unreadableAccountsFileNamesTheArchive()
    {
        QFETCH(QByteArray, contents);
        QVERIFY(ZipBuilder(m_archive).file("tavlo2_exported/accounts_info", contents).write());

        run();

        QCOMPARE(m_phases.constLast(), Tavlo2ImportPhase::Error);
        QVERIFY(m_lastFailure);
        // Every layer of breakage gives the same message, and no account is added.
        QCOMPARE(m_lastFailure->message, AppTexts::importArchiveUnreadable());
        QVERIFY(m_accounts->state().accounts.isEmpty());
    }

private:
    // The account file: "old-1" has tokens, "old-2" none.
    static ZipBuilder& withAccounts(ZipBuilder& zip)
    {
        // The accounts file goes at tavlo2_exported/accounts_info; the draft and image entries in
        // the tests sit beside it.
        return zip.file("tavlo2_exported/accounts_info",
            accountsFile({accountJson("old-1", "~new1"), accountJson("old-2", "~new2", false)}));
    }

    void run()
    {
        // The importer writes images into m_images and unpacks into m_temporary, which the checks
        // expect to find empty afterwards.
        const Tavlo2Import import(*m_activity, m_images, m_temporary);
        awaitTask(import.importTavlo2Archive(
            m_archive, *m_accounts, [this](Tavlo2ImportPhase phase, const std::optional<Failure>& failure) {
                m_phases.append(phase);
                // The failure is overwritten on every call, so it belongs to the final phase, and
                // it may be empty.
                m_lastFailure = failure;
            }));
    }

    std::unique_ptr<WidgetFeedWorld> m_world;
    IgnoringUrlOpener m_opener;
    EventStreamService m_events;
    // m_messenger is declared before m_host, so it is built first and can be handed to m_host's
    // constructor.
    HostMessenger m_messenger;
    HostChannelClient m_host {m_messenger};
    std::shared_ptr<CubitStorage> m_storage;
    std::unique_ptr<FakeKeyringLock> m_keyringLock;
    std::unique_ptr<AccountCubit> m_accounts;
    std::unique_ptr<AccountActivityCubit> m_activity;
    QString m_images;
    QString m_temporary;
    QString m_archive;
    QList<Tavlo2ImportPhase> m_phases;
    std::optional<Failure> m_lastFailure;
};

QTEST_GUILESS_MAIN(TestTavlo2Import)

#include "tst_tavlo2_import.moc"
