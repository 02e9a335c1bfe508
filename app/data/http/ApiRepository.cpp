#include "data/http/ApiRepository.h"

#include "common/ServiceHosts.h"
#include "data/auth/ClientCredentials.h"
#include "data/http/AlwaysJSONTransformer.h"
#include "data/http/DefaultTransport.h"
#include "data/http/ErrorLogInterceptor.h"
#include "data/http/FallbackInterceptor.h"
#include "data/http/SigningInterceptor.h"
#include "core/log/Logger.h"

namespace tavlo {

ApiRepository::ApiRepository(Credentials credentials)
    : ApiRepository(std::move(credentials), makeDefaultTransport())
{
}

ApiRepository::ApiRepository(Credentials credentials, std::shared_ptr<Transport> transport)
    : m_client(std::make_shared<HttpClient>(
        baseOptions(), std::move(transport), std::make_unique<AlwaysJSONTransformer>()))
    , m_apiClient(m_client)
{
    const ClientCredentials client = ClientCredentials::builtIn();
    for (const QString& secret :
        {client.consumerKey, client.consumerSecret, credentials.token, credentials.tokenSecret})
        logger().registerSecret(secret);
    if (isSystemTransport(m_client->transport()))
        m_client->addInterceptor(std::make_shared<FallbackInterceptor>());
    m_client->addInterceptor(std::make_shared<SigningInterceptor>(client, std::move(credentials)));
    m_client->addInterceptor(std::make_shared<ErrorLogInterceptor>());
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
    options.followRedirects = true;
    options.validateStatus = [](std::optional<int> status) { return status && *status < 400; };
    return options;
}

} // namespace tavlo
