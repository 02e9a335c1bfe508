/*
 * Reads the running version from the TAVLO_VERSION and TAVLO_BUILD_NUMBER build definitions.
 */
#include "shell/update/AppVersion.h"

namespace tavlo {

AppVersion AppVersion::running()
{
    return {QStringLiteral(TAVLO_VERSION), TAVLO_BUILD_NUMBER};
}

} // namespace tavlo
