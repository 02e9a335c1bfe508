#pragma once

#include <QUrl>

namespace tavlo {

// "https://api.fanfou.com", or TAVLO_API_BASE_URL when it names a loopback host.
QUrl serviceApiBaseUrl();

// "https://fanfou.com", or TAVLO_WEB_BASE_URL when it names a loopback host.
QUrl serviceWebBaseUrl();

// Whether a base URL taken from the environment may replace the service's: an
// http or https URL whose host is a loopback address or "localhost". Signed
// requests carry tokens, so a stray setting must never send them elsewhere.
bool isAcceptableOverrideBaseUrl(const QUrl& url);

} // namespace tavlo
