#pragma once

#include "core/errors/Failure.h"
#include "data/models/UserProfile.h"

#include <QObject>
#include <QVariant>

#include <optional>

namespace tavlo {

// One user's profile as last fetched, and how the latest fetch went.
class ProfileState {
    Q_GADGET
    Q_PROPERTY(QVariant profile READ profileValue CONSTANT)
    Q_PROPERTY(bool isFetching MEMBER isFetching CONSTANT)
    Q_PROPERTY(QString fetchErrorText READ fetchErrorText CONSTANT)
    Q_PROPERTY(QVariant timestamp READ timestampValue CONSTANT)

public:
    std::optional<UserProfile> profile;
    bool isFetching = false;
    std::optional<Failure> fetchError;
    // Milliseconds since 1970 of the last successful fetch.
    std::optional<qint64> timestamp;

    QVariant profileValue() const { return profile ? QVariant::fromValue(*profile) : QVariant(); }
    QString fetchErrorText() const { return fetchError ? fetchError->message : QString(); }
    QVariant timestampValue() const { return timestamp ? QVariant(*timestamp) : QVariant(); }
};

} // namespace tavlo

Q_DECLARE_METATYPE(tavlo::ProfileState)
