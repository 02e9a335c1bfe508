#pragma once

#include "logic/activity/AccountActivityCubit.h"
#include "logic/favorite/FavoriteCubit.h"
#include "logic/filter/FilterCubit.h"
#include "logic/timeline/TimelineCubit.h"
#include "screens/search/SearchResultPageController.h"
#include "shell/router/MainRouter.h"
#include "shell/router/PageCatalog.h"
#include "shell/sound/SoundService.h"

#include <QObject>

namespace tavlo {

class UserListCubit;

// What SearchResultPage.qml is made with: the public statuses that match the
// query and the account's own (owned here, with the users the query finds),
// the controller over them, and the account's shared holders and sounds.
class SearchResultPageObject : public QObject {
    Q_OBJECT
    Q_PROPERTY(tavlo::MainRouter* router MEMBER m_router CONSTANT)
    Q_PROPERTY(QString pageKey MEMBER m_pageKey CONSTANT)
    Q_PROPERTY(tavlo::TimelineCubit* results MEMBER m_results CONSTANT)
    Q_PROPERTY(tavlo::TimelineCubit* ownResults MEMBER m_ownResults CONSTANT)
    Q_PROPERTY(tavlo::SearchResultPageController* controller MEMBER m_controller CONSTANT)
    Q_PROPERTY(tavlo::FilterCubit* filters MEMBER m_filters CONSTANT)
    Q_PROPERTY(tavlo::FavoriteCubit* favorites MEMBER m_favorites CONSTANT)
    Q_PROPERTY(tavlo::AccountActivityCubit* activity MEMBER m_activity CONSTANT)
    Q_PROPERTY(tavlo::SoundService* sounds MEMBER m_sounds CONSTANT)

public:
    SearchResultPageObject(const SearchResultPageRequest& request, const PageContext& context);
    ~SearchResultPageObject() override;

    TimelineCubit* results() const { return m_results; }
    TimelineCubit* ownResults() const { return m_ownResults; }
    SearchResultPageController* controller() const { return m_controller; }

private:
    MainRouter* m_router;
    QString m_pageKey;
    TimelineCubit* m_results;
    TimelineCubit* m_ownResults;
    UserListCubit* m_users;
    SearchResultPageController* m_controller;
    FilterCubit* m_filters;
    FavoriteCubit* m_favorites;
    AccountActivityCubit* m_activity;
    SoundService* m_sounds;
};

} // namespace tavlo
