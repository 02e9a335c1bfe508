#include "data/cache/CacheManagerSingleton.h"

#include "data/cache/CacheManager.h"
#include "data/http/NetworkTransport.h"
#include "data/store/AppDirectories.h"

namespace tavlo {

CacheManager& CacheManagerSingleton::instance()
{
    static CacheManager* const cache = [] {
        static const NetworkTransport network;
        return new CacheManager({kKey, kStalePeriod, kMaxObjects}, AppDirectories::cache(), network);
    }();
    return *cache;
}

} // namespace tavlo
