#pragma once

#include "screens/messages/ConversationPageController.h"
#include "shell/router/MainRouter.h"
#include "shell/router/PageCatalog.h"

#include <QObject>

namespace tavlo {

// What ConversationPage.qml is made with: the router, the page's key, the
// other user's profile holder (owned here), the account's direct messages
// and the page's controller over them.
class ConversationPageObject : public QObject {
    Q_OBJECT
    Q_PROPERTY(tavlo::MainRouter* router MEMBER m_router CONSTANT)
    Q_PROPERTY(QString pageKey MEMBER m_pageKey CONSTANT)
    Q_PROPERTY(tavlo::ProfileCubit* profile MEMBER m_profile CONSTANT)
    Q_PROPERTY(tavlo::MessageCubit* messages MEMBER m_messages CONSTANT)
    Q_PROPERTY(tavlo::ConversationPageController* controller MEMBER m_controller CONSTANT)

public:
    ConversationPageObject(const ConversationPageRequest& request, const PageContext& context);
    ~ConversationPageObject() override;

private:
    MainRouter* m_router;
    QString m_pageKey;
    ProfileCubit* m_profile;
    MessageCubit* m_messages;
    ConversationPageController* m_controller;
};

} // namespace tavlo
