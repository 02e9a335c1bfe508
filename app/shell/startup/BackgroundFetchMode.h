#pragma once

#include <QCoroTask>

namespace tavlo {

class AccountCubit;
class LauncherEntry;
class NetworkTransport;

// The selected account's unread counters checked without a UI, their sum put
// on the application icon's badge. The process's exit code: 0 when done
// (also with no account selected), 1 when the accounts could not be read or
// the counters not fetched (logged).
QCoro::Task<int> backgroundFetch(
    AccountCubit& accounts, const NetworkTransport& network, LauncherEntry& badge);

} // namespace tavlo
