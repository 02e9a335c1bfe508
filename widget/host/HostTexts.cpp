/*
 * Each function looks up its text by id with qtTrId at call time, so it uses whatever translator
 * is installed then. An id with no translation comes back as the id itself.
 */
#include "HostTexts.h"

#include <QCoreApplication>

namespace tavlo::hostTexts {

QString editWidget()
{
    return qtTrId("widget.host.menu.edit");
}

QString editWidgetTitle()
{
    return qtTrId("widget.host.edit.title");
}

QString signInToChoose()
{
    return qtTrId("widget.host.edit.noAccount");
}

QString size()
{
    return qtTrId("widget.host.menu.size");
}

QString remove()
{
    return qtTrId("widget.host.menu.remove");
}

QString addWidget()
{
    return qtTrId("widget.host.menu.add");
}

QString addWidgetTitle()
{
    return qtTrId("widget.host.gallery.title");
}

QString ok()
{
    return qtTrId("common-ok");
}

QString cancel()
{
    return qtTrId("common-cancel");
}

} // namespace tavlo::hostTexts
