#pragma once

#include <QString>

#include <optional>

namespace tavlo {

// What the user is doing to a status they post, save or delete.
enum class StatusActivity { Draft, Posting, Posted, PostFailed, Deleting, Deleted, DeleteFailed };

// The stored name of an activity ("draft", "postFailed", ...).
QString statusActivityName(StatusActivity activity);
// The activity with that stored name; absent for an unknown name.
std::optional<StatusActivity> statusActivityFromName(const QString& name);

} // namespace tavlo
