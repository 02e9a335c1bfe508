#pragma once

#include "data/http/Transport.h"

#include <atomic>
#include <memory>

namespace tavlo {

// The process's choice between the system transport and the libcurl one that
// clients fall back to, as one transport that every client sends through:
// the system transport until the first client whose system transport failed
// switches it over, then libcurl for every client. The choice is taken once
// per process, so a fallback found missing is found missing once, and later
// clients neither look for it again nor leave the system transport.
class FallbackSwitch : public Transport {
public:
    enum class Decision {
        // Taken before: by this client or another.
        AlreadyTaken,
        // From now on every request goes over the fallback.
        SwitchedOver,
        // The fallback is not available; every request stays on the system transport.
        FallbackMissing,
    };

    FallbackSwitch(std::shared_ptr<Transport> system, std::shared_ptr<Transport> fallback);

    QCoro::Task<Response> fetch(RequestOptions options) override;

    // Takes the choice unless it was taken before. Safe on any thread.
    Decision switchOver();
    bool isSwitchedOver() const { return m_switchedOver.load(); }

private:
    std::shared_ptr<Transport> m_system;
    std::shared_ptr<Transport> m_fallback;
    std::atomic<bool> m_decided = false;
    std::atomic<bool> m_switchedOver = false;
};

} // namespace tavlo
