/*
 * Resolves the libcurl transport from its library on first use and forwards each request to it.
 * When nothing was loaded, the request fails as a connection error that never reached the server.
 */
#include "data/http/CurlTransportLibrary.h"

#include "common/LibraryBesideProgram.h"
#include "data/http/HttpError.h"

namespace tavlo {

QCoro::Task<Response> CurlTransportLibrary::fetch(RequestOptions options)
{
    Transport* transport = loaded();
    if (!transport) {
        HttpError error(HttpError::Kind::ConnectionError, options,
            QStringLiteral("The libcurl transport could not be loaded"));
        // No byte was sent, so rethrowForCaller reports this as the ConnectionError it already is.
        error.mayHaveReachedServer = false;
        throw error;
    }
    co_return co_await transport->fetch(std::move(options));
}

Transport* CurlTransportLibrary::loaded()
{
    // call_once runs the lookup a single time, even across threads. A failed lookup leaves
    // m_transport null and is not retried, so later calls fail at once.
    std::call_once(m_loading, [this] {
        using Create = Transport* (*)();
        if (const auto create = reinterpret_cast<Create>(
                resolveBesideProgram(QStringLiteral("CurlTransport"), "tavloCreateCurlTransport")))
            m_transport.reset(create());
    });
    return m_transport.get();
}

} // namespace tavlo
