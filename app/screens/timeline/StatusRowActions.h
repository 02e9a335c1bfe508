#pragma once

#include "logic/timeline/StatusListItem.h"
#include "shell/ui/list/SwipeRelease.h"

#include <QColor>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace tavlo {

// The three actions of a status row, swiped in from its trailing edge or
// shown on hover in the multi-panel layout: delete for the user's own status
// or reply to anyone else's, repost, and the favourite star. A swipe past
// three quarters of the row toggles the favourite and the row springs back;
// no swipe ever removes a row.
class StatusRowActions : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tavlo::StatusListItem item READ item WRITE setItem NOTIFY changed)
    // The signed-in user's id; their own statuses offer delete.
    Q_PROPERTY(QString selfUserId READ selfUserId WRITE setSelfUserId NOTIFY changed)
    Q_PROPERTY(bool isSelf READ isSelf NOTIFY changed)
    // In the order they lie from the row's edge: the kinds below.
    Q_PROPERTY(QVariantList kinds READ kinds NOTIFY changed)

public:
    enum class Kind { Reply, Delete, Repost, Favorite };
    Q_ENUM(Kind)

    static constexpr double kFullSwipe = 0.75;
    // The pane's share of the row's width; a swipe past half of it opens it.
    static constexpr double kPaneExtent = 0.5;

    using QObject::QObject;

    static QList<Kind> kindsFor(bool isSelf);
    Q_INVOKABLE static double paneExtent() { return kPaneExtent; }
    // For a swipe released at this share of the row's width: a commit
    // toggles the favourite and shuts the pane.
    Q_INVOKABLE static tavlo::SwipeRelease::Outcome releaseAt(double swipeFraction);
    // The compose route of a reply or a repost, with the status as its extra;
    // empty for the other kinds.
    Q_INVOKABLE static QString composeRoute(tavlo::StatusRowActions::Kind kind);
    Q_INVOKABLE static QString iconOf(tavlo::StatusRowActions::Kind kind, bool favorited);
    Q_INVOKABLE static QString accessibleNameOf(tavlo::StatusRowActions::Kind kind, bool favorited);
    // The swipe action's background: the theme's error colour for delete,
    // green for reply, blue for repost, orange for the favourite.
    Q_INVOKABLE static QColor backgroundOf(tavlo::StatusRowActions::Kind kind, const QColor& error);

    const StatusListItem& item() const { return m_item; }
    void setItem(const StatusListItem& item);
    const QString& selfUserId() const { return m_selfUserId; }
    void setSelfUserId(const QString& userId);
    bool isSelf() const;
    QVariantList kinds() const;

signals:
    void changed();

private:
    StatusListItem m_item;
    QString m_selfUserId;
};

} // namespace tavlo
