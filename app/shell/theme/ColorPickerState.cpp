/*
 * Maps a position on the hue track to a colour and back. The track has thirteen stops spaced
 * evenly over twelve segments, and a colour between two stops is blended channel by channel.
 * positionOf runs the other way for colours that lie on the track. Setting the width or the
 * initial colour moves the knob and emits selectionChanged only; only touch also emits
 * colorPicked.
 */
#include "shell/theme/ColorPickerState.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace tavlo {

namespace {

constexpr int kSegments = 12;

int channelBetween(int a, int b, double f)
{
    // Equal channels are returned as they are; otherwise the value is rounded to the nearest
    // integer, so 255 to 0 at f 0.5 gives 128.
    return a == b ? a : static_cast<int>(std::lround(a + (b - a) * f));
}

// The slot on the track (0..12) where the colour lies, if it lies on the
// track: each rule covers the stretch between a stop and the one two stops
// on, along which one channel runs up or down.
std::optional<double> slotOf(const QColor& colour)
{
    const int R = colour.red();
    const int G = colour.green();
    const int B = colour.blue();
    const QList<QColor>& stops = ColorPickerState::stops();
    for (int i = 0; i < stops.size(); ++i) {
        const int r = stops[i].red();
        const int g = stops[i].green();
        const int b = stops[i].blue();
        // Stops are tried in order and the first rule that fits wins. For example, (255, 128, 0)
        // fits stop 0 here and gives slot 2·128/255 ≈ 1.004.
        if (R == r && B == b && r == 255)
            return i + 2.0 * G / 255;
        // For example, (0, 128, 255) first fits stop 6 here, giving 6 + 2 − 1.004 ≈ 6.996.
        if (R == r && B == b && r == 0)
            return i + 2 - 2.0 * G / 255;
        if (R == r && G == g && g == 255)
            return i + 2.0 * B / 255;
        if (R == r && G == g && g == 0 && b == 255)
            return i + 2 - 2.0 * B / 255;
        if (G == g && B == b && b == 255)
            return i + 2.0 * R / 255;
        if (G == g && B == b && b == 0)
            return i + 2 - 2.0 * R / 255;
    }
    // The colour fits no rule; positionOf turns this into the left end.
    return std::nullopt;
}

} // namespace

ColorPickerState::ColorPickerState(QObject* parent)
    : QObject(parent)
{
}

const QList<QColor>& ColorPickerState::stops()
{
    // The first and the last stop are the same, so the twelve segments run from red back to red.
    static const QList<QColor> hues {QColor(0xFF0000), QColor(0xFF8000), QColor(0xFFFF00), QColor(0x80FF00),
        QColor(0x00FF00), QColor(0x00FF80), QColor(0x00FFFF), QColor(0x0080FF), QColor(0x0000FF),
        QColor(0x8000FF), QColor(0xFF00FF), QColor(0xFF0080), QColor(0xFF0000)};
    return hues;
}

QVariantList ColorPickerState::stopsValue() const
{
    QVariantList values;
    for (const QColor& stop : stops())
        values.append(stop);
    return values;
}

QColor ColorPickerState::colorAt(double position, double width)
{
    // A track with no width yet maps every position to the first stop and never divides by zero.
    if (width <= 0)
        return stops().first();
    // For example, position 30 on a 240-pixel track gives slot 1.5: i 1, f 0.5, halfway from stop
    // 1 to stop 2.
    const double slot = std::clamp(position / width * kSegments, 0.0, double(kSegments));
    const int i = static_cast<int>(slot);
    const double f = slot - i;
    // Only the right end gives i 12, and it always lands here, so stops()[i + 1] below never goes
    // past the last stop.
    if (f == 0)
        return stops()[i];
    const QColor& a = stops()[i];
    const QColor& b = stops()[i + 1];
    return QColor(channelBetween(a.red(), b.red(), f), channelBetween(a.green(), b.green(), f),
        channelBetween(a.blue(), b.blue(), f));
}

double ColorPickerState::positionOf(const QColor& colour, double width)
{
    // The colour is converted to RGB so its channels can be compared with the stops.
    return slotOf(colour.toRgb()).value_or(0) / kSegments * width;
}

void ColorPickerState::setTrackWidth(double width)
{
    if (width == m_trackWidth)
        return;
    m_trackWidth = width;
    emit trackWidthChanged();
    // With no valid initial colour, a new width leaves the knob where it was.
    if (m_initialColor.isValid())
        placeKnob(positionOf(m_initialColor, m_trackWidth));
}

void ColorPickerState::setInitialColor(const QColor& colour)
{
    if (colour == m_initialColor)
        return;
    m_initialColor = colour;
    emit initialColorChanged();
    // Placed even when the width is still 0; the knob then sits at 0 on the first stop until the
    // width arrives.
    placeKnob(positionOf(m_initialColor, m_trackWidth));
}

void ColorPickerState::touch(double x)
{
    placeKnob(std::clamp(x, 0.0, m_trackWidth));
    // The only place that reports a pick; both arguments are the current colour.
    emit colorPicked(m_currentColor, shadedColor());
}

void ColorPickerState::placeKnob(double position)
{
    m_knobPosition = position;
    m_currentColor = colorAt(position, m_trackWidth);
    emit selectionChanged();
}

} // namespace tavlo
