#pragma once

#include "shell/theme/dynamic/Hct.h"

#include <vector>

namespace tavlo::dynamic {

// Warmth of colours of one chroma and tone around the hue circle (after Ou,
// Woodcock and Wright's colour-emotion model), used to find colours that
// feel opposite to or neighbouring a given one.
class ColorTemperature {
public:
    explicit ColorTemperature(const Hct& input);

    // The colour whose warmth mirrors the input's between the coldest and
    // warmest colour, taken from the arc that does not hold the input.
    Hct complement() const;

    // count colours (the input in the middle) stepping around the circle in
    // equal steps of warmth, the circle's warmth cut into divisions steps.
    std::vector<Hct> analogous(int count, int divisions) const;

    // Raw warmth: above 0 warm, below 0 cool.
    static double rawTemperature(const Hct& color);

private:
    double relative(double temperature) const;

    Hct m_input;
    double m_inputTemperature;
    std::vector<Hct> m_byHue;
    std::vector<double> m_temperatureByHue;
    Hct m_coldest;
    double m_coldestTemperature;
    Hct m_warmest;
    double m_warmestTemperature;
};

} // namespace tavlo::dynamic
