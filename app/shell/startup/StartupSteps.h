#pragma once

namespace tavlo {

// The steps of start-up. runStartup takes them in their fixed order; each
// step may rely on everything before it.
class StartupSteps {
public:
    virtual ~StartupSteps() = default;

    // Fills the window in the background colour until the root draws.
    virtual void showSplash() = 0;
    virtual void prepareDateFormatting() = 0;
    // The texts' language from the system's preferred languages.
    virtual void chooseLanguage() = 0;
    virtual void openLogger() = 0;
    // The record boxes, the state storage, the preferences and secret store,
    // the network and the image cache.
    virtual void openServices() = 0;
    // Turns liquid glass off when the previous launch died drawing it.
    virtual void guardGlass() = 0;
    virtual void startRoot() = 0;
    // What waits for the root's first frame: the glass guard's second half,
    // the interface sounds and the check of the database files.
    virtual void watchFirstFrame() = 0;
};

// Runs the steps in order. A step that throws stops start-up there: the root
// never starts on half-opened services.
void runStartup(StartupSteps& steps);

} // namespace tavlo
