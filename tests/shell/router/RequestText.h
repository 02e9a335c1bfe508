/*
 * Gives router tests one string to compare for any page request. A std::visit over the PageRequest
 * variant puts the page's name and its fields into one list, and a shared helper formats each
 * timeline holder into a second list; the two are joined at the end. An alternative with no branch
 * of its own shows only its name.
 */
#pragma once

#include "shell/router/PageRequests.h"

#include <QStringList>

// A page request as one line: its page's name, then its values in
// declaration order (absent ones left out; an object that came along shows
// its id, a list its length), then " | " and its timeline holders, each as
// "operation/paging field=value...".
inline QString requestText(const tavlo::PageRequest& request)
{
    using namespace tavlo;
    // parts holds the name and its fields; holders holds one entry per timeline holder.
    QStringList parts;
    QStringList holders;
    const auto add = [&parts](const char* name, const QString& value) {
        parts.append(QLatin1String(name) + u'=' + value);
    };
    // An absent value adds nothing, not even its name.
    const auto addOptional = [&add](const char* name, const std::optional<QString>& value) {
        if (value)
            add(name, *value);
    };
    const auto flag = [](bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); };
    const auto timeline = [&holders](const TimelineHolderSpec& spec) {
        // Indexed by each enum's integer value, so the order of each table follows its enum.
        static const char* const kOperations[] {
            "home", "mentions", "photos", "user", "public", "favorites", "context"};
        static const char* const kPagings[] {"byId", "byPage", "anchored", "anchoredOldestFirst", "whole"};
        const TimelineSource& source = spec.source;
        // Operation and paging always come first: a home source with byId paging and user "u"
        // gives "home/byId userId=u".
        QStringList text {QStringLiteral("%1/%2 userId=%3")
                              .arg(QLatin1String(kOperations[int(source.operation)]),
                                  QLatin1String(kPagings[int(source.paging)]), source.userId)};
        // The other fields appear only when set. A startPage of 1 is left out, and 3 gives
        // "startPage=3".
        if (!spec.timelineId.isEmpty())
            text.append(QStringLiteral("timelineId=") + spec.timelineId);
        if (source.query)
            text.append(QStringLiteral("query=") + *source.query);
        if (source.startPage != 1)
            text.append(QStringLiteral("startPage=%1").arg(source.startPage));
        // Only the number of items is shown, such as "initialItems=[2]".
        if (spec.initialItems)
            text.append(QStringLiteral("initialItems=[%1]").arg(spec.initialItems->size()));
        holders.append(text.join(u' '));
    };

    std::visit(
        [&](const auto& page) {
            using Page = std::decay_t<decltype(page)>;
            parts.append(QLatin1String(Page::kName));
            // if constexpr compiles only the branch for the visited type, so each branch may read
            // fields only that type has.
            if constexpr (std::is_same_v<Page, TimelinePageRequest>) {
                add("titleId", page.titleId);
                add("tabIndex", QString::number(page.tabIndex));
                add("pullToRefresh", flag(page.pullToRefresh));
                timeline(page.timeline);
            } else if constexpr (std::is_same_v<Page, BrowserPageRequest>) {
                add("url", page.url);
            } else if constexpr (std::is_same_v<Page, ComposePageRequest>) {
                add("type", page.type);
                add("accountId", page.accountId);
                add("text", page.text);
                add("fullRepostText", flag(page.fullRepostText));
                if (page.draft)
                    add("draft", page.draft->uuid);
                if (page.replyTo)
                    add("replyTo", page.replyTo->id);
                if (page.repostTarget)
                    add("repostTarget", page.repostTarget->id);
                if (!page.media.isEmpty())
                    add("media", QStringLiteral("[%1]").arg(page.media.size()));
            } else if constexpr (std::is_same_v<Page, ProfilePageRequest>) {
                add("userId", page.userId);
                add("tabIndex", QString::number(page.tabIndex));
            } else if constexpr (std::is_same_v<Page, SearchPageRequest>) {
                add("tabIndex", QString::number(page.tabIndex));
                timeline(page.publicTimeline);
            } else if constexpr (std::is_same_v<Page, MessagesPageRequest>) {
                add("tabIndex", QString::number(page.tabIndex));
            } else if constexpr (std::is_same_v<Page, SearchResultPageRequest>) {
                addOptional("query", page.query);
                add("userId", page.userId);
            } else if constexpr (std::is_same_v<Page, SearchUserTimelinePageRequest>) {
                addOptional("query", page.query);
                add("userId", page.userId);
                add("name", page.name);
            } else if constexpr (std::is_same_v<Page, PagedUserTimelinePageRequest>) {
                add("userId", page.userId);
                add("startPage", QString::number(page.startPage));
            } else if constexpr (std::is_same_v<Page, AlbumPageRequest>) {
                add("userId", page.userId);
            } else if constexpr (std::is_same_v<Page, UserListPageRequest>) {
                static const char* const kLists[] {"following", "followers", "blocking", "followRequests"};
                // The list kind is shown by name, in the table's order.
                add("list", QLatin1String(kLists[int(page.list)]));
                add("userId", page.userId);
            } else if constexpr (std::is_same_v<Page, StatusDetailPageRequest>) {
                add("targetId", page.targetId);
                addOptional("inReplyToStatusId", page.inReplyToStatusId);
                addOptional("repostStatusId", page.repostStatusId);
                add("showOriginal", flag(page.showOriginal));
                if (page.item)
                    add("item", page.item->status().id);
            } else if constexpr (std::is_same_v<Page, GalleryPageRequest>) {
                add("statusId", page.statusId);
                // The items' contents vary, so only the type name of the value is shown.
                if (page.items.isValid())
                    add("items", QString::fromLatin1(page.items.typeName()));
            } else if constexpr (std::is_same_v<Page, ConversationPageRequest>) {
                add("userId", page.userId);
                if (page.profile)
                    add("profile", page.profile->id);
            } else if constexpr (std::is_same_v<Page, FilterSheetRequest>) {
                add("status", page.status.id);
            }
        },
        request);
    // The first element is the name and its fields; the holders follow, each after " | ". A
    // request with one holder gives "Name a=1 | home/byId userId=u", and one with none gives just
    // "Name a=1".
    return (QStringList {parts.join(u' ')} + holders).join(QStringLiteral(" | "));
}
