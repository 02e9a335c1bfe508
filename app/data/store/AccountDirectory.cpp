#include "data/store/AccountDirectory.h"

#include "core/errors/StoreFailure.h"
#include "core/log/RotatingLogFile.h"
#include "core/util/TemporaryDirectory.h"
#include "data/boxes/CubitStorage.h"
#include "data/boxes/RecordBoxes.h"
#include "data/boxes/SqliteDatabase.h"
#include "data/store/AppDirectories.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace tavlo {

namespace {

constexpr qsizetype kMaxIdLength = 64;

bool isIdCharacter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_'
        || c == u'-' || c == u'.' || c == u'~';
}

QString storeFile(const char* name)
{
    return QLatin1String(name) + QLatin1String(SqliteDatabase::kFileExtension);
}

// What Tavlo itself keeps in application support beside the account folders,
// as the code that creates each of them names it. Compared without letter
// case, for file systems that ignore it.
bool isApplicationSupportEntry(const QString& name)
{
    static const QStringList folders {
        QLatin1String(AppDirectories::kDocumentsFolder),
        QLatin1String(TemporaryDirectory::kFolderName),
    };
    // Files that can also appear with a suffix: SQLite's "-wal" and "-shm",
    // the ".unreadable-..." or ".invalid" of a file set aside.
    static const QStringList files {
        storeFile(RecordBoxes::kDraftBox),
        storeFile(RecordBoxes::kFilterBox),
        storeFile(RecordBoxes::kFavUserBox),
        storeFile(CubitStorage::kBoxName),
        QLatin1String(CubitStorage::kLegacyFileName),
        RotatingLogFile::fileName,
    };
    auto sameName = [&](const QString& entry) { return name.compare(entry, Qt::CaseInsensitive) == 0; };
    auto fileOrCompanion = [&](const QString& file) {
        return name.startsWith(file, Qt::CaseInsensitive)
            && (name.size() == file.size() || name.at(file.size()) == u'-' || name.at(file.size()) == u'.');
    };
    return std::any_of(folders.begin(), folders.end(), sameName)
        || std::any_of(files.begin(), files.end(), fileOrCompanion)
        || RotatingLogFile::isRotatedFileName(name.toLower());
}

} // namespace

bool AccountDirectory::isSafeUniqueId(const QString& uniqueId)
{
    // An account folder of the same name as one of Tavlo's own entries would
    // take it over, and delete it on sign-out.
    return !uniqueId.isEmpty() && uniqueId.size() <= kMaxIdLength && uniqueId != QLatin1String(".")
        && uniqueId != QLatin1String("..") && std::all_of(uniqueId.begin(), uniqueId.end(), isIdCharacter)
        && !isApplicationSupportEntry(uniqueId);
}

QString AccountDirectory::path(const QString& uniqueId)
{
    if (!isSafeUniqueId(uniqueId))
        throw StoreFailure(QStringLiteral("\"%1\" is not a usable account id").arg(uniqueId));
    const QString support = AppDirectories::applicationSupport();
    QString path = support + u'/' + uniqueId;
    if (QFileInfo(path).isSymLink() || !AppDirectories::contains(support, path))
        throw StoreFailure(QStringLiteral("the folder of account %1 lies outside %2").arg(uniqueId, support));
    return path;
}

void AccountDirectory::remove(const QString& uniqueId)
{
    const QString folder = path(uniqueId);
    if (!QFileInfo::exists(folder))
        return;
    if (!QDir(folder).removeRecursively())
        throw StoreFailure(QStringLiteral("cannot delete the folder %1").arg(folder));
}

} // namespace tavlo
