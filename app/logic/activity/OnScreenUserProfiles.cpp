#include "logic/activity/OnScreenUserProfiles.h"

namespace tavlo {

void OnScreenUserProfiles::update(const QList<Status>& statuses)
{
    for (const Status& status : statuses)
        m_profiles.insert(status.user.id, status.user);
}

} // namespace tavlo
