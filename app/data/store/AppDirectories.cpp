#include "data/store/AppDirectories.h"

#include "data/store/StoreFailure.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace tavlo {

namespace {

constexpr auto kOwnerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;

bool isSameOrBelow(const QString& parent, const QString& path)
{
    return path == parent || path.startsWith(parent.endsWith('/') ? parent : parent + '/');
}

} // namespace

QString AppDirectories::applicationSupport()
{
    QString path = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    ensurePrivate(path);
    return path;
}

QString AppDirectories::documents()
{
    QString path = applicationSupport() + u'/' + QLatin1String(kDocumentsFolder);
    ensurePrivate(path);
    return path;
}

QString AppDirectories::cache()
{
    QString path = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    ensurePrivate(path);
    return path;
}

void AppDirectories::ensurePrivate(const QString& path)
{
    if (path.isEmpty() || !QDir().mkpath(path))
        throw StoreFailure(QStringLiteral("cannot create the folder %1").arg(path));
    if (!QFile::setPermissions(path, kOwnerOnly))
        throw StoreFailure(QStringLiteral("cannot restrict the folder %1 to its owner").arg(path));
}

bool AppDirectories::contains(const QString& parent, const QString& path)
{
    const QString cleanParent = QDir::cleanPath(QFileInfo(parent).absoluteFilePath());
    const QString cleanPath = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    if (!isSameOrBelow(cleanParent, cleanPath))
        return false;
    const QFileInfo target(path);
    if (!target.exists() && !target.isSymLink())
        return true;
    const QString canonicalParent = QFileInfo(parent).canonicalFilePath();
    const QString canonicalPath = target.canonicalFilePath();
    return !canonicalParent.isEmpty() && !canonicalPath.isEmpty()
        && isSameOrBelow(canonicalParent, canonicalPath);
}

} // namespace tavlo
