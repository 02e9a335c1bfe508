#pragma once

#include <chrono>

namespace tavlo {

class CacheManager;

// The one cache of network images and files that every image view uses.
class CacheManagerSingleton {
public:
    // Also the name of the cache's folder and index database.
    static constexpr auto kKey = "me.orvane.tavlox";
    static constexpr std::chrono::days kStalePeriod {7};
    static constexpr int kMaxObjects = 100;

    // Created on first use, on the UI thread, in the application's cache
    // folder. Throws StoreFailure when the cache cannot be opened.
    static CacheManager& instance();
};

} // namespace tavlo
