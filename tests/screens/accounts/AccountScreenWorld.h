#pragma once

#include "core/channels/HostChannelClient.h"
#include "data/boxes/CubitStorage.h"
#include "data/events/EventStreamService.h"
#include "logic/accounts/AccountCubit.h"
#include "logic/activity/AccountActivityCubit.h"
#include "tests/common/AwaitTask.h"
#include "tests/common/RecordingUrlOpener.h"
#include "tests/data/store/FakeKeyringLock.h"
#include "tests/logic/widget/WidgetFeedWorld.h"

#include <memory>

namespace tavlo {

// The two holders the account screens work with, the accounts initialised,
// over a private world (the fake service for both hosts, a secret store in
// memory, the record boxes); draft photos go to "images" of its home.
struct AccountScreenWorld {
    std::unique_ptr<WidgetFeedWorld> world = std::make_unique<WidgetFeedWorld>();
    RecordingUrlOpener opener;
    EventStreamService events;
    HostMessenger messenger;
    HostChannelClient host {messenger};
    FakeKeyringLock keyringLock {world->secureStore};
    std::unique_ptr<AccountCubit> accounts = std::make_unique<AccountCubit>(*world->secrets, keyringLock,
        *world->preferences, world->network, *world->feed, opener, [](const std::optional<UserAccount>&) {});
    std::unique_ptr<AccountActivityCubit> activity
        = std::make_unique<AccountActivityCubit>(world->boxes->drafts(), world->home.filePath("images"),
            events, host, world->network, CubitStorage::build(world->home.filePath("state")));

    AccountScreenWorld()
    {
        QDir().mkpath(world->home.filePath("images"));
        awaitTask(accounts->init());
    }

    ~AccountScreenWorld()
    {
        // The widget work the account changes started ends before its world.
        awaitTask(world->feed->flush());
        activity.reset();
        accounts.reset();
    }
};

} // namespace tavlo
