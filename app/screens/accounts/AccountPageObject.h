#pragma once

#include "logic/activity/AccountActivityCubit.h"
#include "shell/router/MainRouter.h"
#include "shell/router/PageCatalog.h"

#include <QObject>

namespace tavlo {

// What AccountPage.qml is made with: the router and the account activity
// (drafts and unread counters, which the archive import needs).
class AccountPageObject : public QObject {
    Q_OBJECT
    Q_PROPERTY(tavlo::MainRouter* router MEMBER m_router CONSTANT)
    Q_PROPERTY(tavlo::AccountActivityCubit* activity MEMBER m_activity CONSTANT)

public:
    explicit AccountPageObject(const PageContext& context);
    ~AccountPageObject() override;

private:
    MainRouter* m_router;
    AccountActivityCubit* m_activity;
};

} // namespace tavlo
