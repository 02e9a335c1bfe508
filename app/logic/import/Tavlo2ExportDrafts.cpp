/*
 * Turns the files of an unpacked export folder into drafts for the draft box. collect lists the
 * folder's first level once. It copies each image_ file under a free name and keys the copy by the
 * archive's file name. It then reads each draft_ file of a known account and builds a fresh Status
 * whose JSON is the draft's body. A failing image or draft is logged and kept as the last failure
 * of its kind, and the loop goes on.
 */
#include "logic/import/Tavlo2ExportDrafts.h"

#include "core/errors/AppError.h"
#include "core/errors/DecodingFailure.h"
#include "core/l10n/AppTexts.h"
#include "core/log/Logger.h"
#include "data/boxes/JsonText.h"
#include "data/store/AppDirectories.h"
#include "data/tavlo2/Tavlo2Draft.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QUuid>

#include <memory>

namespace tavlo {

namespace {

[[noreturn]] void storeFailed(const QString& detail)
{
    throw AppError(Failure::withMessage(Failure::Kind::Storage, AppTexts::errorStorage(), detail));
}

// Turns the caught exception into a Failure and logs it with the file's path, so the caller can
// record it and continue.
Failure logged(const QFileInfo& file, const std::exception_ptr& error)
{
    Failure failure = Failure::of(error);
    logger().error(QStringLiteral("failed to import draft or copy image: ") + file.filePath(), failure);
    return failure;
}

// A name in the folder that no file has: the image's own, or with a fresh
// part, so that no other draft's photo is replaced.
QString freeTarget(const QFileInfo& image, const QString& imagesFolder)
{
    QString target = imagesFolder + u'/' + image.fileName();
    // A dangling symlink also counts as taken, since exists() follows links and is false for it.
    while (QFileInfo::exists(target) || QFileInfo(target).isSymLink()) {
        // For example, photo.tar.gz becomes photo-<uuid>.tar.gz, because baseName stops at the
        // first dot and completeSuffix keeps the rest.
        const QString suffix = image.completeSuffix();
        target = imagesFolder + u'/' + image.baseName() + u'-'
            + QUuid::createUuid().toString(QUuid::WithoutBraces)
            + (suffix.isEmpty() ? QString() : u'.' + suffix);
    }
    return target;
}

// The path of the copy.
QString copyImage(const QFileInfo& image, const QString& imagesFolder)
{
    const QString target = freeTarget(image, imagesFolder);
    // The name comes from the archive, so before anything is written, the target is checked to
    // stay inside the images folder.
    if (!AppDirectories::contains(imagesFolder, target))
        storeFailed(QStringLiteral("%1 would lie outside the draft images folder").arg(target));
    if (!QFile::copy(image.filePath(), target))
        storeFailed(QStringLiteral("cannot copy %1 to %2").arg(image.filePath(), target));
    if (!QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        storeFailed(QStringLiteral("cannot make %1 private").arg(target));
    return target;
}

Tavlo2Draft readDraft(const QFileInfo& file)
{
    // The size is checked from the listing before opening, and read() is capped too, so a file
    // that grew since then yields at most kMaxDraftBytes.
    if (file.size() > Tavlo2ExportDrafts::kMaxDraftBytes)
        throw DecodingFailure(QStringLiteral("a draft file of %1 bytes").arg(file.size()));
    QFile input(file.filePath());
    if (!input.open(QIODevice::ReadOnly))
        storeFailed(QStringLiteral("cannot read %1: %2").arg(file.filePath(), input.errorString()));
    const QJsonValue json = JsonText::decode(input.read(Tavlo2ExportDrafts::kMaxDraftBytes));
    if (!json.isObject())
        throw DecodingFailure(QStringLiteral("a draft file that is not a JSON object"));
    return Tavlo2Draft::fromJson(json.toObject());
}

Draft draftFor(const Tavlo2Draft& old, const UserAccount& account, const std::optional<QString>& photoPath)
{
    // lastModified is scaled by 1000 and truncated. For example, 1.5 becomes 1500, and the same
    // value fills both time fields of the Draft.
    const qint64 time = qint64(old.lastModified * 1000);
    Status status;
    // Each imported status gets a fresh UUID id and the current time in milliseconds as rawId,
    // whatever the old draft held.
    status.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    status.rawId = QDateTime::currentMSecsSinceEpoch();
    status.text = old.text;
    status.location = old.location;
    if (const std::optional<Tavlo2Status>& reply = old.replyStatus) {
        status.inReplyToStatusId = reply->statusId;
        status.inReplyToStatus = std::make_shared<const Status>(reply->toStatus());
        status.inReplyToUserId = reply->userId;
        status.inReplyToScreenName = reply->userDisplayName;
    }
    if (const std::optional<Tavlo2Status>& repost = old.repostStatus) {
        status.repostStatusId = repost->statusId;
        status.repostStatus = std::make_shared<const Status>(repost->toStatus());
        status.repostUserId = repost->userId;
        status.repostScreenName = repost->userDisplayName;
    }
    status.user = account.profile;
    if (photoPath) {
        StatusPhoto photo;
        photo.filePath = photoPath;
        status.photo = std::move(photo);
    }
    // The draft keeps its old id, is tied to the account's uniqueId, and holds the status as JSON
    // text.
    return Draft {
        old.draftId, account.uniqueId, time, time, QString::fromUtf8(status.toJson().toJsonText()), true};
}

} // namespace

Tavlo2ExportDrafts Tavlo2ExportDrafts::collect(
    const QString& exportFolder, const QString& imagesFolder, const QHash<QString, UserAccount>& accounts)
{
    // One listing serves both passes. NoSymLinks keeps linked entries out, and Hidden lets
    // dot-files in.
    const QFileInfoList entries = QDir(exportFolder)
                                      .entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot
                                              | QDir::Hidden | QDir::NoSymLinks,
                                          QDir::Unsorted);
    Tavlo2ExportDrafts collected;
    // Images first, so that no listing order keeps a draft from its image.
    // By the name in the archive: the path of its copy.
    QHash<QString, QString> copiedImages;
    for (const QFileInfo& entry : entries) {
        if (entry.isDir()) {
            logger().warning(
                QStringLiteral("unexpected directory found during importing: ") + entry.filePath());
        } else if (entry.fileName().startsWith(QLatin1String(kImagePrefix))) {
            try {
                copiedImages.insert(entry.fileName(), copyImage(entry, imagesFolder));
            } catch (...) {
                // Only the last image failure is kept; earlier ones are only in the log.
                collected.lastImageFailure = logged(entry, std::current_exception());
            }
        }
    }
    for (const QFileInfo& entry : entries) {
        if (!entry.isFile() || !entry.fileName().startsWith(QLatin1String(kDraftPrefix)))
            continue;
        try {
            const Tavlo2Draft old = readDraft(entry);
            const auto account = accounts.constFind(old.accountId);
            if (account == accounts.cend())
                continue;
            std::optional<QString> photoPath;
            const QString imagePath = old.imagePath.value_or(QString());
            // An absent imagePath becomes the empty text, which keys no copy, so that draft simply
            // has no photo.
            if (copiedImages.contains(imagePath)) {
                photoPath = copiedImages.value(imagePath);
            } else if (!imagePath.isEmpty()) {
                Failure refused
                    = Failure::withMessage(Failure::Kind::InvalidInput, AppTexts::importDraftImageRefused(),
                        QStringLiteral("imagePath %1 names no image of this archive").arg(imagePath));
                logger().error(
                    QStringLiteral("failed to import draft or copy image: ") + entry.filePath(), refused);
                collected.lastImageFailure = std::move(refused);
            }
            collected.drafts.append(draftFor(old, *account, photoPath));
        } catch (...) {
            // A draft that cannot be read or decoded is left out; only the last such failure is
            // kept.
            collected.lastDraftFailure = logged(entry, std::current_exception());
        }
    }
    return collected;
}

} // namespace tavlo
