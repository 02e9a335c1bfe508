/*
 * Sends a signed request to one of the two token endpoints and returns the answer body as text;
 * both public calls go through exchange and differ only in method and path.
 */
#include "data/oauth/OAuth1Client.h"

#include "core/errors/DecodingFailure.h"
#include "core/log/Logger.h"

namespace tavlo {

OAuth1Client::OAuth1Client(std::shared_ptr<HttpClient> client)
    : m_client(std::move(client))
{
}

QCoro::Task<QString> OAuth1Client::requestToken(RequestOptions::Signer sign)
{
    co_return co_await exchange("GET", QStringLiteral("request_token"), std::move(sign));
}

QCoro::Task<QString> OAuth1Client::accessToken(RequestOptions::Signer sign)
{
    co_return co_await exchange("POST", QStringLiteral("access_token"), std::move(sign));
}

QCoro::Task<QString> OAuth1Client::exchange(QByteArray method, QString path, RequestOptions::Signer sign)
{
    RequestOptions options = m_client->newRequest(method, path);
    options.sign = std::move(sign);
    const Response response = co_await m_client->send(options);
    // A body of any non-zero length is decoded as UTF-8 and returned; only an empty body fails.
    if (!response.body.isEmpty())
        co_return QString::fromUtf8(response.body);
    // Throwing inside the try gives the catch a live exception, so std::current_exception can pass
    // it to the logger before it is rethrown to the caller.
    try {
        throw DecodingFailure(QStringLiteral("The token endpoint answered without a body"));
    } catch (const DecodingFailure& failure) {
        logger().error(QStringLiteral("Repository ParseErrorLogger: ") + failure.message()
                + QStringLiteral(", ") + options.redactedDescription(),
            std::current_exception());
        throw;
    }
}

} // namespace tavlo
