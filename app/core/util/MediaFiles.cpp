#include "core/util/MediaFiles.h"

#include "core/log/Logger.h"
#include "core/util/RunOnWorker.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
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

SaveResult failed(QString error)
{
    return {.success = false, .error = std::move(error), .path = {}};
}

// Whether the file lies directly in the folder, links resolved.
bool liesIn(const QString& file, const QString& directory)
{
    const QString folder = QFileInfo(directory).canonicalFilePath();
    return !folder.isEmpty() && QFileInfo(QFileInfo(file).canonicalFilePath()).path() == folder;
}

// Blocking: creates the first free name in the folder exclusively (never
// replacing a file, even one that appears meanwhile, and never following a
// link, which counts as taken) and fills it.
SaveResult saveExclusively(const QString& directory, const QString& name, const ContentWriter& write)
{
    constexpr int maxNumber = 10000;
    if (!QDir().mkpath(directory))
        return failed(QStringLiteral("Cannot create %1").arg(directory));
    const QString safeName = safeFileName(name);
    for (int number = 0; number < maxNumber; ++number) {
        QFile target(QDir(directory).filePath(numberedName(safeName, number)));
        if (!target.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            if (target.exists() || QFileInfo(target.fileName()).isSymLink())
                continue;
            return failed(target.errorString());
        }
        QString error;
        if (!liesIn(target.fileName(), directory)) {
            target.remove();
            return failed(QStringLiteral("%1 is not inside %2").arg(target.fileName(), directory));
        }
        if (!write(target, error)) {
            target.remove();
            return failed(error);
        }
        return {.success = true, .error = {}, .path = target.fileName()};
    }
    return failed(QStringLiteral("No free name for %1 in %2").arg(safeName, directory));
}

QCoro::Task<SaveResult> saveToDownloads(QString name, ContentWriter write)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    SaveResult result;
    if (folder.isEmpty())
        result = failed(QStringLiteral("There is no Downloads or Pictures folder"));
    else
        result = co_await runOnWorker(&saveExclusively, folder, std::move(name), std::move(write));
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

QCoro::Task<SaveResult> MediaFiles::saveScreenshot(QImage image, QString statusId)
{
    return saveToDownloads(
        screenshotFileName(statusId), [image = std::move(image)](QFile& target, QString& error) {
            if (image.isNull()) {
                error = QStringLiteral("Capture return null bytes");
                return false;
            }
            QImageWriter writer(&target, "png");
            if (writer.write(image))
                return true;
            error = writer.errorString();
            return false;
        });
}

QString MediaFiles::screenshotFileName(const QString& statusId)
{
    QString name;
    for (const QChar c : statusId) {
        if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'.'
            || c == u'_' || c == u'-')
            name.append(c);
    }
    // Dots alone would name the folder or its parent.
    if (name.count(u'.') == name.size())
        name = QStringLiteral("status");
    return name + QStringLiteral(".png");
}

} // namespace tavlo
