#pragma once

#include "logic/activity/AccountActivityCubit.h"
#include "logic/favorite/FavoriteCubit.h"
#include "logic/filter/FilterCubit.h"
#include "screens/profile/ProfilePageController.h"
#include "shell/router/MainRouter.h"
#include "shell/router/PageCatalog.h"
#include "shell/sound/SoundService.h"

#include <QObject>

namespace tavlo {

class ProfileCubit;
class TimelineCubit;

// What ProfilePage.qml is made with: the user's profile, posts (newest and
// oldest first) and photos (owned here), the controller that decides over
// them, its tab, and the account's shared holders and sounds.
class ProfilePageObject : public QObject {
    Q_OBJECT
    Q_PROPERTY(tavlo::MainRouter* router MEMBER m_router CONSTANT)
    Q_PROPERTY(QString pageKey MEMBER m_pageKey CONSTANT)
    Q_PROPERTY(int tabIndex MEMBER m_tabIndex CONSTANT)
    Q_PROPERTY(tavlo::ProfilePageController* controller MEMBER m_controller CONSTANT)
    Q_PROPERTY(tavlo::FilterCubit* filters MEMBER m_filters CONSTANT)
    Q_PROPERTY(tavlo::FavoriteCubit* favorites MEMBER m_favorites CONSTANT)
    Q_PROPERTY(tavlo::AccountActivityCubit* activity MEMBER m_activity CONSTANT)
    Q_PROPERTY(tavlo::SoundService* sounds MEMBER m_sounds CONSTANT)

public:
    ProfilePageObject(const ProfilePageRequest& request, const PageContext& context);
    ~ProfilePageObject() override;

    ProfilePageController* controller() const { return m_controller; }
    ProfileCubit* profile() const { return m_profile; }

private:
    MainRouter* m_router;
    QString m_pageKey;
    int m_tabIndex;
    ProfileCubit* m_profile;
    ProfilePageController* m_controller;
    FilterCubit* m_filters;
    FavoriteCubit* m_favorites;
    AccountActivityCubit* m_activity;
    SoundService* m_sounds;
};

} // namespace tavlo
