/*
 * Builds a timeline whose pages come from the client's photo-timeline request; all other behaviour
 * is inherited from TimelineCubit.
 */
#pragma once

#include "logic/timeline/TimelineCubit.h"

namespace tavlo {

// The statuses with photos of one user.
class PhotoTimelineCubit : public TimelineCubit {
    Q_OBJECT

public:
    // The initial list and timeline id are passed on untouched; an empty timeline id leaves the
    // timeline unstored.
    PhotoTimelineCubit(UserAccount account, std::shared_ptr<ApiRepository> repository, QString userId,
        std::optional<QList<StatusListItem>> initialStatusList = std::nullopt, QString timelineId = {},
        QObject* parent = nullptr)
        : TimelineCubit(&ApiClient::getPhotoTimeline, std::move(account), std::move(repository),
            std::move(userId), std::move(initialStatusList), std::move(timelineId), parent)
    {
    }
};

} // namespace tavlo
