#pragma once

#include "logic/activity/AccountActivityCubit.h"
#include "logic/favorite/FavoriteCubit.h"
#include "logic/filter/FilterCubit.h"
#include "logic/timeline/TimelineCubit.h"
#include "shell/router/MainRouter.h"
#include "shell/router/PageCatalog.h"

#include <QObject>

namespace tavlo {

// What StatusDetailPage.qml is made with: the conversation of the status
// (owned here) and, for a repost, the conversation of the reposted status
// (null otherwise); the ids each centres on, whether the reposted status's
// tab opens first, and the account's shared holders.
class StatusDetailPageObject : public QObject {
    Q_OBJECT
    Q_PROPERTY(tavlo::MainRouter* router MEMBER m_router CONSTANT)
    Q_PROPERTY(QString pageKey MEMBER m_pageKey CONSTANT)
    Q_PROPERTY(tavlo::TimelineCubit* context MEMBER m_context CONSTANT)
    Q_PROPERTY(tavlo::TimelineCubit* originalContext MEMBER m_originalContext CONSTANT)
    Q_PROPERTY(QString statusId MEMBER m_statusId CONSTANT)
    Q_PROPERTY(QString originalStatusId MEMBER m_originalStatusId CONSTANT)
    Q_PROPERTY(bool showOriginal MEMBER m_showOriginal CONSTANT)
    Q_PROPERTY(tavlo::FilterCubit* filters MEMBER m_filters CONSTANT)
    Q_PROPERTY(tavlo::FavoriteCubit* favorites MEMBER m_favorites CONSTANT)
    Q_PROPERTY(tavlo::AccountActivityCubit* activity MEMBER m_activity CONSTANT)

public:
    StatusDetailPageObject(const StatusDetailPageRequest& request, const PageContext& context);
    ~StatusDetailPageObject() override;

    TimelineCubit* context() const { return m_context; }
    TimelineCubit* originalContext() const { return m_originalContext; }

private:
    MainRouter* m_router;
    QString m_pageKey;
    TimelineCubit* m_context;
    TimelineCubit* m_originalContext;
    QString m_statusId;
    QString m_originalStatusId;
    bool m_showOriginal;
    FilterCubit* m_filters;
    FavoriteCubit* m_favorites;
    AccountActivityCubit* m_activity;
};

} // namespace tavlo
