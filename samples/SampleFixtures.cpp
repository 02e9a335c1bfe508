/*
 * Loads named fixture files into a map keyed by each file's base name. Each file is looked up
 * first in the sample fixtures directory and then in the fake answers directory. A file not named
 * ".json" is checked for existence and stored as a file URL. A JSON file is parsed, and an array
 * of statuses becomes a list of parsed statuses. The first file that fails stops the whole load:
 * the message is written to error and an empty map is returned.
 */
#include "SampleFixtures.h"

#include "data/models/Status.h"
#include "logic/parser/StatusParser.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QUrl>

namespace tavlo::samples {

namespace {

// An array counts as statuses only if it is non-empty and every item is an object with both "text"
// and "user". An empty array stays plain JSON.
bool isStatusList(const QJsonValue& value)
{
    if (!value.isArray() || value.toArray().isEmpty())
        return false;
    const QJsonArray items = value.toArray();
    return std::all_of(items.begin(), items.end(), [](const QJsonValue& item) {
        return item.isObject() && item.toObject().contains(QLatin1String("text"))
            && item.toObject().contains(QLatin1String("user"));
    });
}

QVariant parsedStatuses(const QJsonArray& statuses)
{
    QVariantList parsed;
    for (const QJsonValue& status : statuses) {
        StatusParser parser(StatusListItem(Status::fromJson(status.toObject())));
        parsed.append(QVariant::fromValue(parser.parse(false)));
    }
    return parsed;
}

QString pathOf(const QString& file)
{
    // The sample directory wins when both directories hold the file. Otherwise the fake-answers
    // path is returned even if it does not exist, so the caller's exists check or open reports the
    // missing file.
    const QString own = QDir(QStringLiteral(TAVLO_SAMPLE_FIXTURES_DIR)).filePath(file);
    if (QFileInfo::exists(own))
        return own;
    return QDir(QStringLiteral(TAVLO_FAKE_ANSWERS_DIR)).filePath(file);
}

} // namespace

QVariantMap loadFixtures(const QStringList& files, QString* error)
{
    QVariantMap fixtures;
    for (const QString& file : files) {
        // completeBaseName drops only the last suffix, so "tall_photo.png" gives "tall_photo". Two
        // files with the same base name share one key, and the later file replaces the earlier.
        const QString name = QFileInfo(file).completeBaseName();
        if (!file.endsWith(QLatin1String(".json"))) {
            if (!QFileInfo::exists(pathOf(file))) {
                *error = QStringLiteral("no fixture %1").arg(file);
                return {};
            }
            fixtures.insert(name, QUrl::fromLocalFile(pathOf(file)));
            continue;
        }
        QFile input(pathOf(file));
        if (!input.open(QIODevice::ReadOnly)) {
            *error = QStringLiteral("cannot read fixture %1: %2").arg(file, input.errorString());
            return {};
        }
        QJsonParseError parseError;
        const QJsonDocument document = QJsonDocument::fromJson(input.readAll(), &parseError);
        if (parseError.error != QJsonParseError::NoError) {
            *error = QStringLiteral("fixture %1 is not JSON: %2").arg(file, parseError.errorString());
            return {};
        }
        // A document that is not an array is read as an object.
        const QJsonValue value
            = document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
        fixtures.insert(name, isStatusList(value) ? parsedStatuses(value.toArray()) : value.toVariant());
    }
    return fixtures;
}

} // namespace tavlo::samples
