#pragma once

#include <QString>

namespace tavlo::hostTexts {

// The desktop host's own texts, from the application's translations.
QString editWidget();
QString editWidgetTitle();
// The edit dialog's line while the catalog lists no account.
QString signInToChoose();
QString size();
QString remove();
QString addWidget();
QString addWidgetTitle();
// Tavlo's own "OK" and "Cancel": the program carries no Qt translations.
QString ok();
QString cancel();

} // namespace tavlo::hostTexts
