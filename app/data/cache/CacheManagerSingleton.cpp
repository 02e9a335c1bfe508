/*
 * Builds the application's single cache of network images and files from the fixed key, stale
 * period and object limit, inside the application's cache folder.
 */
#include "data/cache/CacheManagerSingleton.h"

#include "data/cache/CacheManager.h"
#include "data/store/AppDirectories.h"

namespace tavlo {

std::unique_ptr<CacheManager> CacheManagerSingleton::open(
    const NetworkTransport& network, DamagedFiles* damaged, QObject* parent)
{
    return std::make_unique<CacheManager>(CacheManager::Config {kKey, kStalePeriod, kMaxObjects},
        AppDirectories::cache(), network, &QDateTime::currentDateTimeUtc, damaged, parent);
}

} // namespace tavlo
