#pragma once

#include "data/store/UserAccount.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace tavlo {

class AccountActivityCubit;
struct Draft;
template<typename Record> class RecordBox;
class ApiRepository;
class CacheManager;
class Clock;
class CubitStorage;
class EventStreamService;
class FavoriteCubit;
class FilterCubit;
class FriendshipCubit;
class HostChannelClient;
class MainRouter;
class MessageCubit;
class PasscodeEntry;
class SearchCubit;
class Preferences;
class SoundService;
struct FavUser;
struct UserProfile;
template<typename Record> class RecordBox;

// What a page and its state holders are made from: the router and the
// page's key, the selected account, the page's own service client (closed
// with the page), the event bus, the account's state storage, what to tell
// when the saved searches change (the widget catalog), the application's
// account activity (drafts and unread counters) and filter rules, the
// selected account's favourite toggles and direct messages (made when a
// page first asks; null without an account), the account's saved searches,
// trends and search history (one for the search tab and every results page,
// made when a page first asks), and the interface sounds; the
// account's relationships, the favourite users with what to tell when they
// change (the widget catalog), what to do with a freshly fetched profile
// (the stored account follows its own), the image cache and the clock; the
// draft box with the only folder whose draft photos may be read; the stored
// account of a unique id and every stored account, the settings, the host
// (for converting images) and the application lock (null where none runs).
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
    std::function<MessageCubit*()> messages;
    std::function<SearchCubit*()> search;
    SoundService* sounds = nullptr;
    FriendshipCubit* friendship = nullptr;
    RecordBox<FavUser>* favUsers = nullptr;
    std::function<void()> favoriteUsersChanged;
    std::function<void(const UserProfile&)> profileFetched;
    CacheManager* imageCache = nullptr;
    Clock* clock = nullptr;
    RecordBox<Draft>* drafts = nullptr;
    QString draftImagesFolder;
    // The application's own documents folder (the GIF maker writes into it).
    QString documentsFolder;
    std::function<std::optional<UserAccount>(const QString& uniqueId)> accountWithId;
    std::function<QList<UserAccount>()> accounts;
    Preferences* preferences = nullptr;
    HostChannelClient* host = nullptr;
    PasscodeEntry* lock = nullptr;
};

} // namespace tavlo
