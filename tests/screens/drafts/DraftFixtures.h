#pragma once

#include "data/boxes/Draft.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

namespace tavlo {

// A stored draft of the account, modified at the given time, whose status
// has the text and (when given) the photo file; extra adds to the status.
inline Draft draftOf(const QString& uuid, const QString& accountId, qint64 lastModified, const QString& text,
    const QString& photoPath = {}, const QJsonObject& extra = {})
{
    QJsonObject status {{"id", uuid}, {"rawid", 0}, {"text", text},
        {"user", QJsonObject {{"id", "me"}, {"unique_id", accountId}, {"screen_name", "Me"}}}};
    if (!photoPath.isNull())
        status.insert("photo", QJsonObject {{"filepath", photoPath}});
    for (auto it = extra.begin(); it != extra.end(); ++it)
        status.insert(it.key(), it.value());
    return Draft {.uuid = uuid,
        .accountId = accountId,
        .createdAt = lastModified,
        .lastModified = lastModified,
        .statusJson = QString::fromUtf8(QJsonDocument(status).toJson(QJsonDocument::Compact))};
}

} // namespace tavlo
