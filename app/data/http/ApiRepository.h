#pragma once

#include "data/api/ApiClient.h"
#include "data/auth/Credentials.h"
#include "data/http/CancelHandle.h"
#include "data/http/HttpClient.h"
#include "data/http/NetworkTransport.h"

#include <memory>

namespace tavlo {

// The per-account entry to the service: one configured HTTP client, built
// from one account's access token pair over the process's shared transport,
// whose requests go to the service's API host (TAVLO_API_BASE_URL for a
// loopback fake). Each page keeps its own, which is also the cancel scope of
// the page's requests: closing or destroying it cancels every request it
// sent, and those it is asked for afterwards fail at once as cancelled.
//
// The client: connect, receive and send time-outs of 30, 60 and 120 s;
// success only for a status below 400; redirects followed within the same
// origin; AlwaysJSONTransformer; and the interceptors, in order: the
// fallback to libcurl (only while on the system transport), the signer, and
// the "Repository onError: " log line.
class ApiRepository {
public:
    ApiRepository(Credentials credentials, const NetworkTransport& network);
    ~ApiRepository();

    ApiRepository(const ApiRepository&) = delete;
    ApiRepository& operator=(const ApiRepository&) = delete;

    const std::shared_ptr<HttpClient>& httpClient() const { return m_client; }
    // The service's REST operations over this client.
    ApiClient& apiClient() { return m_apiClient; }

    void close();
    bool isClosed() const { return m_cancelHandle->isCancelled(); }

    static RequestOptions baseOptions();

private:
    std::shared_ptr<CancelHandle> m_cancelHandle;
    std::shared_ptr<HttpClient> m_client;
    ApiClient m_apiClient;
};

} // namespace tavlo
