/*
 * Builds a fixtures folder for the fake service in which the home timeline answer is one stored
 * status with a photo, repeated busyHomeStatuses times. copyFolder copies the default fixtures'
 * top-level files and then their answers folder. numbered gives each copy its own id, rawid, text
 * and photo addresses. writeBusyHomeFixtures reads the stored home answer, takes its first status
 * that has a photo, and writes the repeated array over the copied answer.
 */
#include "BusyHome.h"

#include "FakeService.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Relative to both folders: it is read from the default fixtures and written into the target.
const QString homeAnswer = QStringLiteral("answers/statuses_home_timeline.json");

bool copyFolder(const QDir& from, const QDir& to)
{
    if (!QDir().mkpath(to.path()))
        return false;
    // Files only, not subfolders, so the answers folder needs a call of its own.
    for (const QString& name : from.entryList(QDir::Files)) {
        // QFile::copy does not overwrite an existing file, so a second run into the same folder
        // needs this removal to get fresh copies.
        QFile::remove(to.filePath(name));
        if (!QFile::copy(from.filePath(name), to.filePath(name)))
            return false;
    }
    return true;
}

// The status with each of its photo's addresses made its own: the photo's
// name in every address gets the status's number.
QJsonObject numbered(QJsonObject status, int number)
{
    status[QStringLiteral("id")] = QStringLiteral("busyHome%1").arg(number);
    // Copy 0 keeps the stored rawid; a stored 500 gives 500, 499, 498 and so on.
    status[QStringLiteral("rawid")] = status.value(QStringLiteral("rawid")).toInteger() - number;
    status[QStringLiteral("text")]
        = QStringLiteral("%1 (%2)").arg(status.value(QStringLiteral("text")).toString()).arg(number);
    QJsonObject photo = status.value(QStringLiteral("photo")).toObject();
    // The last path segment of the address: for ".../cat.jpg", every photo field holding "cat.jpg"
    // gets "cat.jpg_7" in copy 7.
    const QString name = photo.value(QStringLiteral("url")).toString().section(QLatin1Char('/'), -1);
    for (const QString& key : photo.keys()) {
        photo[key] = photo.value(key).toString().replace(name, QStringLiteral("%1_%2").arg(name).arg(number));
    }
    status[QStringLiteral("photo")] = photo;
    return status;
}

} // namespace

bool writeBusyHomeFixtures(const QString& folder)
{
    const QDir source(tavlo::fake::FakeService::defaultFixturesFolder());
    const QDir target(folder);
    if (!copyFolder(source, target)
        || !copyFolder(
            source.filePath(QStringLiteral("answers")), target.filePath(QStringLiteral("answers"))))
        return false;

    QFile stored(source.filePath(homeAnswer));
    if (!stored.open(QIODevice::ReadOnly))
        return false;
    QJsonObject withPhoto;
    for (const QJsonValue status : QJsonDocument::fromJson(stored.readAll()).array()) {
        if (status.toObject().contains(QStringLiteral("photo"))) {
            withPhoto = status.toObject();
            break;
        }
    }
    // No status with a photo: the copied answer is left as it was.
    if (withPhoto.isEmpty())
        return false;
    QJsonArray home;
    for (int number = 0; number < busyHomeStatuses; ++number)
        home.append(numbered(withPhoto, number));

    QFile busy(target.filePath(homeAnswer));
    // True only when the file opened and more than zero bytes were written.
    return busy.open(QIODevice::WriteOnly | QIODevice::Truncate)
        && busy.write(QJsonDocument(home).toJson(QJsonDocument::Compact)) > 0;
}
