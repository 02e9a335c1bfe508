#pragma once

#include "data/http/HttpClient.h"

#include <QCoroTask>
#include <QString>

#include <memory>

namespace tavlo {

// The two token endpoints under the web host's "/oauth/". Each takes the
// signer of its Authorization header, which signs every hop for its own URL,
// and returns the form-encoded answer text.
class OAuth1Client {
public:
    explicit OAuth1Client(std::shared_ptr<HttpClient> client);

    // GET /oauth/request_token.
    QCoro::Task<QString> requestToken(RequestOptions::Signer sign);
    // POST /oauth/access_token, no query and no body: XAuth credentials travel only in the header.
    QCoro::Task<QString> accessToken(RequestOptions::Signer sign);

private:
    QCoro::Task<QString> exchange(QByteArray method, QString path, RequestOptions::Signer sign);

    std::shared_ptr<HttpClient> m_client;
};

} // namespace tavlo
