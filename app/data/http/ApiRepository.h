#pragma once

#include "data/api/ApiClient.h"
#include "data/auth/Credentials.h"
#include "data/http/HttpClient.h"
#include "data/http/Transport.h"

#include <memory>

namespace tavlo {

// The per-account entry to the service: one configured HTTP client, built
// from one account's access token pair, whose requests go to the service's
// API host (TAVLO_API_BASE_URL for a loopback fake). Pages and tasks each make
// their own; nothing needs closing.
//
// The client: connect, receive and send time-outs of 30, 60 and 120 s;
// success only for a status below 400; AlwaysJSONTransformer; and the
// interceptors, in order: the fallback to libcurl (only while on the system
// transport), the signer, and the "Repository onError: " log line.
class ApiRepository {
public:
    explicit ApiRepository(Credentials credentials);
    // The same with a given transport instead of the default one.
    ApiRepository(Credentials credentials, std::shared_ptr<Transport> transport);

    const std::shared_ptr<HttpClient>& httpClient() const { return m_client; }
    // The service's REST operations over this client.
    ApiClient& apiClient() { return m_apiClient; }

    static RequestOptions baseOptions();

private:
    std::shared_ptr<HttpClient> m_client;
    ApiClient m_apiClient;
};

} // namespace tavlo
