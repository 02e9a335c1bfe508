#pragma once

#include "logic/activity/AccountActivityCubit.h"
#include "screens/settings/SettingsPageController.h"
#include "shell/router/MainRouter.h"
#include "shell/router/PageCatalog.h"

#include <QObject>

namespace tavlo {

// What SettingsPage.qml is made with: the router, the controller of its
// choices, and the account activity (drafts and unread counters, which the
// archive import needs).
class SettingsPageObject : public QObject {
    Q_OBJECT
    Q_PROPERTY(tavlo::MainRouter* router MEMBER m_router CONSTANT)
    Q_PROPERTY(tavlo::SettingsPageController* controller MEMBER m_controller CONSTANT)
    Q_PROPERTY(tavlo::AccountActivityCubit* activity MEMBER m_activity CONSTANT)

public:
    // Throws when the context has no settings.
    explicit SettingsPageObject(const PageContext& context);
    ~SettingsPageObject() override;

private:
    MainRouter* m_router;
    SettingsPageController* m_controller;
    AccountActivityCubit* m_activity;
};

} // namespace tavlo
