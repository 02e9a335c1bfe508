#pragma once

#include <QObject>

#include <chrono>
#include <memory>

namespace tavlo {

class CacheManager;
class DamagedFiles;
class NetworkTransport;

// The configuration of the one cache of network images and files that every
// image view uses; the application services open it once and hold it.
class CacheManagerSingleton {
public:
    // Also the name of the cache's folder and index database.
    static constexpr auto kKey = "me.orvane.tavlox";
    static constexpr std::chrono::days kStalePeriod {7};
    static constexpr int kMaxObjects = 100;

    // The cache in the application's cache folder, downloading through
    // network; damaged hears of its index when it is found damaged. Throws
    // StoreFailure when the cache cannot be opened.
    static std::unique_ptr<CacheManager> open(
        const NetworkTransport& network, DamagedFiles* damaged, QObject* parent = nullptr);
};

} // namespace tavlo
