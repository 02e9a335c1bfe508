#pragma once

#include "data/models/Status.h"
#include "data/models/UserProfile.h"

#include <QHash>
#include <QList>
#include <QString>

namespace tavlo {

// The profiles of the users whose statuses were shown, by user id, for the
// compose page's mention suggestions. One for the process; it starts empty.
class OnScreenUserProfiles {
public:
    const QHash<QString, UserProfile>& profiles() const { return m_profiles; }

    // Adds the authors of the statuses; a user seen again replaces the older
    // profile. A copy of the map taken earlier keeps what it had.
    void update(const QList<Status>& statuses);

private:
    QHash<QString, UserProfile> m_profiles;
};

} // namespace tavlo
