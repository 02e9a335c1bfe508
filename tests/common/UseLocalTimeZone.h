#pragma once

#include "core/util/LocalTimeZone.h"

#include <QByteArray>
#include <QtGlobal>

#include <ctime>

namespace tavlo {

// Makes the zone ("Asia/Shanghai") this process's local time, for tests whose
// results depend on it: the harness's zone is a default, not a promise.
inline void useLocalTimeZone(const QByteArray& zone)
{
    qputenv("TZ", zone);
    tzset();
    LocalTimeZone::reload();
}

} // namespace tavlo
