#pragma once

#include "common/OrderedJsonObject.h"

#include <QJsonObject>
#include <QString>

namespace tavlo {

// An unsent, failed or saved post, kept in "draft_box" under its uuid.
struct Draft {
    // The id of the draft's status.
    QString uuid;
    // Unique id of the owning account.
    QString accountId;
    // Milliseconds since 1970.
    qint64 createdAt = 0;
    qint64 lastModified = 0;
    // JSON text of the draft's status; its photo file paths point into the
    // draft images folder.
    QString statusJson;
    // Whether the repost text is edited in full.
    bool fullRepostText = false;

    QString key() const { return uuid; }

    // The fields in their stored order.
    OrderedJsonObject toJson() const;
    // Every field but "full_repost_text" (false when absent) is required.
    // Throws DecodingFailure.
    static Draft fromJson(const QJsonObject& json);

    friend bool operator==(const Draft&, const Draft&) = default;
};

} // namespace tavlo
