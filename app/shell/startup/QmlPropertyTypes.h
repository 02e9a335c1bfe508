/*
 * Describes to the QML type system the classes that pages only read through properties or reach as
 * base classes. QML_ANONYMOUS gives them no QML name, so QML code cannot declare or create one.
 * Their properties, signals and methods still appear in the module's type information, so the
 * tooling can check member accesses on values of these types. The one exception is a single value
 * type with a lowercase name, which QML code can use as a property type and which is passed by
 * value.
 */
#pragma once

#include "data/cache/CachedImageProgress.h"
#include "data/cache/CachedImageSize.h"
#include "data/models/Notification.h"
#include "data/models/Status.h"
#include "logic/activity/AccountActivityCubit.h"
#include "logic/activity/DraftBoxCount.h"
#include "logic/filter/FilterState.h"
#include "logic/messages/ConversationListModel.h"
#include "logic/messages/ConversationState.h"
#include "logic/messages/MessageState.h"
#include "logic/messages/MessageThreadListModel.h"
#include "logic/timeline/StatusListItem.h"
#include "logic/timeline/TimelineCubit.h"
#include "logic/timeline/TimelineListModel.h"
#include "logic/userlist/UserListModel.h"
#include "logic/userlist/UserListState.h"
#include "shell/router/PageSubtreeKeys.h"
#include "shell/router/WebLoginListener.h"
#include "shell/ui/list/TabScrollsToTopListener.h"
#include "shell/update/UpdateNotice.h"

#include <QtQml/qqml.h>

namespace tavlo {

// Types QML meets only as property values or base classes of other types:
// nameless in QML, described in the module's type information so that the
// QML tooling checks what pages read from them.

struct AccountActivityCubitPropertyType {
    // An empty gadget whose only job is to carry QML_FOREIGN and QML_ANONYMOUS for the target
    // class.
    Q_GADGET
    QML_FOREIGN(tavlo::AccountActivityCubit)
    QML_ANONYMOUS
};

// The named element in QmlEdge derives from this class, so describing the base also lets the
// tooling check the members that element inherits.
struct CachedImageProgressPropertyType {
    Q_GADGET
    QML_FOREIGN(tavlo::CachedImageProgress)
    QML_ANONYMOUS
};

struct CachedImageSizePropertyType {
    Q_GADGET
    QML_FOREIGN(tavlo::CachedImageSize)
    QML_ANONYMOUS
};

struct ConversationListModelPropertyType {
    Q_GADGET
    QML_FOREIGN(tavlo::ConversationListModel)
    QML_ANONYMOUS
};

struct ConversationStatePropertyType {
    Q_GADGET
    QML_FOREIGN(tavlo::ConversationState)
    QML_ANONYMOUS
};

// This is the base of the DraftBoxCount element that QmlEdge names, as are
// TabScrollsToTopListener, UpdateNotice and WebLoginListener below.
struct DraftBoxCountPropertyType {
    Q_GADGET
    QML_FOREIGN(tavlo::DraftBoxCount)
    QML_ANONYMOUS
};

struct FilterStatePropertyType {
    Q_GADGET
    QML_FOREIGN(tavlo::FilterState)
    QML_ANONYMOUS
};

struct MessageStatePropertyType {
    Q_GADGET
    QML_FOREIGN(tavlo::MessageState)
    QML_ANONYMOUS
};

struct MessageThreadListModelPropertyType {
    Q_GADGET
    QML_FOREIGN(tavlo::MessageThreadListModel)
    QML_ANONYMOUS
};

// Notification is the same type that the tab bar and the background fetch read their unread
// counters from.
struct NotificationPropertyType {
    Q_GADGET
    QML_FOREIGN(tavlo::Notification)
    QML_ANONYMOUS
};

struct PageSubtreeKeysPropertyType {
    Q_GADGET
    QML_FOREIGN(tavlo::PageSubtreeKeys)
    QML_ANONYMOUS
};

struct StatusPropertyType {
    Q_GADGET
    QML_FOREIGN(tavlo::Status)
    QML_ANONYMOUS
};

struct StatusListItemPropertyType {
    Q_GADGET
    QML_FOREIGN(tavlo::StatusListItem)
    QML_ANONYMOUS
};

struct TabScrollsToTopListenerPropertyType {
    Q_GADGET
    QML_FOREIGN(tavlo::TabScrollsToTopListener)
    QML_ANONYMOUS
};

struct TimelineCubitPropertyType {
    Q_GADGET
    QML_FOREIGN(tavlo::TimelineCubit)
    QML_ANONYMOUS
};

struct TimelineStatePropertyType {
    Q_GADGET
    QML_FOREIGN(tavlo::TimelineState)
    QML_ANONYMOUS
};

struct TimelineListModelPropertyType {
    Q_GADGET
    QML_FOREIGN(tavlo::TimelineListModel)
    QML_ANONYMOUS
};

struct UserListModelPropertyType {
    Q_GADGET
    QML_FOREIGN(tavlo::UserListModel)
    QML_ANONYMOUS
};

struct UserListStatePropertyType {
    Q_GADGET
    QML_FOREIGN(tavlo::UserListState)
    QML_ANONYMOUS
};

// A user as list rows and profile pages hand it along.
struct UserProfileValue {
    // QML_VALUE_TYPE requires a lowercase name. Unlike the anonymous entries, QML code can write
    // userProfile as a property or parameter type.
    Q_GADGET
    QML_FOREIGN(tavlo::UserProfile)
    QML_VALUE_TYPE(userProfile)
};

struct UpdateNoticePropertyType {
    Q_GADGET
    QML_FOREIGN(tavlo::UpdateNotice)
    QML_ANONYMOUS
};

struct WebLoginListenerPropertyType {
    Q_GADGET
    QML_FOREIGN(tavlo::WebLoginListener)
    QML_ANONYMOUS
};

} // namespace tavlo
