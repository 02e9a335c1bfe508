/*
 * Runs the OAuth 1 sign-in over the repository's client. requestToken fetches a temporary pair,
 * and authorizeUrl builds the browser page for it. accessToken trades that pair for the account's
 * pair once the browser's callback names the same token, while xauthAccessToken gets the account's
 * pair from a user name and password instead. Every request is given a signer closure, built from
 * the consumer pair, an optional token pair and extra ordered parameters, which the client calls
 * for each hop. Each answer is form text split into pairs and turned into Credentials, whose token
 * and secret are registered with the logger before being returned.
 */
#include "data/oauth/SignInTokenExchange.h"

#include "common/PercentEncoding.h"
#include "common/ServiceHosts.h"
#include "core/errors/AppError.h"
#include "core/l10n/AppTexts.h"
#include "core/log/Logger.h"
#include "core/util/OverwrittenText.h"
#include "data/auth/AuthorizationHeader.h"

#include <QScopeGuard>
#include <QUrlQuery>

namespace tavlo {
namespace {

// Makes accessToken fail before any request: message is the AppTexts wording, detail a fixed
// English explanation.
[[noreturn]] void refuseCallback(const QString& message, const QString& detail)
{
    throw AppError(Failure::withMessage(Failure::Kind::InvalidInput, message, detail));
}

// Token pairs obtained here are masked in every later log line.
Credentials keptSecret(Credentials credentials)
{
    logger().registerSecret(credentials.token);
    logger().registerSecret(credentials.tokenSecret);
    return credentials;
}

} // namespace

SignInTokenExchange::SignInTokenExchange(OAuth1Repository& repository, ClientCredentials client)
    : m_repository(repository)
    , m_client(std::move(client))
{
    logger().registerSecret(m_client.consumerKey);
    logger().registerSecret(m_client.consumerSecret);
}

RequestOptions::Signer SignInTokenExchange::signer(
    std::optional<Credentials> credentials, OrderedParameters parameters) const
{
    // Everything is captured by value, so the closure stays usable for each hop the client follows
    // without reading this object again.
    return [client = m_client, credentials = std::move(credentials), parameters = std::move(parameters)](
               const RequestOptions& hop) {
        // Method and URL come from the hop, so a redirect is signed for its own URL instead of
        // reusing the first request's signature.
        return AuthorizationHeader(SignatureMethods::hmacSha1(), client, credentials,
            QString::fromLatin1(hop.method), AuthorizationHeader::signedUrl(hop.uri()), parameters)
            .toString()
            .toUtf8();
    };
}

QMap<QString, QString> SignInTokenExchange::splitFormAnswer(const QString& text)
{
    QMap<QString, QString> pairs;
    // Each pair is split at its first "=", so "a=b=c" gives a → "b=c". A pair without "=" maps to
    // an empty value, empty pairs from "&&" are skipped, and a repeated key keeps its last value.
    for (const QString& pair : text.trimmed().split(QLatin1Char('&'), Qt::SkipEmptyParts)) {
        const qsizetype equals = pair.indexOf(QLatin1Char('='));
        pairs.insert(percentDecodeQueryValue(equals < 0 ? pair : pair.left(equals)),
            equals < 0 ? QString() : percentDecodeQueryValue(pair.mid(equals + 1)));
    }
    return pairs;
}

QCoro::Task<Credentials> SignInTokenExchange::requestToken()
{
    // Built apart: GCC 12 rejects an initializer list inside a co_await expression.
    RequestOptions::Signer sign = signer(std::nullopt, {{QStringLiteral("oauth_callback"), callbackWord}});
    const QString answer = co_await m_repository.apiClient().requestToken(std::move(sign));
    co_return keptSecret(Credentials::fromMap(splitFormAnswer(answer)));
}

QUrl SignInTokenExchange::authorizeUrl(const Credentials& requestToken)
{
    QUrl url = serviceWebBaseUrl();
    // Appended to the base path, so a base whose path is "/x" gives "/x/oauth/authorize".
    url.setPath(url.path() + QStringLiteral("/oauth/authorize"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("oauth_token"), percentEncodeComponent(requestToken.token));
    query.addQueryItem(QStringLiteral("oauth_callback"), percentEncodeComponent(loginCallback));
    // The values are encoded beforehand and the query is set in strict, fully encoded form, so
    // QUrl keeps them as given.
    url.setQuery(query.query(QUrl::FullyEncoded), QUrl::StrictMode);
    return url;
}

QCoro::Task<Credentials> SignInTokenExchange::accessToken(
    std::optional<Credentials> requestToken, QUrl callback)
{
    const QString callbackToken
        = QUrlQuery(callback).queryItemValue(QStringLiteral("oauth_token"), QUrl::FullyDecoded);
    // These checks run in this order and all before any request: a missing token, then no pending
    // request token, then a token that differs.
    if (callbackToken.isEmpty())
        refuseCallback(AppTexts::signInLinkWithoutToken(), QStringLiteral("the sign-in link has no token"));
    if (!requestToken)
        refuseCallback(
            AppTexts::signInLinkNotExpected(), QStringLiteral("no sign-in was waiting for a link"));
    if (callbackToken != requestToken->token)
        refuseCallback(AppTexts::signInLinkTokenMismatch(),
            QStringLiteral("the sign-in link's token is not the request token"));
    // Signed with the request token pair and no extra parameters, as no verifier is sent.
    const QString answer = co_await m_repository.apiClient().accessToken(signer(requestToken, {}));
    co_return keptSecret(Credentials::fromMap(splitFormAnswer(answer)));
}

QCoro::Task<Credentials> SignInTokenExchange::xauthAccessToken(QString userName, QString password)
{
    // The password is never registered with the log's redactor, which would
    // keep it for the whole run; it travels only inside the signed header,
    // which no log line shows. Its characters, shared by every copy down to
    // the signer's, are overwritten once the exchange is over.
    const auto forget = qScopeGuard([&password] { overwriteText(password); });
    RequestOptions::Signer sign = signer(std::nullopt,
        {{QStringLiteral("x_auth_username"), userName}, {QStringLiteral("x_auth_password"), password},
            {QStringLiteral("x_auth_mode"), QStringLiteral("client_auth")}});
    const QString answer = co_await m_repository.apiClient().accessToken(std::move(sign));
    co_return keptSecret(Credentials::fromMap(splitFormAnswer(answer)));
}

} // namespace tavlo
