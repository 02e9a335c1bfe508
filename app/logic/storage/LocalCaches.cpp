/*
 * Measures and deletes Tavlo's re-creatable local data. Sizes are summed on a worker by
 * directorySize, which counts only folders lying inside measuredRoots. deleteLocalCaches empties
 * the image cache on the calling thread and then removes the media folders and the temporary
 * folder's contents on a worker. After that, for each account, it drops the stored states other
 * than keptAccountStateKeys. It reuses the selected account's open storage, and opens, compacts
 * and closes the others' through the given opener.
 */
#include "logic/storage/LocalCaches.h"

#include "core/log/Logger.h"
#include "core/util/RunOnWorker.h"
#include "core/util/TemporaryDirectory.h"
#include "data/boxes/CubitStorage.h"
#include "data/cache/CacheManager.h"
#include "data/store/AccountDirectory.h"
#include "data/store/AppDirectories.h"
#include "logic/storage/KeptAccountState.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace tavlo {

namespace {

QString documentsFolder(const char* name)
{
    return QDir(AppDirectories::documents()).filePath(QLatin1String(name));
}

qint64 sumOfSizes(const QStringList& directories, const QStringList& roots)
{
    // Sums directorySize over the folders; a folder that is missing or outside roots adds 0.
    qint64 total = 0;
    for (const QString& directory : directories)
        total += LocalCaches::directorySize(directory, roots);
    return total;
}

// A link goes, never what it points to.
bool removeEntry(const QFileInfo& entry, QString* error)
{
    const QString path = entry.absoluteFilePath();
    // Example: a link to a folder has isDir true and isSymLink true, so it takes the QFile::remove
    // branch and the target folder survives.
    const bool removed
        = entry.isDir() && !entry.isSymLink() ? QDir(path).removeRecursively() : QFile::remove(path);
    if (!removed && error)
        *error = QStringLiteral("cannot remove %1").arg(path);
    return removed;
}

void deleteMediaFolders(QStringList folders, QString temporary)
{
    // A folder that cannot be removed is logged and the next one still tried.
    for (const QString& folder : std::as_const(folders)) {
        const QFileInfo entry(folder);
        // A broken link reports exists() false, so the isSymLink check keeps it in the removal
        // instead of skipping it.
        if (!entry.exists() && !entry.isSymLink())
            continue;
        QString error;
        if (!removeEntry(entry, &error))
            logger().warning(QStringLiteral("Failed to delete ") + folder + QStringLiteral(": ") + error);
    }
    // The temporary folder itself stays; only its entries, hidden and system ones included, are
    // removed.
    QDir directory(temporary);
    const QFileInfoList entries
        = directory.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        QString error;
        if (!removeEntry(entry, &error)) {
            logger().warning(QStringLiteral("Failed to clean temp directory: ") + error);
            // The first entry that cannot be removed ends the cleaning, leaving later entries in
            // place.
            return;
        }
    }
}

QCoro::Task<> clearAccountState(
    UserAccount account, std::shared_ptr<CubitStorage> current, LocalCaches::StorageOpener openStorage)
{
    // The selected account's storage is reused as given; otherwise one is opened here and owned by
    // this call.
    std::shared_ptr<CubitStorage> storage = current;
    if (!storage) {
        const QString directory = AccountDirectory::path(account.uniqueId);
        // No folder: nothing stored to clear.
        if (!QFileInfo(directory).isDir() || !openStorage)
            co_return;
        // Without an opener another account's storage cannot be opened, so it is skipped like a
        // missing folder.
        storage = openStorage(directory);
    }
    // The failure is held so that a storage opened here is closed before the failure propagates.
    std::exception_ptr failure;
    try {
        QStringList kept = keptAccountStateKeys(account);
        co_await storage->clearExcept(std::move(kept));
        co_await storage->compact();
    } catch (...) {
        failure = std::current_exception();
    }
    // Only a storage opened here is closed; the current one stays open for its holder.
    if (storage != current)
        storage->close();
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace

qint64 LocalCaches::directorySize(const QString& directory, const QStringList& roots)
{
    const QFileInfo top(directory);
    if (!top.isDir() || top.isSymLink())
        return 0;
    const bool inside = std::any_of(roots.begin(), roots.end(),
        [&](const QString& root) { return AppDirectories::contains(root, directory); });
    if (!inside)
        return 0;
    qint64 total = 0;
    // NoSymLinks skips linked files, and the iterator does not descend through linked folders
    // because FollowSymlinks is not set.
    QDirIterator files(directory, QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks,
        QDirIterator::Subdirectories);
    while (files.hasNext()) {
        files.next();
        total += files.fileInfo().size();
    }
    return total;
}

QStringList LocalCaches::measuredRoots()
{
    return {AppDirectories::applicationSupport(), AppDirectories::documents(), TemporaryDirectory::path(),
        AppDirectories::cache()};
}

QCoro::Task<qint64> LocalCaches::mediaBytes()
{
    // Named: g++ 12 destroys a temporary of a co_await expression twice.
    const QStringList folders {documentsFolder(AppDirectories::kTrimmerFolder),
        documentsFolder(AppDirectories::kPickedImagesFolder), TemporaryDirectory::path()};
    const QStringList roots = measuredRoots();
    const qint64 bytes = co_await runOnWorker(&sumOfSizes, folders, roots);
    co_return bytes;
}

QCoro::Task<qint64> LocalCaches::accountDataBytes(QList<UserAccount> accounts)
{
    QStringList folders;
    for (const UserAccount& account : std::as_const(accounts)) {
        // An id no folder may be named after has no folder to measure.
        if (AccountDirectory::isSafeUniqueId(account.uniqueId))
            folders.append(QDir(AppDirectories::applicationSupport()).filePath(account.uniqueId));
    }
    const QStringList roots = measuredRoots();
    const qint64 bytes = co_await runOnWorker(&sumOfSizes, folders, roots);
    co_return bytes;
}

QCoro::Task<> LocalCaches::deleteLocalCaches(Clearing clearing)
{
    // This runs on the calling thread, before the file work moves to a worker.
    if (clearing.imageCache)
        clearing.imageCache->emptyCache();
    const QStringList mediaFolders {documentsFolder(AppDirectories::kTrimmerFolder),
        documentsFolder(AppDirectories::kPickedImagesFolder)};
    const QString temporary = TemporaryDirectory::path();
    // deleteMediaFolders logs its own failures and carries on.
    co_await runOnWorker(&deleteMediaFolders, mediaFolders, temporary);
    for (const UserAccount& account : std::as_const(clearing.accounts)) {
        const std::shared_ptr<CubitStorage> current
            = account.uniqueId == clearing.currentAccountId ? clearing.currentStorage : nullptr;
        try {
            co_await clearAccountState(account, current, clearing.openStorage);
        } catch (...) {
            logger().warning(QStringLiteral("Failed to clear the stored state of %1").arg(account.uniqueId),
                std::current_exception());
        }
    }
}

} // namespace tavlo
