#pragma once

#include "core/list/CommonFooterStateMixin.h"
#include "logic/timeline/StatusListItem.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QVariant>

#include <optional>

namespace tavlo {

// What a timeline shows and what it is doing. Errors are the failures the
// holder caught; each describes only the state it was reported in.
class TimelineState : public CommonFooterStateMixin {
    Q_GADGET
    Q_PROPERTY(bool isLoaded READ isLoaded CONSTANT)
    Q_PROPERTY(bool isRefreshing MEMBER isRefreshing CONSTANT)
    Q_PROPERTY(bool isLoadingMore MEMBER isLoadingMore CONSTANT)
    Q_PROPERTY(bool hasMoreItems MEMBER hasMoreItems CONSTANT)
    Q_PROPERTY(QString refreshErrorText READ refreshErrorText CONSTANT)
    Q_PROPERTY(QVariant timestamp READ timestampValue CONSTANT)

public:
    // Newest first (oldest first for the reversed user timeline); absent
    // until the list was loaded once.
    std::optional<QList<StatusListItem>> statusList;
    bool isRefreshing = false;
    bool isLoadingMore = false;
    bool hasMoreItems = true;
    std::optional<Failure> refreshError;
    std::optional<Failure> loadMoreError;
    // Milliseconds since 1970 of the last successful refresh, or of the first
    // load into an empty list.
    std::optional<qint64> timestamp;
    // Keys of the gap items whose gap is loading.
    QSet<QString> loadingGapIds;
    // The last failure per gap key.
    QHash<QString, Failure> gapErrors;

    // A copy to change into the next state: without the errors of the last
    // refresh and load of more, which a new failure sets again.
    TimelineState copyWithoutErrors() const;

    bool isLoaded() const { return statusList.has_value(); }
    QString refreshErrorText() const;
    QVariant timestampValue() const;
    Q_INVOKABLE bool isGapLoading(const QString& gapKey) const { return loadingGapIds.contains(gapKey); }
    Q_INVOKABLE QString gapErrorText(const QString& gapKey) const;

    int currentListCount() const override;
    bool isFooterLoading() const override { return isLoadingMore; }
    const std::optional<Failure>& footerLoadError() const override { return loadMoreError; }
    bool footerHasMoreItems() const override { return hasMoreItems; }
};

} // namespace tavlo

Q_DECLARE_METATYPE(tavlo::TimelineState)
