/*
 * Looks up the widget's texts by translation id through qtTrId, with one function per text.
 */
#include "common/WidgetTexts.h"

#include <QCoreApplication>

namespace tavlo::widgetTexts {

QString browseAround()
{
    constexpr auto kId = "widget.title";
    const QString text = qtTrId(kId);
    // qtTrId answers the id itself when no translation has it.
    return text == QLatin1String(kId) ? QStringLiteral("Browse around") : text;
}

QString accountChoice()
{
    // Unlike browseAround, this and the functions below have no fallback, so they give the id
    // itself when nothing translates it.
    return qtTrId("config.account");
}

QString sourceChoice()
{
    return qtTrId("config.source");
}

QString savedSearches()
{
    return qtTrId("config.kind.search");
}

QString favouriteUsers()
{
    return qtTrId("config.kind.user");
}

QString composeTitle()
{
    return qtTrId("control.compose.title");
}

QString composeDescription()
{
    return qtTrId("control.compose.description");
}

} // namespace tavlo::widgetTexts
