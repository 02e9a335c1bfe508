#pragma once

#include "data/http/ApiRepository.h"
#include "data/http/NetworkTransport.h"

#include "FakeService.h"

#include <QtGlobal>

#include <memory>

namespace tavlo {

// A fresh fake service for one test of a state holder, with the API base
// pointed at it, and repositories signed with a token pair the fake knows.
class FakeApi {
public:
    // Listens and points TAVLO_API_BASE_URL at the fake; false when it
    // cannot listen.
    bool start()
    {
        if (!m_service.listen())
            return false;
        qputenv("TAVLO_API_BASE_URL", m_service.baseUrl().toString().toUtf8());
        return true;
    }

    fake::FakeService& service() { return m_service; }

    std::shared_ptr<ApiRepository> repository() const { return repository(m_network); }
    // One over a transport of the test's own, such as one with a short idle time-out.
    static std::shared_ptr<ApiRepository> repository(const NetworkTransport& network)
    {
        return std::make_shared<ApiRepository>(
            Credentials {"test-access-token", "test-access-secret"}, network);
    }

private:
    fake::FakeService m_service;
    NetworkTransport m_network;
};

} // namespace tavlo
