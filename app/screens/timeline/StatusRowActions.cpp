/*
 * Static tables map each action kind to its compose route, icon, accessible name and colour. The
 * object turns its item and the signed-in user's id into the row's kinds. setItem emits changed on
 * every call because items are not compared.
 */
#include "screens/timeline/StatusRowActions.h"

namespace tavlo {

QList<StatusRowActions::Kind> StatusRowActions::kindsFor(bool isSelf)
{
    // The slot next to the row's edge is delete for one's own status and reply otherwise.
    return {isSelf ? Kind::Delete : Kind::Reply, Kind::Repost, Kind::Favorite};
}

SwipeRelease::Outcome StatusRowActions::releaseAt(double swipeFraction)
{
    // The outcome comes from SwipeRelease, given this class's pane extent and full-swipe
    // threshold.
    return SwipeRelease::at(swipeFraction, kPaneExtent, kFullSwipe);
}

QString StatusRowActions::composeRoute(Kind kind)
{
    switch (kind) {
    case Kind::Reply:
        return QStringLiteral("/compose/reply");
    case Kind::Repost:
        return QStringLiteral("/compose/repost");
    case Kind::Delete:
    case Kind::Favorite:
        break;
    }
    // Delete and favourite get an empty route.
    return {};
}

QString StatusRowActions::iconOf(Kind kind, bool favorited)
{
    switch (kind) {
    case Kind::Reply:
        return QStringLiteral("reply");
    case Kind::Delete:
        return QStringLiteral("delete");
    case Kind::Repost:
        return QStringLiteral("repost");
    case Kind::Favorite:
        return favorited ? QStringLiteral("star-fill") : QStringLiteral("star");
    }
    return {};
}

QString StatusRowActions::accessibleNameOf(Kind kind, bool favorited)
{
    switch (kind) {
    case Kind::Reply:
        // Names are looked up by text id through qtTrId.
        return qtTrId("common-reply");
    case Kind::Delete:
        return qtTrId("common-delete");
    case Kind::Repost:
        return qtTrId("common-repost");
    case Kind::Favorite:
        return favorited ? qtTrId("common-unfavorite") : qtTrId("common-favorite");
    }
    return {};
}

QColor StatusRowActions::backgroundOf(Kind kind, const QColor& error)
{
    switch (kind) {
    case Kind::Delete:
        return error;
    case Kind::Reply:
        // Reply, repost and favourite use fixed colours. Only delete follows the colour passed in.
        return QColor(0x34, 0xc7, 0x59);
    case Kind::Repost:
        return QColor(0x0a, 0x84, 0xff);
    case Kind::Favorite:
        return QColor(0xff, 0x95, 0x00);
    }
    return error;
}

void StatusRowActions::setItem(const StatusListItem& item)
{
    m_item = item;
    emit changed();
}

void StatusRowActions::setSelfUserId(const QString& userId)
{
    if (userId == m_selfUserId)
        return;
    m_selfUserId = userId;
    emit changed();
}

bool StatusRowActions::isSelf() const
{
    // An empty self id never matches, so no status offers delete before the user's id is set.
    return !m_selfUserId.isEmpty() && m_item.status().user.id == m_selfUserId;
}

QVariantList StatusRowActions::kinds() const
{
    QVariantList kinds;
    // The kinds are wrapped in QVariants so QML can read the enum values.
    for (Kind kind : kindsFor(isSelf()))
        kinds.append(QVariant::fromValue(kind));
    return kinds;
}

} // namespace tavlo
