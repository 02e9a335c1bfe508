#pragma once

#include "data/http/HttpClient.h"
#include "data/http/NetworkTransport.h"
#include "data/oauth/OAuth1Client.h"

#include <memory>

namespace tavlo {

// The HTTP client of the sign-in token endpoints on the service's web host
// (TAVLO_WEB_BASE_URL for a loopback fake): connect and receive time-outs of
// 30 s, success only below 400, the shared primary transport, and no
// interceptors (no signing, fallback or error log: each request carries the
// signer of its caller).
class OAuth1Repository {
public:
    explicit OAuth1Repository(const NetworkTransport& network);

    OAuth1Client& apiClient() { return m_apiClient; }

private:
    std::shared_ptr<HttpClient> m_client;
    OAuth1Client m_apiClient;
};

} // namespace tavlo
