/*
 * Reads the stored accounts, then fetches the selected account's notification counters and puts
 * their sum on the launcher badge. A failed account read or fetch is logged and gives exit code 1.
 * No selected account gives 0 and leaves the badge untouched.
 */
#include "shell/startup/BackgroundFetchMode.h"

#include "core/errors/Checkpoint.h"
#include "core/log/Logger.h"
#include "data/api/ApiClient.h"
#include "data/http/ApiRepository.h"
#include "logic/accounts/AccountCubit.h"
#include "shell/badge/LauncherEntry.h"

namespace tavlo {

QCoro::Task<int> backgroundFetch(
    AccountCubit& accounts, const NetworkTransport& network, LauncherEntry& badge)
{
    logger().info(QStringLiteral("[BackgroundFetch] Headless event received."));
    co_await accounts.init();
    // init() reports a failure through the state rather than by throwing, so the state is checked
    // right after the await.
    if (const std::optional<Failure>& failure = accounts.state().failure) {
        logger().error(QStringLiteral("[BackgroundFetch] The accounts could not be read"), *failure);
        co_return 1;
    }
    const std::optional<UserAccount> account = accounts.state().selectedAccount;
    if (!account)
        co_return 0;
    // The repository is a local of the coroutine, so it outlives the awaited fetch that its client
    // started.
    ApiRepository repository(account->credentials, network);
    QCoro::Task<Notification> fetch = repository.apiClient().getNotification();
    // checkpointAsync turns a thrown failure into an Outcome, so a network error ends here with
    // code 1 instead of escaping the task.
    const Outcome<Notification> notification = co_await checkpointAsync(std::move(fetch));
    if (!notification) {
        logger().error(QStringLiteral("backgroundFetchHeadlessTask getNotification error accountId: ")
                + account->uniqueId,
            notification.failure());
        co_return 1;
    }
    const Notification& counts = notification.value();
    // For example, 2 mentions, 1 direct message and 0 friend requests put 3 on the badge.
    badge.setBadgeCount(counts.mentions + counts.directMessages + counts.friendRequests);
    co_return 0;
}

} // namespace tavlo
