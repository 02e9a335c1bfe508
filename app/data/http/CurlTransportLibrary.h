#pragma once

#include "data/http/Transport.h"

#include <memory>
#include <mutex>

namespace tavlo {

// The libcurl transport (data/http/curl), from its own library loaded on the
// first request: libcurl with its TLS, LDAP and SSH libraries stays out of a
// start, and most runs never fall back to it. When the library cannot be
// loaded, every request fails as a connection error that never reached the
// server.
class CurlTransportLibrary : public Transport {
public:
    QCoro::Task<Response> fetch(RequestOptions options) override;
    bool isAvailable() override { return loaded() != nullptr; }

private:
    Transport* loaded();

    std::once_flag m_loading;
    std::unique_ptr<Transport> m_transport;
};

} // namespace tavlo
