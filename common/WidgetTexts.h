#pragma once

#include <QString>

namespace tavlo::widgetTexts {

// The widget's texts, shared by Tavlo and the widget program. They come from
// the application's translations, which the program must have installed.

// "widget.title": the widget's name and its public-timeline option; "Browse
// around" when no translation is installed, as it goes into stored values.
QString browseAround();
// "config.account" and "config.source": the two choices of a widget.
QString accountChoice();
QString sourceChoice();
// "config.kind.search" and "config.kind.user": the sections of the source list.
QString savedSearches();
QString favouriteUsers();
// "control.compose.title" and "control.compose.description": the new-post control.
QString composeTitle();
QString composeDescription();

} // namespace tavlo::widgetTexts
