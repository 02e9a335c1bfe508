#include "data/cache/CacheManagerSingleton.h"

#include "data/cache/CacheManager.h"
#include "data/store/AppDirectories.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>

namespace tavlo {

CacheManager& CacheManagerSingleton::instance()
{
    static CacheManager* const cache = [] {
        auto* network = new QNetworkAccessManager(QCoreApplication::instance());
        return new CacheManager({kKey, kStalePeriod, kMaxObjects}, AppDirectories::cache(), network,
            &QDateTime::currentDateTimeUtc, network);
    }();
    return *cache;
}

} // namespace tavlo
