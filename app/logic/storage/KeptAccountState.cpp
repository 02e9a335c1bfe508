/*
 * Builds the storage keys of the account states that cache clearing keeps, asking each holder
 * (timeline, messages, profile) for its key so the keys match the ones it writes.
 */
#include "logic/storage/KeptAccountState.h"

#include "data/store/UserAccount.h"
#include "logic/messages/MessageCubit.h"
#include "logic/profile/ProfileCubit.h"
#include "logic/timeline/TimelineCubit.h"
#include "logic/timeline/TimelineIds.h"

namespace tavlo {

QStringList keptAccountStateKeys(const UserAccount& account)
{
    const QString& uniqueId = account.uniqueId;
    const QString& me = account.profile.id;
    // Timeline keys pair the account's unique id with the account's own profile id as the
    // timeline's user.
    const auto timeline = [&](const char* timelineId) {
        return TimelineCubit::storageKey(uniqueId, QLatin1String(timelineId), me);
    };
    return {timeline(TimelineIds::kHome), timeline(TimelineIds::kMentions), MessageCubit::storageKey(),
        timeline(TimelineIds::kUser), timeline(TimelineIds::kPhotos), ProfileCubit::storageKey(me)};
}

} // namespace tavlo
