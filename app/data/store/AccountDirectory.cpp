#include "data/store/AccountDirectory.h"

#include "data/store/AppDirectories.h"
#include "data/store/StoreFailure.h"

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

} // namespace

bool AccountDirectory::isSafeUniqueId(const QString& uniqueId)
{
    // The documents folder shares application support with the account folders;
    // an account of that name would take it over and delete it on sign-out.
    const bool namesDocuments
        = uniqueId.compare(QLatin1String(AppDirectories::kDocumentsFolder), Qt::CaseInsensitive) == 0;
    return !uniqueId.isEmpty() && uniqueId.size() <= kMaxIdLength && uniqueId != QLatin1String(".")
        && uniqueId != QLatin1String("..") && !namesDocuments
        && std::all_of(uniqueId.begin(), uniqueId.end(), isIdCharacter);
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
