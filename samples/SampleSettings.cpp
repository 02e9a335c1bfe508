/*
 * Wraps a settings page controller over the running application's preferences and passes on its
 * revealedChanged signal. setRevealed can only turn revealing on.
 */
#include "SampleSettings.h"

#include "shell/startup/AppServices.h"

namespace tavlo::samples {

SampleSettings::SampleSettings(QObject* parent)
    : QObject(parent)
    , m_controller(new SettingsPageController(AppServices::running()->preferences(), nullptr, nullptr, this))
{
    connect(m_controller, &SettingsPageController::revealedChanged, this, &SampleSettings::revealedChanged);
}

SampleSettings::~SampleSettings() = default;

void SampleSettings::setRevealed(bool revealed)
{
    // False, or rows already shown, does nothing, so revealing cannot be undone from here.
    if (!revealed || this->revealed())
        return;
    // Eleven quick taps on each row, as the user reveals them.
    for (int tap = 0; tap < 11; ++tap) {
        m_controller->tapTextSizeRow();
        m_controller->tapVisualStyleRow();
    }
}

} // namespace tavlo::samples
