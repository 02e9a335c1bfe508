#pragma once

#include "data/http/HttpClient.h"

#include <QCoroTask>
#include <QString>

#include <memory>

namespace tavlo {

// The two token endpoints under the web host's "/oauth/". Each takes a
// ready Authorization header and returns the form-encoded answer text.
class OAuth1Client {
public:
    explicit OAuth1Client(std::shared_ptr<HttpClient> client);

    // GET /oauth/request_token.
    QCoro::Task<QString> requestToken(QString authorization);
    // POST /oauth/access_token, no query and no body: XAuth credentials travel only in the header.
    QCoro::Task<QString> accessToken(QString authorization);

private:
    QCoro::Task<QString> exchange(QByteArray method, QString path, QString authorization);

    std::shared_ptr<HttpClient> m_client;
};

} // namespace tavlo
