/*
 * Maps each message activity to its stored name and back through one table, and to a sentence from
 * the application texts.
 */
#include "logic/messages/MessageActivity.h"

#include "core/l10n/AppTexts.h"

#include <array>
#include <utility>

namespace tavlo {

namespace {

// One entry per enumerator. These names are all messageActivityFromName accepts, compared exactly,
// so "Sending" or "sent " find nothing.
constexpr std::array<std::pair<MessageActivity, const char*>, 6> kNames {{
    {MessageActivity::Sending, "sending"},
    {MessageActivity::Sent, "sent"},
    {MessageActivity::SendFailed, "sendFailed"},
    {MessageActivity::Deleting, "deleting"},
    {MessageActivity::Deleted, "deleted"},
    {MessageActivity::DeleteFailed, "deleteFailed"},
}};

} // namespace

QString messageActivityName(MessageActivity activity)
{
    for (const auto& [value, name] : kNames) {
        if (value == activity)
            return QString::fromLatin1(name);
    }
    // Reached only by a value missing from kNames.
    Q_UNREACHABLE();
}

std::optional<MessageActivity> messageActivityFromName(const QString& name)
{
    for (const auto& [value, text] : kNames) {
        if (name == QLatin1String(text))
            return value;
    }
    return std::nullopt;
}

QString messageActivityDescription(MessageActivity activity)
{
    // There is no default case, so compilers that warn on unhandled enumerators flag a new
    // activity here; a value outside the enum reaches Q_UNREACHABLE.
    switch (activity) {
    case MessageActivity::Sending:
        return AppTexts::commonSending();
    case MessageActivity::Sent:
        return AppTexts::messageSent();
    case MessageActivity::SendFailed:
        return AppTexts::messageSendFailed();
    case MessageActivity::Deleting:
        return AppTexts::messageDeleting();
    case MessageActivity::Deleted:
        return AppTexts::messageDeleted();
    case MessageActivity::DeleteFailed:
        return AppTexts::messageDeleteFailed();
    }
    Q_UNREACHABLE();
}

} // namespace tavlo
