#pragma once

#include "common/OrderedJsonObject.h"

#include <QJsonObject>
#include <QString>

#include <optional>

namespace tavlo {

// What a filter rule matches; stored as its index.
enum class FilterType {
    Status = 0,
    User = 1,
    Keyword = 2,
};

// One content filter rule, kept in "filter_box" under key(), so a pattern
// exists at most once per type.
struct Filter {
    FilterType type = FilterType::Keyword;
    // The status id, user id or keyword.
    QString pattern;
    // For a status rule the JSON text of the status, for a user rule that of
    // the user's profile; drawn by the filter page.
    std::optional<QString> detail;
    // Milliseconds since 1970.
    qint64 createdAt = 0;

    // The type index, "-" and the pattern: "2-cat" for the keyword cat.
    QString key() const;

    // The fields in their stored order.
    OrderedJsonObject toJson() const;
    // Throws DecodingFailure, also for a type index outside 0 to 2.
    static Filter fromJson(const QJsonObject& json);

    friend bool operator==(const Filter&, const Filter&) = default;
};

} // namespace tavlo
