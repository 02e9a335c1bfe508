#pragma once

#include <QHash>
#include <QString>

#include <optional>

namespace tavlo {

// Which way the compose card leaves: down (the theme's transition) unless
// the compose page asked for up (after posting) before popping.
enum class PopDirection { Up, Down };

// The direction of each leaving card, taken once when its pop starts and
// kept for it, so a pop that is cancelled and started again keeps its way.
class PopConfig {
public:
    // The compose page's request for its next pop.
    std::optional<PopDirection> pendingDirection;

    // The direction of the page's pop: the one taken earlier, else the
    // pending request (used up), else down.
    PopDirection directionFor(const QString& pageKey)
    {
        const auto captured = m_captured.constFind(pageKey);
        if (captured != m_captured.cend())
            return *captured;
        const PopDirection direction = pendingDirection.value_or(PopDirection::Down);
        pendingDirection.reset();
        m_captured.insert(pageKey, direction);
        return direction;
    }
    void forget(const QString& pageKey) { m_captured.remove(pageKey); }

private:
    QHash<QString, PopDirection> m_captured;
};

} // namespace tavlo
