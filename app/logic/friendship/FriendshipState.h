#pragma once

#include "data/models/Friendship.h"

#include <QHash>
#include <QObject>
#include <QString>

#include <optional>

namespace tavlo {

// The relationships with other users, by user id: the last one fetched and
// whether an operation on it runs.
class FriendshipState {
    Q_GADGET

public:
    struct Entry {
        std::optional<Friendship> friendship;
        bool isLoading = false;

        friend bool operator==(const Entry&, const Entry&) = default;
    };

    QHash<QString, Entry> friendships;

    Entry entry(const QString& userId) const { return friendships.value(userId); }
    Q_INVOKABLE bool isLoading(const QString& userId) const { return entry(userId).isLoading; }
    Q_INVOKABLE bool isFetched(const QString& userId) const { return entry(userId).friendship.has_value(); }
};

} // namespace tavlo

Q_DECLARE_METATYPE(tavlo::FriendshipState)
