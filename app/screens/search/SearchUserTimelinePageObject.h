/*
 * Declares the object that SearchUserTimelinePage.qml reads its parts from, each through a
 * constant property. Its constructor builds the timeline holder and the controller and copies the
 * shared pointers from the page context, so none of them changes after construction.
 */
#pragma once

#include "logic/activity/AccountActivityCubit.h"
#include "logic/favorite/FavoriteCubit.h"
#include "logic/filter/FilterCubit.h"
#include "logic/timeline/TimelineCubit.h"
#include "screens/search/SearchUserTimelineController.h"
#include "shell/router/MainRouter.h"
#include "shell/router/PageCatalog.h"
#include "shell/sound/SoundService.h"

#include <QObject>

namespace tavlo {

// What SearchUserTimelinePage.qml is made with: the search within one user's
// statuses (owned here), the controller over it, and the account's shared
// holders and sounds.
class SearchUserTimelinePageObject : public QObject {
    Q_OBJECT
    Q_PROPERTY(tavlo::MainRouter* router MEMBER m_router CONSTANT)
    Q_PROPERTY(QString pageKey MEMBER m_pageKey CONSTANT)
    Q_PROPERTY(tavlo::TimelineCubit* timeline MEMBER m_timeline CONSTANT)
    Q_PROPERTY(tavlo::SearchUserTimelineController* controller MEMBER m_controller CONSTANT)
    Q_PROPERTY(tavlo::FilterCubit* filters MEMBER m_filters CONSTANT)
    Q_PROPERTY(tavlo::FavoriteCubit* favorites MEMBER m_favorites CONSTANT)
    Q_PROPERTY(tavlo::AccountActivityCubit* activity MEMBER m_activity CONSTANT)
    Q_PROPERTY(tavlo::SoundService* sounds MEMBER m_sounds CONSTANT)

public:
    // Starts the timeline without a query, and gives the controller the request's name, or the
    // account's screen name when the request names none and its user is the account's own.
    SearchUserTimelinePageObject(const SearchUserTimelinePageRequest& request, const PageContext& context);
    ~SearchUserTimelinePageObject() override;

    // The same holder as the timeline property.
    TimelineCubit* timeline() const { return m_timeline; }

private:
    MainRouter* m_router;
    QString m_pageKey;
    TimelineCubit* m_timeline;
    // Declared after m_timeline, so the timeline already exists when the controller is initialised
    // with it.
    SearchUserTimelineController* m_controller;
    FilterCubit* m_filters;
    FavoriteCubit* m_favorites;
    AccountActivityCubit* m_activity;
    SoundService* m_sounds;
};

} // namespace tavlo
