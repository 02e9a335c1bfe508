/*
 * Declares the object TimelinePage.qml is built from. The constructor fills every field once from
 * a page request and a page context. Each field is then exposed to QML as a constant property, so
 * none of them changes for the life of the page.
 */
#pragma once

#include "logic/activity/AccountActivityCubit.h"
#include "logic/favorite/FavoriteCubit.h"
#include "logic/filter/FilterCubit.h"
#include "logic/timeline/TimelineCubit.h"
#include "shell/router/MainRouter.h"
#include "shell/router/PageCatalog.h"
#include "shell/sound/SoundService.h"

#include <QObject>

namespace tavlo {

// What TimelinePage.qml is made with: its timeline (owned here), its title,
// tab and pull-to-refresh, the account's shared holders and the interface
// sounds.
class TimelinePageObject : public QObject {
    Q_OBJECT
    Q_PROPERTY(tavlo::MainRouter* router MEMBER m_router CONSTANT)
    Q_PROPERTY(QString pageKey MEMBER m_pageKey CONSTANT)
    Q_PROPERTY(tavlo::TimelineCubit* timeline MEMBER m_timeline CONSTANT)
    Q_PROPERTY(QString titleId MEMBER m_titleId CONSTANT)
    Q_PROPERTY(int tabIndex MEMBER m_tabIndex CONSTANT)
    Q_PROPERTY(bool pullToRefresh MEMBER m_pullToRefresh CONSTANT)
    Q_PROPERTY(tavlo::FilterCubit* filters MEMBER m_filters CONSTANT)
    Q_PROPERTY(tavlo::FavoriteCubit* favorites MEMBER m_favorites CONSTANT)
    Q_PROPERTY(tavlo::AccountActivityCubit* activity MEMBER m_activity CONSTANT)
    Q_PROPERTY(tavlo::SoundService* sounds MEMBER m_sounds CONSTANT)

public:
    TimelinePageObject(const TimelinePageRequest& request, const PageContext& context);
    ~TimelinePageObject() override;

    TimelineCubit* timeline() const { return m_timeline; }

private:
    // The router and the shared holders are copied straight from the page context; the default
    // destructor does not delete them.
    MainRouter* m_router;
    QString m_pageKey;
    // The page's own timeline holder, created in the constructor; timeline() hands out this same
    // pointer.
    TimelineCubit* m_timeline;
    QString m_titleId;
    int m_tabIndex;
    bool m_pullToRefresh;
    FilterCubit* m_filters;
    FavoriteCubit* m_favorites;
    AccountActivityCubit* m_activity;
    SoundService* m_sounds;
};

} // namespace tavlo
