#pragma once

#include "logic/accounts/AccountCubit.h"
#include "tests/common/AwaitTask.h"
#include "tests/common/RecordingUrlOpener.h"
#include "tests/logic/widget/WidgetFeedWorld.h"

#include <memory>

namespace tavlo {

// The account holder the account screens work with, initialised over a
// private world (the fake service for both hosts, a secret store in memory).
struct AccountScreenWorld {
    std::unique_ptr<WidgetFeedWorld> world = std::make_unique<WidgetFeedWorld>();
    RecordingUrlOpener opener;
    std::unique_ptr<AccountCubit> accounts = std::make_unique<AccountCubit>(*world->secrets,
        *world->preferences, world->network, *world->feed, opener, [](const std::optional<UserAccount>&) {});

    AccountScreenWorld() { awaitTask(accounts->init()); }

    ~AccountScreenWorld()
    {
        // The widget work the account changes started ends before its world.
        awaitTask(world->feed->flush());
        accounts.reset();
    }
};

} // namespace tavlo
