/*
 * Supplies the built-in consumer key and secret as one pair.
 */
#include "data/auth/ClientCredentials.h"

#include "common/BuiltInKeys.h"

namespace tavlo {

ClientCredentials ClientCredentials::builtIn()
{
    return {builtInConsumerKey(), builtInConsumerSecret()};
}

} // namespace tavlo
