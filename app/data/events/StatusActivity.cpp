/*
 * Maps each StatusActivity to its stored name and back through one shared table, so both
 * directions read the same seven pairs.
 */
#include "data/events/StatusActivity.h"

#include <array>
#include <utility>

namespace tavlo {

namespace {

constexpr std::array<std::pair<StatusActivity, const char*>, 7> kNames {{
    {StatusActivity::Draft, "draft"},
    {StatusActivity::Posting, "posting"},
    {StatusActivity::Posted, "posted"},
    {StatusActivity::PostFailed, "postFailed"},
    {StatusActivity::Deleting, "deleting"},
    {StatusActivity::Deleted, "deleted"},
    {StatusActivity::DeleteFailed, "deleteFailed"},
}};

} // namespace

QString statusActivityName(StatusActivity activity)
{
    // The search is linear over kNames, and the first row with a matching value supplies the name.
    for (const auto& [value, name] : kNames) {
        if (value == activity)
            return QString::fromLatin1(name);
    }
    // Every enumerator has a row in kNames, so the loop returns before this point.
    Q_UNREACHABLE();
}

std::optional<StatusActivity> statusActivityFromName(const QString& name)
{
    for (const auto& [value, text] : kNames) {
        if (name == QLatin1String(text))
            return value;
    }
    // The comparison is exact and case-sensitive, so "Draft" or "postfailed" yields nullopt.
    return std::nullopt;
}

} // namespace tavlo
