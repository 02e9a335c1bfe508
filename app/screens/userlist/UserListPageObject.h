#pragma once

#include "logic/userlist/UserListCubit.h"
#include "screens/userlist/UserListPageController.h"
#include "shell/router/MainRouter.h"
#include "shell/router/PageCatalog.h"

#include <QObject>

namespace tavlo {

// What UserListPage.qml is made with: the list of its kind (owned here),
// its title and the controller that decides over it.
class UserListPageObject : public QObject {
    Q_OBJECT
    Q_PROPERTY(tavlo::MainRouter* router MEMBER m_router CONSTANT)
    Q_PROPERTY(QString pageKey MEMBER m_pageKey CONSTANT)
    Q_PROPERTY(QString titleId MEMBER m_titleId CONSTANT)
    Q_PROPERTY(tavlo::UserListCubit* list MEMBER m_list CONSTANT)
    Q_PROPERTY(tavlo::UserListPageController* controller MEMBER m_controller CONSTANT)

public:
    UserListPageObject(const UserListPageRequest& request, const PageContext& context);
    ~UserListPageObject() override;

    UserListCubit* list() const { return m_list; }
    UserListPageController* controller() const { return m_controller; }

private:
    MainRouter* m_router;
    QString m_pageKey;
    QString m_titleId;
    UserListCubit* m_list;
    UserListPageController* m_controller;
};

} // namespace tavlo
