/*
 * Builds the HTTP client for the OAuth token endpoints under the web host and passes that same
 * client to m_apiClient.
 */
#include "data/oauth/OAuth1Repository.h"

#include "common/ServiceHosts.h"

namespace tavlo {
namespace {

RequestOptions tokenEndpointOptions()
{
    using std::chrono::seconds;
    RequestOptions options;
    QUrl base = serviceWebBaseUrl();
    // The suffix is appended to the host's existing path: an empty path gives "/oauth/", and a
    // path of "/x" gives "/x/oauth/".
    base.setPath(base.path() + QStringLiteral("/oauth/"));
    options.baseUrl = base;
    options.connectTimeout = seconds(30);
    options.receiveTimeout = seconds(30);
    options.contentType = "application/json";
    options.redirects = RedirectPolicy::SameOrigin;
    options.responseType = ResponseType::Plain;
    // A status of 399 passes and 400 fails; a response with no status fails as well.
    options.validateStatus = [](std::optional<int> status) { return status && *status < 400; };
    return options;
}

} // namespace

OAuth1Repository::OAuth1Repository(const NetworkTransport& network)
    : m_client(std::make_shared<HttpClient>(
        tokenEndpointOptions(), network.primary(), std::make_unique<ResponseTransformer>()))
    , m_apiClient(m_client)
{
}

} // namespace tavlo
