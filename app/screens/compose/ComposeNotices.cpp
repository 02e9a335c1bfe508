/*
 * Builds an alert's buttons as AlertButtonItem objects owned by this notices object, then hands
 * them with the title and message to the page through alertShown.
 */
#include "screens/compose/ComposeNotices.h"

#include "shell/ui/dialogs/AlertButtonItem.h"

namespace tavlo {

ComposeNotices::ComposeNotices(QObject* parent)
    : QObject(parent)
{
}

void ComposeNotices::alert(const QString& title, const QString& message, const QList<Button>& buttons)
{
    QVariantList actions;
    for (const Button& button : buttons) {
        auto* item = new AlertButtonItem(button.title, button.type, this);
        // A button without an action gets no connection here, so triggering it runs nothing of its
        // own.
        if (button.action)
            connect(item, &AlertButtonItem::triggered, this, button.action);
        actions.append(QVariant::fromValue<QObject*>(item));
    }
    emit alertShown(title, message, actions);
}

} // namespace tavlo
