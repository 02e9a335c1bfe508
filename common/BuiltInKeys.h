#pragma once

#include <QString>

namespace tavlo {

// The application's OAuth consumer pair. Compiled in from the CMake cache
// variables TAVLO_CONSUMER_KEY and TAVLO_CONSUMER_SECRET; the environment
// variables of the same names override them at run time. Never log either.
QString builtInConsumerKey();
QString builtInConsumerSecret();

// The access key of the update check's content API: the CMake cache variable
// TAVLO_UPDATE_KEY, overridden by the environment variable of that name.
QString builtInUpdateKey();

} // namespace tavlo
