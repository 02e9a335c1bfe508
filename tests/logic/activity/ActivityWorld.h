#pragma once

#include "common/HostChannel.h"
#include "core/channels/HostChannelClient.h"
#include "data/boxes/CubitStorage.h"
#include "data/boxes/RecordBoxes.h"
#include "data/events/EventStreamService.h"
#include "data/http/NetworkTransport.h"
#include "logic/activity/AccountActivityCubit.h"

#include <QTemporaryDir>

namespace tavlo {

// The account activity over record boxes, a host channel and a network of its own.
struct ActivityWorld {
    ActivityWorld(const QTemporaryDir& dir, EventStreamService& events)
        : boxes(dir.filePath("boxes"))
        , activity(boxes.drafts(), dir.filePath("images"), events, host, network,
              CubitStorage::build(dir.filePath("activity")))
    {
    }

    RecordBoxes boxes;
    HostMessenger messenger;
    HostChannelClient host {messenger};
    NetworkTransport network;
    AccountActivityCubit activity;
};

} // namespace tavlo
