#pragma once

#include "core/list/CommonFooterStateMixin.h"
#include "data/models/UserProfile.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>

#include <optional>

namespace tavlo {

// A paged list of users and how its paging goes.
class UserListState : public CommonFooterStateMixin {
    Q_GADGET
    Q_PROPERTY(bool isLoaded READ isLoaded CONSTANT)
    Q_PROPERTY(QVariantList userList READ userListValue CONSTANT)
    Q_PROPERTY(bool isLoadingMore MEMBER isLoadingMore CONSTANT)
    Q_PROPERTY(bool hasMoreItems MEMBER hasMoreItems CONSTANT)

public:
    // Absent before the first page arrived.
    std::optional<QList<UserProfile>> userList;
    bool isLoadingMore = false;
    bool hasMoreItems = true;
    std::optional<Failure> loadMoreError;
    // True for a user while an accept or deny of their follow request runs.
    QHash<QString, bool> followRequestsHandlers;

    bool isLoaded() const { return userList.has_value(); }
    QVariantList userListValue() const;
    Q_INVOKABLE bool isHandlingFollowRequest(const QString& userId) const
    {
        return followRequestsHandlers.value(userId);
    }

    int currentListCount() const override { return userList ? int(userList->size()) : 0; }
    bool isFooterLoading() const override { return isLoadingMore; }
    const std::optional<Failure>& footerLoadError() const override { return loadMoreError; }
    bool footerHasMoreItems() const override { return hasMoreItems; }
};

} // namespace tavlo

Q_DECLARE_METATYPE(tavlo::UserListState)
