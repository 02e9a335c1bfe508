/*
 * Calls the eight start-up steps in their fixed order. An exception from any step skips the
 * remaining steps.
 */
#include "shell/startup/StartupSteps.h"

namespace tavlo {

void runStartup(StartupSteps& steps)
{
    steps.showSplash();
    steps.prepareDateFormatting();
    steps.chooseLanguage();
    steps.openLogger();
    steps.openServices();
    steps.guardGlass();
    steps.startRoot();
    steps.watchFirstFrame();
}

} // namespace tavlo
