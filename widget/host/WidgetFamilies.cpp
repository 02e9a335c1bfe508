/*
 * Lists the widget families in a fixed order and maps each one to its translated title through
 * qtTrId ids.
 */
#include "WidgetFamilies.h"

#include <QCoreApplication>

namespace tavlo::widgetFamilies {

const QList<WidgetFamily>& all()
{
    // A function-local static is built once, on the first call, and returned by reference, so
    // every caller shares the same list.
    static const QList<WidgetFamily> families {WidgetFamily::Small, WidgetFamily::Medium, WidgetFamily::Large,
        WidgetFamily::ExtraLarge, WidgetFamily::ExtraLargePortrait};
    return families;
}

QString title(WidgetFamily family)
{
    switch (family) {
    case WidgetFamily::Small:
        return qtTrId("widget.host.family.small");
    case WidgetFamily::Medium:
        return qtTrId("widget.host.family.medium");
    case WidgetFamily::Large:
        return qtTrId("widget.host.family.large");
    case WidgetFamily::ExtraLarge:
        return qtTrId("widget.host.family.extraLarge");
    case WidgetFamily::ExtraLargePortrait:
        return qtTrId("widget.host.family.extraLargePortrait");
    }
    // Reached only for a value outside the named cases, which gives an empty title.
    return QString();
}

} // namespace tavlo::widgetFamilies
