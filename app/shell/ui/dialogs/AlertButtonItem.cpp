/*
 * Holds a button's title and fill kind as properties; trigger() only re-emits triggered() for
 * whatever connected to this button.
 */
#include "shell/ui/dialogs/AlertButtonItem.h"

namespace tavlo {

AlertButtonItem::AlertButtonItem(QObject* parent)
    : QObject(parent)
{
}

AlertButtonItem::AlertButtonItem(QString title, AlertButtonType::Type type, QObject* parent)
    : QObject(parent)
    , m_title(std::move(title))
    , m_type(type)
{
}

void AlertButtonItem::trigger()
{
    emit triggered();
}

} // namespace tavlo
