#pragma once

#include "screens/messages/PrivateMsgPageController.h"
#include "shell/router/MainRouter.h"
#include "shell/router/PageCatalog.h"

#include <QObject>

namespace tavlo {

// What PrivateMsgPage.qml is made with: the router, the page's key, its tab,
// the account's direct messages and the page's controller over them.
class PrivateMsgPageObject : public QObject {
    Q_OBJECT
    Q_PROPERTY(tavlo::MainRouter* router MEMBER m_router CONSTANT)
    Q_PROPERTY(QString pageKey MEMBER m_pageKey CONSTANT)
    Q_PROPERTY(int tabIndex MEMBER m_tabIndex CONSTANT)
    Q_PROPERTY(tavlo::MessageCubit* messages MEMBER m_messages CONSTANT)
    Q_PROPERTY(tavlo::PrivateMsgPageController* controller MEMBER m_controller CONSTANT)

public:
    PrivateMsgPageObject(const MessagesPageRequest& request, const PageContext& context);
    ~PrivateMsgPageObject() override;

private:
    MainRouter* m_router;
    QString m_pageKey;
    int m_tabIndex;
    MessageCubit* m_messages;
    PrivateMsgPageController* m_controller;
};

} // namespace tavlo
