#include "screens/timeline/TimelineKeys.h"

#include <algorithm>

namespace tavlo {

TimelineKeys::Action TimelineKeys::actionFor(int key, int modifiers)
{
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return Action::None;
    switch (key) {
    case Qt::Key_J:
    case Qt::Key_Down:
        return Action::Next;
    case Qt::Key_K:
    case Qt::Key_Up:
        return Action::Previous;
    case Qt::Key_R:
        return Action::Refresh;
    case Qt::Key_Home:
        return Action::Top;
    default:
        return Action::None;
    }
}

int TimelineKeys::rowAfter(Action action, int current, int count)
{
    if (count <= 0)
        return -1;
    switch (action) {
    case Action::Next:
        return std::min(count - 1, current + 1);
    case Action::Previous:
        return std::max(0, current - 1);
    case Action::Top:
        return 0;
    case Action::Refresh:
    case Action::None:
        break;
    }
    return current;
}

} // namespace tavlo
