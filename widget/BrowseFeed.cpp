/*
 * Converts a BrowseFeed to and from its feed-file JSON. Writing puts out every member and every
 * status field unconditionally. Reading goes member by member through readText and readNumber: it
 * is strict about types but lenient about absence. The first member or status of a wrong type
 * rejects the whole feed, so a partly valid file never yields a partial feed.
 */
#include "BrowseFeed.h"

#include "common/JsonMembers.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace tavlo {

namespace {

// Absent and null read as "" and 0; anything of another type refuses the file.
bool readText(const QJsonObject& object, const char* key, QString& out)
{
    std::optional<QString> value;
    // A false return rejects the file, while an empty optional, for absent or null, is stored as
    // the empty string.
    if (!jsonMembers::readString(object, key, value))
        return false;
    out = value.value_or(QString());
    return true;
}

bool readNumber(const QJsonObject& object, const char* key, double& out)
{
    std::optional<double> value;
    if (!jsonMembers::readNumber(object, key, value))
        return false;
    out = value.value_or(0);
    return true;
}

std::optional<BrowseStatus> readStatus(const QJsonValue& value)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject object = value.toObject();
    // readText would accept a missing id as empty, so a string id is demanded first. A status
    // without one rejects the whole feed.
    if (!object.value(QLatin1String("id")).isString())
        return std::nullopt;
    BrowseStatus status;
    if (!readText(object, "id", status.id) || !readText(object, "text", status.text)
        || !readText(object, "name", status.name) || !readText(object, "userId", status.userId)
        || !readText(object, "photo", status.photo) || !readNumber(object, "createdAt", status.createdAt))
        return std::nullopt;
    return status;
}

} // namespace

QByteArray BrowseFeed::toJson() const
{
    QJsonArray array;
    for (const BrowseStatus& status : statuses) {
        array.append(QJsonObject {{"id", status.id}, {"text", status.text}, {"name", status.name},
            {"userId", status.userId}, {"createdAt", status.createdAt}, {"photo", status.photo}});
    }
    // kind goes out as its text form, which fromJson turns back through widgetSourceKindFromText.
    const QJsonObject object {{"accountId", accountId}, {"accountName", accountName},
        {"kind", widgetSourceKindText(kind)}, {"value", value}, {"title", title}, {"statuses", array},
        {"updatedAt", updatedAt}};
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

std::optional<BrowseFeed> BrowseFeed::fromJson(const QByteArray& text)
{
    const QJsonDocument document = QJsonDocument::fromJson(text);
    if (!document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    BrowseFeed feed;
    QString kindText;
    if (!readText(object, "accountId", feed.accountId) || !readText(object, "accountName", feed.accountName)
        || !readText(object, "kind", kindText) || !readText(object, "value", feed.value)
        || !readText(object, "title", feed.title) || !readNumber(object, "updatedAt", feed.updatedAt))
        return std::nullopt;
    // kindText is also empty for an absent or null kind. Converting only when a string was present
    // keeps the default Browse for those, while an unknown string rejects the file.
    if (object.value(QLatin1String("kind")).isString()) {
        const std::optional<WidgetSourceKind> kind = widgetSourceKindFromText(kindText);
        if (!kind)
            return std::nullopt;
        feed.kind = *kind;
    }
    const QJsonValue statuses = object.value(QLatin1String("statuses"));
    // Absent or null statuses leave the list empty, and any other non-array value rejects the
    // file.
    if (!statuses.isUndefined() && !statuses.isNull()) {
        if (!statuses.isArray())
            return std::nullopt;
        for (const QJsonValue& entry : statuses.toArray()) {
            std::optional<BrowseStatus> status = readStatus(entry);
            // One unreadable status rejects the whole feed rather than being skipped.
            if (!status)
                return std::nullopt;
            feed.statuses.append(std::move(*status));
        }
    }
    return feed;
}

} // namespace tavlo
