#include "WidgetFamilies.h"

#include <QCoreApplication>

namespace tavlo::widgetFamilies {

const QList<WidgetFamily>& all()
{
    static const QList<WidgetFamily> families {WidgetFamily::Small, WidgetFamily::Medium, WidgetFamily::Large,
        WidgetFamily::ExtraLarge, WidgetFamily::ExtraLargePortrait};
    return families;
}

QSize size(WidgetFamily family)
{
    switch (family) {
    case WidgetFamily::Small:
        return {170, 170};
    case WidgetFamily::Medium:
        return {364, 170};
    case WidgetFamily::Large:
        return {364, 382};
    case WidgetFamily::ExtraLarge:
        return {752, 382};
    case WidgetFamily::ExtraLargePortrait:
        return {364, 752};
    }
    return {364, 170};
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
    return QString();
}

} // namespace tavlo::widgetFamilies
