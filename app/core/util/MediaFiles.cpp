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
// outside.
QString safeFileName(const QString& name)
{
    QString base = name.mid(std::max(name.lastIndexOf('/'), name.lastIndexOf('\\')) + 1);
    base.removeIf([](QChar c) { return c.category() == QChar::Other_Control; });
    base = base.trimmed();
    if (base.isEmpty() || base == "." || base == "..")
        return QStringLiteral("media");
    return base;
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
    return saveToDownloads(std::move(name), [path = std::move(path)](QFile& target, QString& error) {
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
