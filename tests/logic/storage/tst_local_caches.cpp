/*
 * Tests of LocalCaches, which measures and clears the app's local data: which stored states
 * survive a clear for each account, which folders are emptied, and how folder sizes are summed
 * without following links. init points the XDG data, config and cache variables at a fresh
 * temporary folder, so the app folders the tests write to resolve under it. Keys come from
 * keptKeys and droppedKeys, and presentKeys reports which of them a storage still holds.
 */
#include "core/util/TemporaryDirectory.h"
#include "data/boxes/CubitStorage.h"
#include "data/store/AccountDirectory.h"
#include "data/store/AppDirectories.h"
#include "logic/storage/KeptAccountState.h"
#include "logic/storage/LocalCaches.h"

#include "tests/common/AwaitTask.h"
#include "tests/shell/router/RouterFixture.h"

#include <QDir>
#include <QFile>
#include <QJsonValue>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>

#include <memory>
#include <optional>

using namespace tavlo;

namespace {

UserAccount account(const QString& uniqueId, const QString& userId)
{
    return RouterFixture::account(uniqueId, userId);
}

// Parent folders are made first, then bytes copies of 'x' are written, so the file size equals
// bytes; a failed open records a failure and returns from this helper only.
void writeFile(const QString& path, qint64 bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(bytes, 'x'));
}

// The stored states of an account "~<id>" of user <id>: those clearing keeps
// and those it drops.
QStringList keptKeys(const QString& id)
{
    // For id "a": "~ahomeTimeline-a", "~amentions-a" and so on; the message and profile keys carry
    // no account prefix.
    const QString unique = "~" + id;
    return {unique + "homeTimeline-" + id, unique + "mentions-" + id, "MessageCubitthreads",
        unique + "userTimeline-" + id, unique + "photoTimeline-" + id, "ProfileCubitprofile-" + id};
}

QStringList droppedKeys(const QString& id)
{
    const QString unique = "~" + id;
    // Profiles and timelines of another user, an old-style home timeline key, and the search and
    // favourite states.
    return {"ProfileCubitprofile-someone", unique + "userTimeline-someone", unique + "photoTimeline-someone",
        unique + "userview-someone", unique + "homeTimelineOld-" + id, "SearchCubitsearch",
        "FavoriteCubitfavorite"};
}

// Sorted, to compare with sorted expectations.
QStringList presentKeys(CubitStorage& storage, const QStringList& candidates)
{
    // A key counts as present when reading it yields anything but an undefined value.
    QStringList present;
    for (const QString& key : candidates)
        if (!storage.read(key).isUndefined())
            present.append(key);
    present.sort();
    return present;
}

QStringList sorted(QStringList keys)
{
    keys.sort();
    return keys;
}

} // namespace

// Measuring and clearing the caches in a home of the test's own.
class TestLocalCaches : public QObject {
    Q_OBJECT

    std::optional<QTemporaryDir> m_home;

private slots:
    void init()
    {
        m_home.emplace();
        // All three variables are set before any slot resolves a path, so documents, account
        // folders and the temporary folder land under m_home.
        for (const char* variable : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"})
            qputenv(variable, m_home->path().toUtf8());
    }

    // keptAccountStateKeys must list exactly the keys keptKeys builds, in the same order.
    void keepListNamesTheHoldersKeys() { QCOMPARE(keptAccountStateKeys(account("~a", "a")), keptKeys("a")); }

    // The selected account "~a" and another, "~b", each with its own states
    // and those of other users.
    void clearingKeepsEachAccountsOwnStates()
    {
        // removeDuplicates drops the second copy of keys shared by both accounts, such as
        // "MessageCubitthreads" and "SearchCubitsearch".
        QStringList all = keptKeys("a") + droppedKeys("a") + keptKeys("b") + droppedKeys("b");
        all.removeDuplicates();
        {
            // The other account's storage is written and closed first, so the clearing has to open
            // it itself through openStorage.
            auto other = CubitStorage::build(AccountDirectory::path("~b"));
            for (const QString& key : keptKeys("b") + droppedKeys("b"))
                other->write(key, key);
            other->close();
        }
        auto current = CubitStorage::build(AccountDirectory::path("~a"));
        for (const QString& key : keptKeys("a") + droppedKeys("a"))
            current->write(key, key);

        std::shared_ptr<CubitStorage> opened;
        // openStorage keeps the storage it builds, so the test can check which folder was opened
        // and that the clearing closed it again.
        LocalCaches::Clearing clearing {
            .accounts = {account("~a", "a"), account("~b", "b")},
            .currentAccountId = "~a",
            .currentStorage = current,
            .openStorage
            = [&opened](const QString& directory) { return opened = CubitStorage::build(directory); },
        };
        awaitTask(LocalCaches::deleteLocalCaches(clearing));

        // The current account's storage is used in place and stays open; only keptKeys("a") remain
        // in it.
        QVERIFY(current->isOpen());
        QCOMPARE(presentKeys(*current, all), sorted(keptKeys("a")));
        QVERIFY(opened);
        QCOMPARE(opened->directory(), AccountDirectory::path("~b"));
        QVERIFY(!opened->isOpen());
        // Reading "~b" again from disk shows only its kept keys were left.
        auto reopened = CubitStorage::build(AccountDirectory::path("~b"));
        QCOMPARE(presentKeys(*reopened, all), sorted(keptKeys("b")));
    }

    // The shared /tmp is not Tavlo's: only the private temporary folder is
    // emptied, and a link is removed without touching what it leads to.
    void clearingEmptiesOnlyTavlosOwnFolders()
    {
        // A planted file in the system temporary folder, which clearing must leave alone.
        QTemporaryFile shared(QDir::tempPath() + "/tavlo-planted-XXXXXX");
        QVERIFY(shared.open());
        const QString temporary = TemporaryDirectory::path();
        writeFile(temporary + "/converted.jpg", 10);
        writeFile(temporary + "/nested/frame.png", 10);
        const QString documents = AppDirectories::documents();
        writeFile(documents + "/Trimmer/clip.gif", 10);
        writeFile(documents + "/draft_images/draft.jpg", 10);
        QTemporaryDir outside;
        writeFile(outside.filePath("precious.jpg"), 10);
        // picked_images becomes a link to a folder outside the app's folders.
        QVERIFY(QFile::link(outside.path(), documents + "/picked_images"));

        // An empty Clearing names no accounts or storages, so only the folders are cleared.
        awaitTask(LocalCaches::deleteLocalCaches({}));

        // Afterwards the planted file, the link's target and draft_images are untouched, while the
        // temporary folder is empty and Trimmer and the link are gone.
        QVERIFY(QFileInfo::exists(shared.fileName()));
        QVERIFY(
            QDir(temporary).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));
        QVERIFY(!QFileInfo::exists(documents + "/Trimmer"));
        QVERIFY(!QFileInfo(documents + "/picked_images").isSymLink());
        QVERIFY(QFileInfo::exists(outside.filePath("precious.jpg")));
        QVERIFY(QFileInfo::exists(documents + "/draft_images/draft.jpg"));
    }

    void sizesFollowNoLinkAndStayInside()
    {
        const QString folder = AccountDirectory::path("~a");
        writeFile(folder + "/hydrated_box.sqlite", 100);
        writeFile(folder + "/deeper/part", 20);
        QTemporaryDir outside;
        writeFile(outside.filePath("big"), 5000);
        QVERIFY(QFile::link(outside.path(), folder + "/linkedFolder"));
        QVERIFY(QFile::link(outside.filePath("big"), folder + "/linkedFile"));
        const QStringList roots = LocalCaches::measuredRoots();

        // 100 + 20 bytes of real files count; the 5000-byte file reached through either link adds
        // nothing.
        QCOMPARE(LocalCaches::directorySize(folder, roots), 120);
        // accountDataBytes sums the same folder for each account given.
        QCOMPARE(awaitTask(LocalCaches::accountDataBytes({account("~a", "a")})), 120);
        // Outside Tavlo's folders, through a link, or missing: nothing.
        QCOMPARE(LocalCaches::directorySize(outside.path(), roots), 0);
        QCOMPARE(LocalCaches::directorySize(folder + "/linkedFolder", roots), 0);
        QCOMPARE(LocalCaches::directorySize(folder + "/absent", roots), 0);
    }

    void mediaCountsTheGifsPickedPhotosAndTemporaryFiles()
    {
        const QString documents = AppDirectories::documents();
        writeFile(documents + "/Trimmer/clip.gif", 300);
        writeFile(documents + "/picked_images/photo.jpg", 200);
        writeFile(TemporaryDirectory::path() + "/part", 50);
        writeFile(documents + "/draft_images/draft.jpg", 1000);
        // 300 + 200 + 50 = 550; the 1000-byte draft is not counted as media.
        QCOMPARE(awaitTask(LocalCaches::mediaBytes()), 550);
    }
};

QTEST_GUILESS_MAIN(TestLocalCaches)
#include "tst_local_caches.moc"
