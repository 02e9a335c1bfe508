/*
 * Computes the compose card's top from the screen, keyboard and safe-area sizes, and how long a
 * move between two tops takes, scaled by the room available.
 */
#include "screens/compose/CardPlacement.h"

#include <algorithm>
#include <cmath>

namespace tavlo {
namespace {

double availableHeight(double screenHeight, double keyboardInset, double bottomSafeArea)
{
    return screenHeight - keyboardInset - bottomSafeArea;
}

} // namespace

CardPlacement::CardPlacement(QObject* parent)
    : QObject(parent)
{
}

double CardPlacement::top(
    double screenHeight, double keyboardInset, double bottomSafeArea, double topSafeArea, double cardHeight)
{
    const double available = availableHeight(screenHeight, keyboardInset, bottomSafeArea);
    const double highest = topSafeArea + 8;
    const double lowest = std::max(highest, 0.33 * screenHeight);
    // For an 800 pixel screen, a 300 pixel keyboard, no safe areas and a 200 pixel card: available
    // is 500, 500 - 200 = 300, and clamping to 8..264 gives 264.
    return std::clamp(available - cardHeight, highest, lowest);
}

int CardPlacement::moveMilliseconds(
    double previousTop, double top, double screenHeight, double keyboardInset, double bottomSafeArea)
{
    const double available = availableHeight(screenHeight, keyboardInset, bottomSafeArea);
    // With no more than 300 pixels of room, a move is instant.
    if (available <= kUnmeasuredHeight)
        return 0;
    // A move across all the room beyond 300 pixels takes 200 ms. With 500 pixels of room, a 100
    // pixel move takes 100 * 200 / 200 = 100 ms.
    const double ms = std::abs(previousTop - top) * kLongestMoveMs / (available - kUnmeasuredHeight);
    return int(std::clamp(std::floor(ms), 0.0, double(kLongestMoveMs)));
}

} // namespace tavlo
