/*
 * Stores an ARGB colour together with its CAM16 hue and chroma and its L* tone. from() solves for
 * a colour and then measures it again, so the values held may differ from those asked for.
 */
#include "shell/theme/dynamic/Hct.h"

#include "shell/theme/dynamic/Cam16.h"

namespace tavlo::dynamic {

Hct::Hct(QRgb argb)
    : m_argb(argb)
{
    const Cam16 cam = Cam16::fromArgb(argb);
    m_hue = cam.hue;
    m_chroma = cam.chroma;
    m_tone = lstarFromArgb(argb);
}

Hct Hct::fromArgb(QRgb argb)
{
    return Hct(argb);
}

Hct Hct::from(double hue, double chroma, double tone)
{
    return Hct(solveHct(hue, chroma, tone));
}

} // namespace tavlo::dynamic
