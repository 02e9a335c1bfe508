#pragma once

#include <QList>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <array>
#include <chrono>
#include <memory>

namespace tavlo {

class Clock;
class ClockTimer;

// The poses of the welcome page's greeting at one moment: three speech
// bubbles, shown at first, that now and then fade away and pop up again one
// after the other, while the dots of the last one type.
struct WelcomeAnimationPose {
    std::array<double, 3> bubbleOpacity {1, 1, 1};
    std::array<double, 3> bubbleScale {1, 1, 1};
    // How far each typing dot has risen, in pixels.
    std::array<double, 3> dotRise {0, 0, 0};

    bool operator==(const WelcomeAnimationPose&) const = default;
};

// Steps the greeting at a slow ambient rate instead of every frame of the
// display: under a software renderer every frame redraws the whole window, and
// at the display's rate the greeting alone kept half a core busy. Between its
// movements the poses do not change and no frame is drawn. Each time it may
// run (the page shows in a window the user looks at) it greets for kRounds
// rounds and then rests in its first pose, so an idle page draws nothing.
class WelcomeAnimationClock : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool running READ running WRITE setRunning NOTIFY runningChanged)
    Q_PROPERTY(QList<qreal> bubbleOpacities READ bubbleOpacities NOTIFY poseChanged)
    Q_PROPERTY(QList<qreal> bubbleScales READ bubbleScales NOTIFY poseChanged)
    Q_PROPERTY(QList<qreal> dotRises READ dotRises NOTIFY poseChanged)

public:
    static constexpr std::chrono::milliseconds kCycle {3680};
    static constexpr std::chrono::milliseconds kTypingCycle {1000};
    static constexpr std::chrono::milliseconds kFrameInterval {1000 / 15};
    static constexpr int kRounds = 2;

    explicit WelcomeAnimationClock(QObject* parent = nullptr);
    explicit WelcomeAnimationClock(Clock& clock, QObject* parent = nullptr);
    ~WelcomeAnimationClock() override;

    // The poses at time t into the greeting (it repeats every kCycle).
    static WelcomeAnimationPose poseAt(std::chrono::milliseconds t);

    bool running() const { return m_running; }
    // Stopped, the greeting keeps its pose and goes on from there; started
    // again, it greets for kRounds more rounds.
    void setRunning(bool running);
    // Whether it is greeting now (running, and not yet resting).
    bool isPlaying() const { return m_timer != nullptr; }

    // Shows the poses at time t; nothing changes when they are the same.
    void showAt(std::chrono::milliseconds t);

    QList<qreal> bubbleOpacities() const;
    QList<qreal> bubbleScales() const;
    QList<qreal> dotRises() const;

signals:
    void runningChanged();
    void poseChanged();

private:
    void tick();

    Clock& m_clock;
    std::unique_ptr<ClockTimer> m_timer;
    bool m_running = false;
    // The clock's time when it last started running, the greeting's time then,
    // and the greeting's time at which it rests.
    std::chrono::milliseconds m_clockAtStart {0};
    std::chrono::milliseconds m_startedAt {0};
    std::chrono::milliseconds m_restAt {0};
    std::chrono::milliseconds m_time {0};
    WelcomeAnimationPose m_pose;
};

} // namespace tavlo
