/*
 * Turns fetched statuses into the widget's feed file. entryOf maps each status to an ordered JSON
 * entry, titleOf picks the heading, and feedJson wraps the capped entries with the source's
 * fields. HomeWidgetFeed's store job calls all three.
 */
#include "logic/widget/WidgetFeedFile.h"

#include "core/log/Logger.h"
#include "core/util/FanfouDateParser.h"
#include "data/models/Status.h"
#include "logic/parser/StatusParser.h"

#include <QDateTime>

#include <vector>

namespace tavlo {

namespace {

// The status's own photo wins; a repost's photo is used only when the status has none. Of its
// URLs, imageUrl is preferred, then thumbUrl, then largeUrl, else an empty string.
QString photoOf(const Status& status)
{
    std::optional<StatusPhoto> photo = status.photo;
    if (!photo && status.repostStatus)
        photo = status.repostStatus->photo;
    if (!photo)
        return {};
    return photo->imageUrl.value_or(photo->thumbUrl.value_or(photo->largeUrl.value_or(QString())));
}

} // namespace

std::optional<OrderedJsonObject> WidgetFeedFile::entryOf(const Status& status)
{
    // A missing id or date drops the status without a log; only a date that fails to parse is
    // logged.
    if (status.id.isEmpty() || !status.createdAt)
        return std::nullopt;
    // Read with its own offset, never as local time: a UTC time that falls in
    // the local zone's spring-forward hour is still a time.
    const QDateTime createdAt = FanfouDateParser::parseFanfouDate(*status.createdAt);
    if (!createdAt.isValid()) {
        logger().warning(QStringLiteral("HomeWidgetFeed unparsable createdAt '%1': not a service date")
                             .arg(*status.createdAt));
        return std::nullopt;
    }
    StatusParser parser {StatusListItem(status)};
    // Classic mode keeps reposts inline, so the content is the whole text.
    const QString text = plainTextOf(parser.parse(true).contentSpans).trimmed();
    OrderedJsonObject entry;
    entry.insert(QStringLiteral("id"), status.id);
    entry.insert(QStringLiteral("text"), text);
    entry.insert(QStringLiteral("name"), status.user.screenName);
    entry.insert(QStringLiteral("userId"), status.user.id);
    entry.insert(QStringLiteral("createdAt"), createdAt.toMSecsSinceEpoch());
    entry.insert(QStringLiteral("photo"), photoOf(status));
    return entry;
}

QString WidgetFeedFile::titleOf(const WidgetSource& source, const QList<Status>& statuses)
{
    switch (source.kind) {
    case WidgetSourceKind::Browse:
        return {};
    case WidgetSourceKind::Search:
        return source.value;
    case WidgetSourceKind::User:
        break;
    }
    // A user feed takes its title from the first status's author, falling back to source.value
    // when the fetch returned no statuses.
    return statuses.isEmpty() ? source.value : statuses.first().user.screenName;
}

QByteArray WidgetFeedFile::feedJson(const WidgetSource& source, const QString& accountName,
    const QString& title, const QList<OrderedJsonObject>& entries, qint64 updatedAt, int maxStatuses)
{
    std::vector<OrderedJsonValue> statuses;
    // Example: 45 entries with maxStatuses 30 keep the first 30; min stops first from asking for
    // more than the list holds.
    for (const OrderedJsonObject& entry : entries.first(std::min<qsizetype>(entries.size(), maxStatuses)))
        statuses.emplace_back(entry);
    OrderedJsonObject feed;
    feed.insert(QStringLiteral("version"), kVersion);
    feed.insert(QStringLiteral("updatedAt"), updatedAt);
    feed.insert(QStringLiteral("accountId"), source.accountId);
    feed.insert(QStringLiteral("accountName"), accountName);
    feed.insert(QStringLiteral("kind"), widgetSourceKindText(source.kind));
    feed.insert(QStringLiteral("value"), source.value);
    feed.insert(QStringLiteral("title"), title);
    feed.insert(QStringLiteral("statuses"), std::move(statuses));
    return feed.toJsonText();
}

} // namespace tavlo
