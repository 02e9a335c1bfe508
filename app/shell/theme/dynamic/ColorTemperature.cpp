/*
 * Rates how warm a colour feels from its CIELAB hue and chroma, then tabulates that rating for the
 * input's chroma and tone at every whole hue degree. The constructor fills both tables and finds
 * the coldest and warmest entries. complement and analogous only read those tables, through
 * relative, which rescales a rating so the coldest entry is 0 and the warmest 1.
 */
#include "shell/theme/dynamic/ColorTemperature.h"

#include "shell/theme/dynamic/ColorMath.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

namespace tavlo::dynamic {

namespace {

bool isBetween(double angle, double a, double b)
{
    // Closed range from a to b; when a > b the range wraps past 0, so isBetween(10, 300, 30) is
    // true and isBetween(200, 300, 30) is false.
    return a < b ? a <= angle && angle <= b : a <= angle || angle <= b;
}

int hueIndex(double hue)
{
    return static_cast<int>(std::round(sanitizeDegrees(hue)));
}

} // namespace

double ColorTemperature::rawTemperature(const Hct& color)
{
    const Vec3 lab = labFromArgb(color.argb());
    // The hue here comes from a* and b*, not from CAM16. Chroma 0 gives -0.5 whatever the hue, and
    // warmth is highest at Lab hue 50 and lowest at 230, where the cosine is 1 and -1.
    const double hue = sanitizeDegrees(std::atan2(lab[2], lab[1]) * 180.0 / std::numbers::pi);
    const double chroma = std::hypot(lab[1], lab[2]);
    return -0.5
        + 0.02 * std::pow(chroma, 1.07) * std::cos(sanitizeDegrees(hue - 50.0) * std::numbers::pi / 180.0);
}

ColorTemperature::ColorTemperature(const Hct& input)
    : m_input(input)
    , m_inputTemperature(rawTemperature(input))
    , m_coldest(input)
    , m_warmest(input)
{
    // One colour per whole degree; 360 repeats 0 so rounded hues index it.
    m_byHue.reserve(361);
    m_temperatureByHue.reserve(361);
    for (int hue = 0; hue <= 360; ++hue) {
        // Hct::from may give less chroma than asked where a hue cannot reach it at this tone, so
        // rows differ in chroma as well as hue.
        m_byHue.push_back(Hct::from(hue, input.chroma(), input.tone()));
        m_temperatureByHue.push_back(rawTemperature(m_byHue.back()));
    }

    // The extremes start at the input and the comparisons are strict, so a tie keeps the input or
    // the lowest hue that reached the value.
    m_coldestTemperature = m_warmestTemperature = m_inputTemperature;
    for (int hue = 0; hue <= 360; ++hue) {
        if (m_temperatureByHue[hue] < m_coldestTemperature) {
            m_coldestTemperature = m_temperatureByHue[hue];
            m_coldest = m_byHue[hue];
        }
        if (m_temperatureByHue[hue] > m_warmestTemperature) {
            m_warmestTemperature = m_temperatureByHue[hue];
            m_warmest = m_byHue[hue];
        }
    }
}

double ColorTemperature::relative(double temperature) const
{
    const double range = m_warmestTemperature - m_coldestTemperature;
    // A zero range, when every entry rates the same, maps every temperature to the middle, 0.5.
    return range == 0.0 ? 0.5 : (temperature - m_coldestTemperature) / range;
}

Hct ColorTemperature::complement() const
{
    const double coldestHue = m_coldest.hue();
    const double warmestHue = m_warmest.hue();
    // The arc that runs from the coldest to the warmest hue either holds the input or not; the
    // search below runs over the other arc.
    const bool inputOnColdToWarmArc = isBetween(m_input.hue(), coldestHue, warmestHue);
    const double startHue = inputOnColdToWarmArc ? warmestHue : coldestHue;
    const double endHue = inputOnColdToWarmArc ? coldestHue : warmestHue;
    // Mirrors the input's place: an input at 0.3 asks for a colour at 0.7.
    const double wanted = 1.0 - relative(m_inputTemperature);

    Hct answer = m_byHue[hueIndex(m_input.hue())];
    // Larger than any error between two values in 0..1, so the first hue on the arc always
    // replaces this fallback.
    double smallestError = 1000.0;
    for (int step = 0; step <= 360; ++step) {
        // startHue may be fractional; hueIndex rounds each probe to a table row.
        const double hue = sanitizeDegrees(startHue + step);
        if (!isBetween(hue, startHue, endHue))
            continue;
        const int index = hueIndex(hue);
        const double error = std::abs(wanted - relative(m_temperatureByHue[index]));
        if (error < smallestError) {
            smallestError = error;
            answer = m_byHue[index];
        }
    }
    return answer;
}

std::vector<Hct> ColorTemperature::analogous(int count, int divisions) const
{
    const int startHue = hueIndex(m_input.hue());
    auto relativeAt = [this](int hue) { return relative(m_temperatureByHue[hueIndex(hue)]); };

    // Sums the absolute change in relative warmth over one full turn from the input's hue. Each
    // division should cover an equal share of that sum. When the sum is 0, stepSize is 0 and every
    // pick is the first hue after the input.
    double totalTurn = 0.0;
    double last = relativeAt(startHue);
    for (int step = 0; step < 360; ++step) {
        const double current = relativeAt(startHue + step);
        totalTurn += std::abs(current - last);
        last = current;
    }
    const double stepSize = totalTurn / divisions;

    // Walk the circle, taking a colour each time the warmth travelled passes
    // the next multiple of the step (several when one degree jumps far).
    std::vector<Hct> picked {m_byHue[startHue]};
    double travelled = 0.0;
    last = relativeAt(startHue);
    for (int offset = 1; static_cast<int>(picked.size()) < divisions; ++offset) {
        const int hue = hueIndex(startHue + offset);
        const double current = relativeAt(hue);
        travelled += std::abs(current - last);
        int ahead = 1;
        // picked.size() is the number of steps already taken, so the k-th pick needs k steps of
        // warmth travelled.
        bool reached = travelled >= picked.size() * stepSize;
        while (reached && static_cast<int>(picked.size()) < divisions) {
            picked.push_back(m_byHue[hue]);
            reached = travelled >= (picked.size() + ahead) * stepSize;
            ++ahead;
        }
        last = current;
        // After a full turn, any picks still missing take the last hue reached, which ends the
        // loop.
        if (offset + 1 > 360) {
            while (static_cast<int>(picked.size()) < divisions)
                picked.push_back(m_byHue[hue]);
        }
    }

    const int size = static_cast<int>(picked.size());
    // Example: count 5 with 12 picks gives picked[10], picked[11], the input, picked[1],
    // picked[2]. Negative indices wrap to the end, and picked[0] is replaced by the input itself.
    const int before = (count - 1) / 2;
    std::vector<Hct> answer;
    for (int i = before; i >= 1; --i)
        answer.push_back(picked[((-i) % size + size) % size]);
    answer.push_back(m_input);
    for (int i = 1; i <= count - before - 1; ++i)
        answer.push_back(picked[i % size]);
    return answer;
}

} // namespace tavlo::dynamic
