#pragma once

#include "core/util/DroppedMedia.h"
#include "data/boxes/Draft.h"
#include "data/models/Status.h"
#include "data/models/UserProfile.h"
#include "logic/timeline/StatusListItem.h"
#include "logic/timeline/TimelineSource.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <optional>
#include <variant>

namespace tavlo {

// One timeline holder of a page: where its statuses come from, the id its
// place is kept under, and the statuses it shows before its first load.
struct TimelineHolderSpec {
    TimelineSource source;
    QString timelineId;
    std::optional<QList<StatusListItem>> initialItems;
};

// What a route asks its page to be built from, one type per page, named by
// kName in logs. A page registers its factory for its type; a route whose
// type has none is refused as not built yet.

// The compose slot of the tab bar: an empty item, never shown.
struct EmptyPageRequest {
    static constexpr const char* kName = "EmptyPage";
};

struct AccountPageRequest {
    static constexpr const char* kName = "AccountPage";
};

struct TimelinePageRequest {
    static constexpr const char* kName = "TimelinePage";
    // The text id of the title.
    QString titleId;
    // The tab it is the root of; -1 for a page pushed as a detail page.
    int tabIndex = -1;
    // False where the list has no newer statuses to pull.
    bool pullToRefresh = true;
    TimelineHolderSpec timeline;
};

struct DraftsPageRequest {
    static constexpr const char* kName = "DraftPage";
};

// The in-application browser at a web address.
struct BrowserPageRequest {
    static constexpr const char* kName = "CustomInAppBrowser";
    QString url;
};

// The compose card; type "new", "draft", "reply", "repost" or "media", each
// with the object it needs.
struct ComposePageRequest {
    static constexpr const char* kName = "ComposePage";
    QString type;
    QString accountId;
    QString text;
    bool fullRepostText = false;
    std::optional<Draft> draft;
    std::optional<Status> replyTo;
    std::optional<Status> repostTarget;
    QList<DroppedMedia> media;
};

// The GIF maker for a video file.
struct TrimmerPageRequest {
    static constexpr const char* kName = "TrimmerView";
    QString videoPath;
};

// A user's profile, with what the opening page knew of the user when it
// handed that along.
struct ProfilePageRequest {
    static constexpr const char* kName = "ProfilePage";
    QString userId;
    int tabIndex = -1;
    std::optional<UserProfile> profile;
};

struct SearchPageRequest {
    static constexpr const char* kName = "SearchPage";
    int tabIndex = -1;
    TimelineHolderSpec publicTimeline;
};

struct MessagesPageRequest {
    static constexpr const char* kName = "PrivateMsgPage";
    int tabIndex = -1;
};

// Statuses and users found for the query, as the selected user.
struct SearchResultPageRequest {
    static constexpr const char* kName = "SearchResultPage";
    std::optional<QString> query;
    QString userId;
};

// A search within one user's statuses (the selected user's when none is named).
struct SearchUserTimelinePageRequest {
    static constexpr const char* kName = "SearchUserTimelinePage";
    std::optional<QString> query;
    QString userId;
    QString name;
};

// A user's statuses page by page, with the profile the opening page knew
// (its status count gives the number of pages before the first load).
struct PagedUserTimelinePageRequest {
    static constexpr const char* kName = "PagedUserTimelinePage";
    QString userId;
    int startPage = 1;
    std::optional<UserProfile> profile;
};

struct AlbumPageRequest {
    static constexpr const char* kName = "AlbumPage";
    QString userId;
};

struct UserListPageRequest {
    static constexpr const char* kName = "UserListPage";
    enum class List { Following, Followers, Blocking, FollowRequests };
    List list = List::Following;
    // The user whose following or followers are listed.
    QString userId;
};

// A status and the conversation around it, with the status as the link
// that opened it showed it, when it came along.
struct StatusDetailPageRequest {
    static constexpr const char* kName = "StatusDetailPage";
    QString targetId;
    std::optional<QString> inReplyToStatusId;
    std::optional<QString> repostStatusId;
    bool showOriginal = false;
    std::optional<StatusListItem> item;
};

// The photos of a status; items are the tapped list's gallery items, checked
// by type where the gallery's holder is made.
struct GalleryPageRequest {
    static constexpr const char* kName = "GalleryPage";
    QString statusId;
    QVariant items;
};

// The private messages with one user, and what is known of them already.
struct ConversationPageRequest {
    static constexpr const char* kName = "ConversationPage";
    QString userId;
    std::optional<UserProfile> profile;
};

// The user's filter rules.
struct FilterPageRequest {
    static constexpr const char* kName = "FilterPage";
};

// New filter rules from one status.
struct FilterSheetRequest {
    static constexpr const char* kName = "FilterSheet";
    Status status;
};

// The settings: in a sheet over the phone layout, a panel beside the others.
struct SettingsPageRequest {
    static constexpr const char* kName = "SettingsPage";
};

// The logger's recent events.
struct LogConsoleRequest {
    static constexpr const char* kName = "LogConsole";
};

using PageRequest = std::variant<EmptyPageRequest, AccountPageRequest, TimelinePageRequest, DraftsPageRequest,
    BrowserPageRequest, ComposePageRequest, ProfilePageRequest, SearchPageRequest, MessagesPageRequest,
    SearchResultPageRequest, SearchUserTimelinePageRequest, PagedUserTimelinePageRequest, AlbumPageRequest,
    UserListPageRequest, StatusDetailPageRequest, GalleryPageRequest, ConversationPageRequest,
    TrimmerPageRequest, FilterPageRequest, FilterSheetRequest, SettingsPageRequest, LogConsoleRequest>;

inline QString pageNameOf(const PageRequest& request)
{
    return std::visit([](const auto& page) { return QString::fromLatin1(page.kName); }, request);
}

} // namespace tavlo
