/*
 * Builds one account's HTTP client from base options that carry a shared cancel handle, the given
 * primary transport, the JSON-repairing transformer and up to three interceptors. Every credential
 * is registered with the logger before any request is made. close() and the destructor cancel
 * through that handle, which every request seeded from the base options carries.
 */
#include "data/http/ApiRepository.h"

#include "common/ServiceHosts.h"
#include "core/log/Logger.h"
#include "data/auth/ClientCredentials.h"
#include "data/http/AlwaysJSONTransformer.h"
#include "data/http/ErrorLogInterceptor.h"
#include "data/http/FallbackInterceptor.h"
#include "data/http/SigningInterceptor.h"

namespace tavlo {
namespace {

RequestOptions optionsWith(std::shared_ptr<CancelHandle> cancelHandle)
{
    RequestOptions options = ApiRepository::baseOptions();
    options.cancelHandle = std::move(cancelHandle);
    return options;
}

} // namespace

// m_cancelHandle is declared before m_client, so it already exists when optionsWith copies it into
// the client's base options; reordering these members would hand the client an empty pointer.
ApiRepository::ApiRepository(Credentials credentials, const NetworkTransport& network)
    : m_cancelHandle(std::make_shared<CancelHandle>())
    , m_client(std::make_shared<HttpClient>(
          optionsWith(m_cancelHandle), network.primary(), std::make_unique<AlwaysJSONTransformer>()))
    , m_apiClient(m_client)
{
    const ClientCredentials client = ClientCredentials::builtIn();
    // Registering the four secrets up front lets the logger mask them in the lines that the error
    // interceptor writes later.
    for (const QString& secret :
        {client.consumerKey, client.consumerSecret, credentials.token, credentials.tokenSecret})
        logger().registerSecret(secret);
    // The fallback hook is added first, so its replay's failure replaces the original before the
    // error log hook, which then logs a single failure.
    if (network.fallbackSwitch())
        m_client->addInterceptor(std::make_shared<FallbackInterceptor>(network.fallbackSwitch()));
    m_client->addInterceptor(std::make_shared<SigningInterceptor>(client, std::move(credentials)));
    m_client->addInterceptor(std::make_shared<ErrorLogInterceptor>());
}

ApiRepository::~ApiRepository()
{
    close();
}

void ApiRepository::close()
{
    m_cancelHandle->cancel();
}

RequestOptions ApiRepository::baseOptions()
{
    using std::chrono::seconds;
    RequestOptions options;
    options.baseUrl = serviceApiBaseUrl();
    options.connectTimeout = seconds(30);
    options.receiveTimeout = seconds(60);
    options.sendTimeout = seconds(120);
    options.contentType = "application/json";
    options.redirects = RedirectPolicy::SameOrigin;
    // A missing status fails, as does any status of 400 or more: for example, 304 passes and 404
    // fails.
    options.validateStatus = [](std::optional<int> status) { return status && *status < 400; };
    return options;
}

} // namespace tavlo
