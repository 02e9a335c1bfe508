#pragma once

#include "data/auth/AuthorizationHeader.h"
#include "data/auth/ClientCredentials.h"
#include "data/auth/Credentials.h"
#include "data/http/Interceptor.h"

namespace tavlo {

// Signs every request, a replayed one and each redirect hop too, so each
// attempt carries a fresh nonce, timestamp and a signature of its own URL.
// The URL is signed with the scheme "http" while the request itself goes out
// as built.
class SigningInterceptor : public Interceptor {
public:
    SigningInterceptor(
        ClientCredentials clientCredentials, Credentials credentials, MillisecondClock clock = {});

    QCoro::Task<RequestOptions> onRequest(RequestOptions options) override;

private:
    ClientCredentials m_clientCredentials;
    Credentials m_credentials;
    MillisecondClock m_clock;
};

} // namespace tavlo
