#pragma once

#include <optional>

namespace tavlo::dynamic {

// WCAG contrast between colours given by their tones (L*).
double contrastOfTones(double a, double b);

// The lighter (darker) tone with at least the ratio against the tone;
// nothing when no tone reaches it.
std::optional<double> lighterTone(double tone, double ratio);
std::optional<double> darkerTone(double tone, double ratio);

// Light text is preferred on backgrounds darker than tone 60.
bool prefersLightForeground(double tone);

// The lighter or darker tone against a background, whichever reaches the
// ratio (or comes closer), leaning towards the preferred side.
double foregroundTone(double backgroundTone, double ratio);

} // namespace tavlo::dynamic
