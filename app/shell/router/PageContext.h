#pragma once

#include "data/store/UserAccount.h"

#include <functional>
#include <memory>

namespace tavlo {

class AccountActivityCubit;
class ApiRepository;
class CubitStorage;
class EventStreamService;

// What a page's state holders are made from: the selected account, the
// page's own service client (closed with the page), the event bus, the
// account's state storage, what to tell when the saved searches change
// (the widget catalog), and the application's account activity (drafts and
// unread counters), which pages that declare "activity" are given.
struct PageContext {
    UserAccount account;
    std::shared_ptr<ApiRepository> repository;
    EventStreamService* events = nullptr;
    std::shared_ptr<CubitStorage> storage;
    std::function<void()> savedSearchesChanged;
    AccountActivityCubit* activity = nullptr;
};

} // namespace tavlo
