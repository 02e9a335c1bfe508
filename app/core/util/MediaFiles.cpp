#include "core/util/MediaFiles.h"

#include "core/log/Logger.h"
#include "core/util/RunOnWorker.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <functional>

namespace tavlo {

namespace {

// Writes one saved file: the content goes into a file that is created new.
using ContentWriter = std::function<bool(QFile& target, QString& error)>;

// Keeps only a harmless last path component of a name that may come from
// outside, in letters, digits, ".", "_" and "-": control characters go, every
// other character becomes "_", so no name reaches past the folder or
// surprises a shell or another system.
QString safeFileName(const QString& name)
{
    QString base = name.mid(std::max(name.lastIndexOf('/'), name.lastIndexOf('\\')) + 1);
    base.removeIf([](QChar c) { return c.category() == QChar::Other_Control; });
    base = base.trimmed();
    for (QChar& c : base) {
        const bool allowed = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')
            || c == '.' || c == '_' || c == '-';
        if (!allowed)
            c = '_';
    }
    if (base.isEmpty() || base == "." || base == "..")
        return QStringLiteral("media");
    return base;
}

// Whether the created file lies in the folder itself (a link in the folder
// could lead elsewhere).
bool liesIn(const QFile& file, const QString& directory)
{
    const QString folder = QDir(directory).canonicalPath();
    return !folder.isEmpty() && QFileInfo(file.fileName()).canonicalPath() == folder;
}

// "photo.jpg", then "photo (1).jpg", "photo (2).jpg", ...; a name without
// an extension (or only a leading dot) gets the number at its end.
QString numberedName(const QString& name, int number)
{
    if (number == 0)
        return name;
    const qsizetype dot = name.lastIndexOf('.');
    const QString base = dot > 0 ? name.left(dot) : name;
    const QString extension = dot > 0 ? name.mid(dot) : QString();
    return QStringLiteral("%1 (%2)%3").arg(base).arg(number).arg(extension);
}

// Blocking: creates the first free name in the folder exclusively (never
// replacing a file, even one that appears meanwhile) and fills it.
SaveResult saveExclusively(const QString& directory, const QString& name, const ContentWriter& write)
{
    constexpr int maxNumber = 10000;
    if (!QDir().mkpath(directory))
        return {false, QStringLiteral("Cannot create %1").arg(directory)};
    const QString safeName = safeFileName(name);
    for (int number = 0; number < maxNumber; ++number) {
        QFile target(QDir(directory).filePath(numberedName(safeName, number)));
        if (!target.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            if (target.exists())
                continue;
            return {false, target.errorString()};
        }
        if (!liesIn(target, directory)) {
            target.remove();
            return {false, QStringLiteral("%1 is not inside %2").arg(target.fileName(), directory)};
        }
        QString error;
        if (!write(target, error)) {
            target.remove();
            return {false, error};
        }
        return {true, {}};
    }
    return {false, QStringLiteral("No free name for %1 in %2").arg(safeName, directory)};
}

QCoro::Task<SaveResult> saveToDownloads(QString name, ContentWriter write)
{
    const QString downloads = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    SaveResult result;
    if (downloads.isEmpty())
        result = {false, QStringLiteral("There is no Downloads folder")};
    else
        result = co_await runOnWorker(&saveExclusively, downloads, std::move(name), std::move(write));
    if (!result.success)
        logger().error(QStringLiteral("saveToDownloads error: ") + result.error);
    co_return result;
}

} // namespace

QCoro::Task<SaveResult> MediaFiles::saveMediaFile(QString path)
{
    QString name = QFileInfo(path).fileName();
    return saveMediaFile(std::move(path), std::move(name));
}

QCoro::Task<SaveResult> MediaFiles::saveMediaFile(QString path, QString fileName)
{
    return saveToDownloads(std::move(fileName), [path = std::move(path)](QFile& target, QString& error) {
        QFile source(path);
        if (!source.open(QIODevice::ReadOnly)) {
            error = source.errorString();
            return false;
        }
        while (!source.atEnd()) {
            const QByteArray chunk = source.read(1 << 20);
            if (chunk.isEmpty() || target.write(chunk) != chunk.size()) {
                error = chunk.isEmpty() ? source.errorString() : target.errorString();
                return false;
            }
        }
        return true;
    });
}

QCoro::Task<SaveResult> MediaFiles::saveMediaBytes(QByteArray bytes, QString fileName)
{
    return saveToDownloads(std::move(fileName), [bytes = std::move(bytes)](QFile& target, QString& error) {
        if (target.write(bytes) == bytes.size())
            return true;
        error = target.errorString();
        return false;
    });
}

} // namespace tavlo
