#pragma once

#include <QStringList>

namespace tavlo {

struct UserAccount;

// The stored states of an account that clearing the caches keeps: its home
// and mentions timelines, its message threads, its own posts and photos and
// its own profile. Each key comes from the holder that stores it.
QStringList keptAccountStateKeys(const UserAccount& account);

} // namespace tavlo
