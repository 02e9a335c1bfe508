#pragma once

#include "data/http/RequestOptions.h"
#include "data/http/Response.h"

#include <optional>

namespace tavlo {

// How many redirects one request follows before it fails.
inline constexpr int kMaxRedirects = 5;

// The request that a redirect answer asks for, built from the request as
// the caller made it (before any interceptor), or none when the answer is no
// redirect that the request follows. A 303, and a 301 or 302 to a POST, turn
// into a GET without a body. Throws HttpError (bad response) for a redirect
// that the request's policy refuses.
std::optional<RequestOptions> redirectedRequest(
    const RequestOptions& request, const RequestOptions& sent, const Response& response);

} // namespace tavlo
