#pragma once

#include "shell/router/PageSpec.h"

#include <QString>

#include <optional>

namespace tavlo {

// The state holders the route table names, with the arguments their
// factories read: "userId", "timelineId", "query", "statusId",
// "inReplyToStatusId", "startPage", "initialItems" (a list of
// StatusListItem), "initialProfile" (a UserProfile).
namespace holders {

HolderSpec timeline(const QString& type, const QString& userId, const QString& timelineId = {});
HolderSpec search(const QString& type, const QString& userId, const std::optional<QString>& query);
// The four holders of a user's profile page.
QList<HolderSpec> profile(const QString& userId);

} // namespace holders
} // namespace tavlo
