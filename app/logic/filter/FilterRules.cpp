/*
 * Builds the three kinds of Filter rule from a type, the pattern to match, the status or profile
 * as JSON text for display (none for a keyword), and the creation time.
 */
#include "logic/filter/FilterRules.h"

namespace tavlo {

Filter statusFilterRule(const Status& status, qint64 now)
{
    // A repost of status 7 gets the pattern "7", whatever the repost's own id is.
    return Filter {FilterType::Status, status.repostStatusId.value_or(status.id),
        QString::fromUtf8(status.toJson().toJsonText()), now};
}

Filter userFilterRule(const UserProfile& user, qint64 now)
{
    return Filter {FilterType::User, user.id, QString::fromUtf8(user.toJson().toJsonText()), now};
}

Filter keywordFilterRule(const QString& keyword, qint64 now)
{
    return Filter {FilterType::Keyword, keyword, std::nullopt, now};
}

} // namespace tavlo
