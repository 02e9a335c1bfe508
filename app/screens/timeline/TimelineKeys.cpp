/*
 * Maps a key press to a timeline action, then works out the selected row or scroll offset that
 * action leads to. All four functions are static and keep no state: a screen calls actionFor first
 * and passes the action to rowAfter or offsetAfter, and uses offsetShowing to bring a selected row
 * into view.
 */
#include "screens/timeline/TimelineKeys.h"

#include <algorithm>

namespace tavlo {

namespace {

// The share of the view a page key keeps in sight.
constexpr double keptShare = 0.1;

} // namespace

TimelineKeys::Action TimelineKeys::actionFor(int key, int modifiers)
{
    // Any Ctrl, Alt or Meta combination yields None, so Ctrl+R, for example, never refreshes the
    // timeline.
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return Action::None;
    switch (key) {
    case Qt::Key_J:
    case Qt::Key_Down:
        return Action::Next;
    case Qt::Key_K:
    case Qt::Key_Up:
        return Action::Previous;
    case Qt::Key_PageDown:
        return Action::PageDown;
    case Qt::Key_PageUp:
        return Action::PageUp;
    case Qt::Key_R:
    case Qt::Key_F5:
        return Action::Refresh;
    case Qt::Key_Home:
        return Action::Top;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return Action::Open;
    case Qt::Key_Menu:
        return Action::Menu;
    default:
        return Action::None;
    }
}

int TimelineKeys::rowAfter(Action action, int current, int count)
{
    // An empty list has no row to select, whatever the action.
    if (count <= 0)
        return -1;
    switch (action) {
    case Action::Next:
        // Clamped to the last row: in 3 rows, Next from 2 stays 2, and from -1 (nothing selected)
        // it gives 0.
        return std::min(count - 1, current + 1);
    case Action::Previous:
        return std::max(0, current - 1);
    case Action::Top:
        return 0;
    case Action::PageDown:
    case Action::PageUp:
    case Action::Refresh:
    case Action::Open:
    case Action::Menu:
    case Action::None:
        break;
    }
    return current;
}

double TimelineKeys::offsetAfter(Action action, double offset, double viewHeight, double top, double bottom)
{
    // With viewHeight 800 the step is 720, so the lowest 80 points before a Page Down stay in view
    // at the top.
    const double step = viewHeight * (1 - keptShare);
    double next = offset;
    if (action == Action::PageDown)
        next = offset + step;
    else if (action == Action::PageUp)
        next = offset - step;
    else
        return offset;
    // max(top, bottom) keeps the range valid when the content is shorter than the view and bottom
    // lies above top; the result is then top.
    return std::clamp(next, top, std::max(top, bottom));
}

double TimelineKeys::offsetShowing(
    double offset, double viewHeight, double coveredBelow, double rowTop, double rowBottom)
{
    const double shown = std::max(0.0, viewHeight - coveredBelow);
    // Moves only as far as needed: offset 0, shown 500 and a row from 600 to 700 give offset 200.
    if (rowBottom > offset + shown)
        offset = rowBottom - shown;
    // The min with rowTop wins for a row taller than the uncovered part, or one lying above the
    // view, so its top shows.
    return std::min(offset, rowTop);
}

} // namespace tavlo
