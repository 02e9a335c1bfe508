#pragma once

#include "logic/activity/AccountActivityCubit.h"
#include "screens/settings/SettingsLockController.h"
#include "screens/settings/SettingsPageController.h"
#include "screens/settings/SettingsStorageController.h"
#include "shell/router/MainRouter.h"
#include "shell/router/PageCatalog.h"

#include <QObject>

namespace tavlo {

// What SettingsPage.qml is made with: the router, the controller of its
// choices, the account activity (drafts and unread counters, which the
// archive import needs), the passcode lock's controller (none where no lock
// runs) and the storage's.
class SettingsPageObject : public QObject {
    Q_OBJECT
    Q_PROPERTY(tavlo::MainRouter* router MEMBER m_router CONSTANT)
    Q_PROPERTY(tavlo::SettingsPageController* controller MEMBER m_controller CONSTANT)
    Q_PROPERTY(tavlo::AccountActivityCubit* activity MEMBER m_activity CONSTANT)
    Q_PROPERTY(tavlo::SettingsLockController* lock MEMBER m_lock CONSTANT)
    Q_PROPERTY(tavlo::SettingsStorageController* storage MEMBER m_storage CONSTANT)

public:
    // Throws when the context has no settings.
    explicit SettingsPageObject(const PageContext& context);
    ~SettingsPageObject() override;

private:
    MainRouter* m_router;
    SettingsPageController* m_controller;
    AccountActivityCubit* m_activity;
    SettingsLockController* m_lock;
    SettingsStorageController* m_storage;
};

} // namespace tavlo
