/*
 * One transport that reads an atomic flag on each fetch to choose system or fallback, plus a
 * one-shot decision that may set that flag.
 */
#include "data/http/FallbackSwitch.h"

namespace tavlo {

FallbackSwitch::FallbackSwitch(std::shared_ptr<Transport> system, std::shared_ptr<Transport> fallback)
    : m_system(std::move(system))
    , m_fallback(std::move(fallback))
{
}

QCoro::Task<Response> FallbackSwitch::fetch(RequestOptions options)
{
    // The flag is read once per fetch, so a request that already started on the system transport
    // finishes there.
    const std::shared_ptr<Transport> transport = m_switchedOver.load() ? m_fallback : m_system;
    co_return co_await transport->fetch(std::move(options));
}

FallbackSwitch::Decision FallbackSwitch::switchOver()
{
    // m_decided is set before availability is checked, so only the first caller learns that the
    // fallback is missing; later callers get AlreadyTaken.
    if (m_decided.exchange(true))
        return Decision::AlreadyTaken;
    if (!m_fallback->isAvailable())
        return Decision::FallbackMissing;
    m_switchedOver.store(true);
    return Decision::SwitchedOver;
}

} // namespace tavlo
