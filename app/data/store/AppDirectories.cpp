/*
 * Resolves the application's folders from QStandardPaths and QSettings. Each getter makes its
 * folder and any missing parents owner-only through ensurePrivate before returning it, so every
 * getter may create folders and may throw StoreFailure. The nested getters build on each other:
 * draftImages calls documents, which calls applicationSupport, and each one ensures its own level.
 */
#include "data/store/AppDirectories.h"

#include "common/PrivateFolder.h"
#include "core/errors/StoreFailure.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace tavlo {

namespace {

bool isSameOrBelow(const QString& parent, const QString& path)
{
    // The added "/" keeps "/a/bc" from counting as below "/a/b".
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

QString AppDirectories::draftImages()
{
    QString path = documents() + QStringLiteral("/draft_images");
    ensurePrivate(path);
    return path;
}

QString AppDirectories::cache()
{
    QString path = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    ensurePrivate(path);
    return path;
}

QString AppDirectories::settingsFile()
{
    QString path = QSettings().fileName();
    ensurePrivate(QFileInfo(path).path());
    QFile file(path);
    // The second exists() covers a file created by someone else between the first check and the
    // NewOnly open, which then fails.
    if (!file.exists()
        && !file.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFile::ReadOwner | QFile::WriteOwner)
        && !file.exists())
        throw StoreFailure(QStringLiteral("cannot create %1: %2").arg(path, file.errorString()));
    return path;
}

void AppDirectories::ensurePrivate(const QString& path)
{
    if (!makePrivateFolder(path))
        throw StoreFailure(QStringLiteral("cannot create the folder %1 for its owner only").arg(path));
}

bool AppDirectories::contains(const QString& parent, const QString& path)
{
    const QString cleanParent = QDir::cleanPath(QFileInfo(parent).absoluteFilePath());
    const QString cleanPath = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    if (!isSameOrBelow(cleanParent, cleanPath))
        return false;
    const QFileInfo target(path);
    // A path that is neither there nor a link has no canonical form, so only the lexical check
    // applies to it.
    if (!target.exists() && !target.isSymLink())
        return true;
    const QString canonicalParent = QFileInfo(parent).canonicalFilePath();
    const QString canonicalPath = target.canonicalFilePath();
    // An empty canonical path means one side could not be resolved, and that counts as outside.
    return !canonicalParent.isEmpty() && !canonicalPath.isEmpty()
        && isSameOrBelow(canonicalParent, canonicalPath);
}

} // namespace tavlo
