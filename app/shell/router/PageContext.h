#pragma once

#include "data/store/UserAccount.h"

#include <functional>
#include <memory>

namespace tavlo {

class ApiRepository;
class CubitStorage;
class EventStreamService;

// What a page's state holders are made from: the selected account, the
// page's own service client (closed with the page), the event bus, the
// account's state storage, and what to tell when the saved searches change
// (the widget catalog).
struct PageContext {
    UserAccount account;
    std::shared_ptr<ApiRepository> repository;
    EventStreamService* events = nullptr;
    std::shared_ptr<CubitStorage> storage;
    std::function<void()> savedSearchesChanged;
};

} // namespace tavlo
