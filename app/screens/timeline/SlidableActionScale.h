#pragma once

#include "screens/timeline/StatusRowActions.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <chrono>

namespace tavlo {

// The scale of one swipe action's icon as the row's action pane opens: it
// grows with the pane until the pane is four-fifths open, then bounces once,
// the action farthest from the row's edge first. Closing the pane below that
// point lets it bounce again on the next opening. The page's animation drives
// bounceElapsed from 0 to bounceDuration once bounceStarted fires, after
// bounceDelay.
class SlidableActionScale : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The pane's opened share: the row's slide divided by the pane's extent.
    Q_PROPERTY(double slideFraction READ slideFraction WRITE setSlideFraction NOTIFY scaleChanged)
    // 0, 1 or 2 from the row's edge.
    Q_PROPERTY(int position MEMBER m_position NOTIFY positionChanged)
    Q_PROPERTY(int bounceDelay READ bounceDelayMs NOTIFY positionChanged)
    Q_PROPERTY(int bounceDuration READ bounceDurationMs CONSTANT)
    Q_PROPERTY(double bounceElapsed READ bounceElapsed WRITE setBounceElapsed NOTIFY scaleChanged)
    Q_PROPERTY(double scale READ scale NOTIFY scaleChanged)

public:
    static constexpr double kBounceFrom = 0.8;
    static constexpr std::chrono::milliseconds kBounceDuration {800};

    using QObject::QObject;

    // The opened share of the pane for a row slid by slideFraction of its width.
    static double revealOf(double slideFraction);
    // The bounce's offset to the scale, elapsed after it started; -0.1 before.
    static double bounceOffsetAt(double elapsedMs);
    static std::chrono::milliseconds bounceDelayOf(int position);
    static double scaleOf(double reveal, double bounceElapsedMs);

    double slideFraction() const { return m_slideFraction; }
    void setSlideFraction(double fraction);
    double bounceElapsed() const { return m_bounceElapsed; }
    void setBounceElapsed(double elapsedMs);
    int bounceDelayMs() const { return int(bounceDelayOf(m_position).count()); }
    static int bounceDurationMs() { return int(kBounceDuration.count()); }
    double scale() const;

signals:
    void scaleChanged();
    void positionChanged();
    void bounceStarted();
    // The pane closed below the bounce point; a running bounce stops.
    void bounceReset();

private:
    double m_slideFraction = 0;
    double m_bounceElapsed = -1;
    int m_position = 0;
    bool m_bounced = false;
};

} // namespace tavlo
