/*
 * Does the widget folder's blocking file work: reads, whole-file writes through AtomicFile, and
 * removals. removeFeedsAndThumbnails empties the folder and reports no failure. removeStaleFeeds
 * and pruneThumbnails go through removeOrFail and throw on the first file they cannot delete.
 */
#include "logic/widget/WidgetFolderFiles.h"

#include "common/AtomicFile.h"
#include "common/WidgetFolder.h"
#include "core/log/Logger.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <stdexcept>

namespace tavlo::widgetFolderFiles {

namespace {

void removeOrFail(const QString& path)
{
    // A file already gone counts as removed; only an existing file that survives QFile::remove
    // throws.
    if (QFileInfo::exists(path) && !QFile::remove(path))
        throw std::runtime_error(QStringLiteral("cannot remove %1").arg(path).toStdString());
}

QFileInfoList filesIn(const QString& folder)
{
    // Hidden files are listed but folders are not, so the thumbnail folder is never taken for a
    // feed file.
    return QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}

QSet<QString> statusIdsOf(const QByteArray& feed)
{
    QSet<QString> ids;
    const QJsonArray statuses
        = QJsonDocument::fromJson(feed).object().value(QLatin1String("statuses")).toArray();
    for (const QJsonValue status : statuses)
        ids.insert(status.toObject().value(QLatin1String("id")).toString());
    return ids;
}

} // namespace

std::optional<QByteArray> read(const QString& path)
{
    QFile file(path);
    if (!file.exists())
        return std::nullopt;
    if (!file.open(QIODevice::ReadOnly)) {
        logger().warning(
            QStringLiteral("HomeWidgetFeed could not read %1: %2").arg(file.fileName(), file.errorString()));
        return std::nullopt;
    }
    return file.readAll();
}

void write(const QString& path, const QByteArray& bytes)
{
    AtomicFile::write(path, bytes);
}

void removeFeedsAndThumbnails(const QString& folder)
{
    // Each removal's result is ignored, so this clean-up never throws for a file it could not
    // delete.
    QFile::remove(folder + u'/' + QLatin1String(widgetFolder::kLegacyFeedsFile));
    QFile::remove(folder + u'/' + QLatin1String(widgetFolder::kLegacyNotificationsFile));
    for (const QFileInfo& file : filesIn(folder)) {
        if (widgetFolder::isFeedFileName(file.fileName()))
            QFile::remove(file.filePath());
    }
    QDir(folder + u'/' + QLatin1String(widgetFolder::kThumbnailFolder)).removeRecursively();
}

void removeStaleFeeds(const QString& folder, const QSet<QString>& keep)
{
    removeOrFail(folder + u'/' + QLatin1String(widgetFolder::kLegacyFeedsFile));
    for (const QFileInfo& file : filesIn(folder)) {
        const QString name = file.fileName();
        if (widgetFolder::isFeedFileName(name) && name.endsWith(QLatin1String(widgetFolder::kFeedFileSuffix))
            && !keep.contains(name))
            removeOrFail(file.filePath());
    }
}

void pruneThumbnails(const QString& folder, const QSet<QString>& keptFeedNames)
{
    QSet<QString> shown;
    for (const QString& name : keptFeedNames) {
        // A kept feed that is missing or unreadable adds no ids, so its thumbnails count as
        // unshown.
        if (const std::optional<QByteArray> feed = read(folder + u'/' + name))
            shown.unite(statusIdsOf(*feed));
    }
    const QDateTime oldest = QDateTime::currentDateTimeUtc().addSecs(-AtomicFile::kAbandonedAfterSeconds);
    for (const QFileInfo& file : filesIn(folder + u'/' + QLatin1String(widgetFolder::kThumbnailFolder))) {
        const QString name = file.fileName();
        // Names with a dot are temporary files, removed only once older than the cutoff. Names
        // without one are removed when no kept feed lists a status with that id.
        const bool abandoned = name.contains(u'.') && file.lastModified() < oldest;
        const bool unshown = !name.contains(u'.') && !shown.contains(name);
        if (abandoned || unshown)
            removeOrFail(file.filePath());
    }
}

} // namespace tavlo::widgetFolderFiles
