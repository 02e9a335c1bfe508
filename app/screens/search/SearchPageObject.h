/*
 * Declares the object the search page is built from. It is constructed once from the request and
 * the page context, exposes its parts to QML as constant properties, and gives C++ the timeline
 * and the controller through two getters.
 */
#pragma once

#include "logic/activity/AccountActivityCubit.h"
#include "logic/favorite/FavoriteCubit.h"
#include "logic/filter/FilterCubit.h"
#include "logic/timeline/TimelineCubit.h"
#include "screens/search/SearchPageController.h"
#include "shell/router/MainRouter.h"
#include "shell/router/PageCatalog.h"
#include "shell/sound/SoundService.h"

#include <QObject>

namespace tavlo {

// What SearchPage.qml is made with: the public timeline (owned here), the
// controller over it and the account's searches, its tab, and the account's
// shared holders and sounds.
class SearchPageObject : public QObject {
    Q_OBJECT
    Q_PROPERTY(tavlo::MainRouter* router MEMBER m_router CONSTANT)
    Q_PROPERTY(QString pageKey MEMBER m_pageKey CONSTANT)
    Q_PROPERTY(int tabIndex MEMBER m_tabIndex CONSTANT)
    Q_PROPERTY(tavlo::TimelineCubit* timeline MEMBER m_timeline CONSTANT)
    Q_PROPERTY(tavlo::SearchPageController* controller MEMBER m_controller CONSTANT)
    Q_PROPERTY(tavlo::FilterCubit* filters MEMBER m_filters CONSTANT)
    Q_PROPERTY(tavlo::FavoriteCubit* favorites MEMBER m_favorites CONSTANT)
    Q_PROPERTY(tavlo::AccountActivityCubit* activity MEMBER m_activity CONSTANT)
    Q_PROPERTY(tavlo::SoundService* sounds MEMBER m_sounds CONSTANT)

public:
    SearchPageObject(const SearchPageRequest& request, const PageContext& context);
    ~SearchPageObject() override;

    TimelineCubit* timeline() const { return m_timeline; }
    SearchPageController* controller() const { return m_controller; }

private:
    // May be null; the controller checks it before pushing a location.
    MainRouter* m_router;
    QString m_pageKey;
    int m_tabIndex;
    // Made from the request's public timeline spec with this object as parent; it must stay
    // declared before m_controller, which receives it during construction.
    TimelineCubit* m_timeline;
    // Created in the initializer list with this object as parent.
    SearchPageController* m_controller;
    // These four come from the account's context as they are.
    FilterCubit* m_filters;
    FavoriteCubit* m_favorites;
    AccountActivityCubit* m_activity;
    SoundService* m_sounds;
};

} // namespace tavlo
