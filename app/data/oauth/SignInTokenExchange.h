#pragma once

#include "data/auth/ClientCredentials.h"
#include "data/auth/Credentials.h"
#include "data/oauth/OAuth1Repository.h"

#include <QCoroTask>
#include <QMap>
#include <QUrl>

#include <optional>

namespace tavlo {

// The sign-in protocol over OAuth1Repository: the web flow (request token,
// authorisation in the browser, access token without a verifier) and the
// direct XAuth exchange. Each request, and each redirect it follows, is
// signed for its own URL.
class SignInTokenExchange {
public:
    explicit SignInTokenExchange(
        OAuth1Repository& repository, ClientCredentials client = ClientCredentials::builtIn());

    // The callback word the request-token header carries.
    static inline const QString callbackWord = QStringLiteral("fluttertavlo");
    // Where the browser sends the user back after authorising.
    static inline const QString loginCallback
        = QStringLiteral("fluttertavlo://x-callback-url/login_callback");

    // First leg: the temporary request token pair.
    QCoro::Task<Credentials> requestToken();
    // Second leg: the page that asks the user to authorise the request token.
    static QUrl authorizeUrl(const Credentials& requestToken);
    // Third leg, from the browser's callback. Without a pending request token,
    // without "oauth_token" in the callback, or with a different one, it
    // fails with an AppError before sending anything.
    QCoro::Task<Credentials> accessToken(std::optional<Credentials> requestToken, QUrl callback);
    // XAuth: the access token from a user name and password, which travel
    // only inside the signed header.
    QCoro::Task<Credentials> xauthAccessToken(QString userName, QString password);

    // A form-encoded answer split into its pairs ("+" and escapes decoded).
    static QMap<QString, QString> splitFormAnswer(const QString& text);

private:
    RequestOptions::Signer signer(std::optional<Credentials> credentials, OrderedParameters parameters) const;

    OAuth1Repository& m_repository;
    ClientCredentials m_client;
};

} // namespace tavlo
