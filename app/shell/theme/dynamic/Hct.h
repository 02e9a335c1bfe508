#pragma once

#include <QRgb>

namespace tavlo::dynamic {

// A colour as hue and chroma of CAM16 with CIELAB lightness as its tone.
// Not every combination exists in sRGB: making one keeps the hue and tone and
// gives up as little chroma as needed.
class Hct {
public:
    static Hct fromArgb(QRgb argb);
    static Hct from(double hue, double chroma, double tone);

    double hue() const { return m_hue; }
    double chroma() const { return m_chroma; }
    double tone() const { return m_tone; }
    QRgb argb() const { return m_argb; }

private:
    explicit Hct(QRgb argb);

    double m_hue;
    double m_chroma;
    double m_tone;
    QRgb m_argb;
};

// The sRGB colour for a hue, chroma and tone, as above.
QRgb solveHct(double hue, double chroma, double tone);

} // namespace tavlo::dynamic
