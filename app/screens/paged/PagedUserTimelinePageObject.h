/*
 * Declares the paged user timeline page object. The timeline holder and its controller are made in
 * the constructor with this object as their parent. The router, filters, favourites, activity and
 * sounds come from the page context and are passed through as constant properties.
 */
#pragma once

#include "logic/activity/AccountActivityCubit.h"
#include "logic/favorite/FavoriteCubit.h"
#include "logic/filter/FilterCubit.h"
#include "logic/timeline/TimelineCubit.h"
#include "screens/paged/PagedTimelineController.h"
#include "shell/router/MainRouter.h"
#include "shell/router/PageCatalog.h"
#include "shell/sound/SoundService.h"

#include <QObject>

namespace tavlo {

// What PagedUserTimelinePage.qml is made with: the user's statuses read by
// page number (owned here), the controller over them, and the account's
// shared holders and sounds.
class PagedUserTimelinePageObject : public QObject {
    Q_OBJECT
    Q_PROPERTY(tavlo::MainRouter* router MEMBER m_router CONSTANT)
    Q_PROPERTY(QString pageKey MEMBER m_pageKey CONSTANT)
    Q_PROPERTY(tavlo::TimelineCubit* timeline MEMBER m_timeline CONSTANT)
    Q_PROPERTY(tavlo::PagedTimelineController* controller MEMBER m_controller CONSTANT)
    Q_PROPERTY(tavlo::FilterCubit* filters MEMBER m_filters CONSTANT)
    Q_PROPERTY(tavlo::FavoriteCubit* favorites MEMBER m_favorites CONSTANT)
    Q_PROPERTY(tavlo::AccountActivityCubit* activity MEMBER m_activity CONSTANT)
    Q_PROPERTY(tavlo::SoundService* sounds MEMBER m_sounds CONSTANT)

public:
    PagedUserTimelinePageObject(const PagedUserTimelinePageRequest& request, const PageContext& context);
    ~PagedUserTimelinePageObject() override;

    // The accessors return the same pointers as the timeline and controller properties.
    TimelineCubit* timeline() const { return m_timeline; }
    PagedTimelineController* controller() const { return m_controller; }

private:
    MainRouter* m_router;
    QString m_pageKey;
    TimelineCubit* m_timeline;
    PagedTimelineController* m_controller;
    // This field and the three below are shared with the rest of the account and only exposed
    // here. The object does not create them.
    FilterCubit* m_filters;
    FavoriteCubit* m_favorites;
    AccountActivityCubit* m_activity;
    SoundService* m_sounds;
};

} // namespace tavlo
