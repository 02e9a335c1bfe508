/*
 * Builds the feedback alert's title, message and two buttons. The message gives each account's web
 * profile address, made from the service's web base URL with the account id as the path. Each
 * button pushes that profile's web page onto the router when triggered.
 */
#include "screens/feedback/FeedbackAlert.h"

#include "common/ServiceHosts.h"
#include "core/l10n/AppTexts.h"
#include "shell/router/MainRouter.h"
#include "shell/router/WebPageLocation.h"
#include "shell/ui/dialogs/AlertButtonItem.h"

#include <QPointer>
#include <QUrl>

namespace tavlo {
namespace {

// The two accounts the alert names.
const QString kTavloAccount = QStringLiteral("tavloapp");
const QString kFanfouAccount = QStringLiteral("offsec");

QString profileAddress(const QString& userId)
{
    QUrl address = serviceWebBaseUrl();
    // setPath replaces any path the base URL had, so the address is the base's host followed by
    // '/' and the id.
    address.setPath(u'/' + userId);
    return address.toString();
}

AlertButtonItem* contactButton(const QString& title, AlertButtonType::Type type, const QString& userId,
    MainRouter* router, QObject* owner)
{
    auto* button = new AlertButtonItem(title, type, owner);
    // The QPointer turns a trigger after the router is destroyed into a no-op. The button is the
    // connection's context, so the connection ends with the button.
    const QPointer<MainRouter> guarded(router);
    QObject::connect(button, &AlertButtonItem::triggered, button, [guarded, userId] {
        if (guarded)
            guarded->push(webPageLocation(guarded->webHost(), {userId}));
    });
    return button;
}

} // namespace

FeedbackAlert FeedbackAlert::make(MainRouter* router, QObject* owner)
{
    // The first button is Primary and the second Normal; both are created as children of owner.
    return {
        .title = AppTexts::commonFeedbackAndReports(),
        .message = AppTexts::messagesFeedbackTavlo(profileAddress(kTavloAccount)) + QStringLiteral("\n\n")
            + AppTexts::messagesFeedbackFanfou(profileAddress(kFanfouAccount)),
        .actions = {QVariant::fromValue<QObject*>(contactButton(AppTexts::messagesContactTavlo(),
                        AlertButtonType::Primary, kTavloAccount, router, owner)),
            QVariant::fromValue<QObject*>(contactButton(
                AppTexts::messagesContactFanfou(), AlertButtonType::Normal, kFanfouAccount, router, owner))},
    };
}

} // namespace tavlo
