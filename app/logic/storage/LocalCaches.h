#pragma once

#include "data/store/UserAccount.h"

#include <QCoroTask>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace tavlo {

class CacheManager;
class CubitStorage;

// What Tavlo keeps that it can fetch or make again: the image cache, the
// GIF maker's output and picked photos in the documents, the private
// temporary folder, and the accounts' stored screen states. Measured and
// emptied off the UI thread, only inside Tavlo's own folders and never
// through a link.
class LocalCaches {
public:
    LocalCaches() = delete;

    // The bytes of the files below directory, links neither counted nor
    // followed; 0 when it does not exist, is itself a link, or lies outside
    // every one of roots. Blocking: run it on a worker.
    static qint64 directorySize(const QString& directory, const QStringList& roots);

    // The folders sizes are measured in: application support (with the
    // documents), the private temporary folder and the cache.
    static QStringList measuredRoots();

    // The GIF maker's output, picked photos and the temporary folder.
    static QCoro::Task<qint64> mediaBytes();
    // The accounts' folders of stored state.
    static QCoro::Task<qint64> accountDataBytes(QList<UserAccount> accounts);

    using StorageOpener = std::function<std::shared_ptr<CubitStorage>(const QString& directory)>;
    struct Clearing {
        QList<UserAccount> accounts;
        QString currentAccountId;
        // The selected account's open storage; it stays open.
        std::shared_ptr<CubitStorage> currentStorage;
        // None leaves images alone.
        CacheManager* imageCache = nullptr;
        // Opens the storage of another account's folder (CubitStorage::build).
        StorageOpener openStorage;
    };

    // Empties the image cache, deletes the GIF maker's output and picked
    // photos, empties the temporary folder, and drops every stored state of
    // each account but keptAccountStateKeys(); another account's storage is
    // opened for that, compacted and closed again. Each step that fails is
    // logged and the next one tried.
    static QCoro::Task<> deleteLocalCaches(Clearing clearing);
};

} // namespace tavlo
