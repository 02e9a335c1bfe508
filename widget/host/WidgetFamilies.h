#pragma once

#include "BrowseProvider.h"

#include <QList>
#include <QSize>
#include <QString>

namespace tavlo::widgetFamilies {

// The five sizes, smallest first, as the menu and the gallery offer them.
const QList<WidgetFamily>& all();
// The translated name shown in the menu and the gallery.
QString title(WidgetFamily family);

} // namespace tavlo::widgetFamilies
