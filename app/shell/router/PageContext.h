#pragma once

#include "data/store/UserAccount.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace tavlo {

class AccountActivityCubit;
class ApiRepository;
class CubitStorage;
class EventStreamService;
class FavoriteCubit;
class FilterCubit;
class HostChannelClient;
class MainRouter;
class Preferences;
class SoundService;

// What a page and its state holders are made from: the router and the
// page's key, the selected account, the page's own service client (closed
// with the page), the event bus, the account's state storage, what to tell
// when the saved searches change (the widget catalog), the application's
// account activity (drafts and unread counters) and filter rules, the
// selected account's favourite toggles, the interface sounds, the stored
// account of a unique id, the settings, and the host (for converting images).
struct PageContext {
    MainRouter* router = nullptr;
    QString pageKey;
    UserAccount account;
    std::shared_ptr<ApiRepository> repository;
    EventStreamService* events = nullptr;
    std::shared_ptr<CubitStorage> storage;
    std::function<void()> savedSearchesChanged;
    AccountActivityCubit* activity = nullptr;
    FilterCubit* filters = nullptr;
    FavoriteCubit* favorites = nullptr;
    SoundService* sounds = nullptr;
    std::function<std::optional<UserAccount>(const QString& uniqueId)> accountWithId;
    Preferences* preferences = nullptr;
    HostChannelClient* host = nullptr;
};

} // namespace tavlo
