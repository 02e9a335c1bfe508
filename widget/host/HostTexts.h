#pragma once

#include <QString>

namespace tavlo::hostTexts {

// The desktop host's own texts, from the application's translations.
QString editWidget();
QString editWidgetTitle();
QString size();
QString remove();
QString addWidget();
QString addWidgetTitle();

} // namespace tavlo::hostTexts
