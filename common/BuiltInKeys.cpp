/*
 * Each key comes from its environment variable when that is set and non-empty, and otherwise from
 * the value compiled in through a preprocessor macro.
 */
#include "common/BuiltInKeys.h"

#include "common/TavloNames.h"

namespace tavlo {
namespace {

QString environmentOr(const char* variable, const char* compiledDefault)
{
    const QString overridden = qEnvironmentVariable(variable);
    // An empty variable counts as unset, so it cannot blank out the compiled key.
    return overridden.isEmpty() ? QString::fromLatin1(compiledDefault) : overridden;
}

} // namespace

QString builtInConsumerKey()
{
    return environmentOr(names::kConsumerKeyEnv, TAVLO_DEFAULT_CONSUMER_KEY);
}

QString builtInConsumerSecret()
{
    return environmentOr(names::kConsumerSecretEnv, TAVLO_DEFAULT_CONSUMER_SECRET);
}

QString builtInUpdateKey()
{
    return environmentOr(names::kUpdateKeyEnv, TAVLO_DEFAULT_UPDATE_KEY);
}

} // namespace tavlo
