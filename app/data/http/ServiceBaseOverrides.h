#pragma once

namespace tavlo {

// Logs a warning for TAVLO_API_BASE_URL, TAVLO_WEB_BASE_URL or
// TAVLO_UPDATE_BASE_URL when it is set but ignored because it does not name a
// loopback host, so a developer sees why the requests still go elsewhere.
void warnAboutIgnoredServiceBaseOverrides();

} // namespace tavlo
