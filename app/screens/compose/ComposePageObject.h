#pragma once

#include "logic/activity/AccountActivityCubit.h"
#include "logic/compose/ComposeCubit.h"
#include "screens/compose/ComposeController.h"
#include "shell/router/MainRouter.h"
#include "shell/router/PageCatalog.h"

#include <QObject>

namespace tavlo {

// What ComposePage.qml is made with: the router, the draft status of the
// card (owned here), the decisions of the card and the account activity
// that posts and saves.
class ComposePageObject : public QObject {
    Q_OBJECT
    Q_PROPERTY(tavlo::MainRouter* router MEMBER m_router CONSTANT)
    Q_PROPERTY(tavlo::ComposeCubit* compose MEMBER m_compose CONSTANT)
    Q_PROPERTY(tavlo::ComposeController* controller MEMBER m_controller CONSTANT)
    Q_PROPERTY(tavlo::AccountActivityCubit* activity MEMBER m_activity CONSTANT)

public:
    ComposePageObject(const ComposePageRequest& request, const PageContext& context);
    ~ComposePageObject() override;

private:
    MainRouter* m_router;
    ComposeCubit* m_compose;
    ComposeController* m_controller;
    AccountActivityCubit* m_activity;
};

} // namespace tavlo
