/*
 * Logs one warning for each of the three base-URL environment variables that is set to a value
 * isAcceptableOverrideBaseUrl rejects; unset or empty ones are skipped.
 */
#include "data/http/ServiceBaseOverrides.h"

#include "common/ServiceHosts.h"
#include "common/TavloNames.h"
#include "core/log/Logger.h"

namespace tavlo {

void warnAboutIgnoredServiceBaseOverrides()
{
    for (const char* variable : {names::kApiBaseUrlEnv, names::kWebBaseUrlEnv, names::kUpdateBaseUrlEnv}) {
        const QString value = qEnvironmentVariable(variable);
        if (!value.isEmpty() && !isAcceptableOverrideBaseUrl(QUrl(value, QUrl::StrictMode))) {
            logger().warning(QString::fromLatin1(variable)
                + QStringLiteral(" is ignored: only http or https URLs of a loopback host are accepted"));
        }
    }
}

} // namespace tavlo
