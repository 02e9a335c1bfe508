/*
 * Checks the welcome animation: poseAt maps a time to each of three bubbles' opacity and scale and
 * to the rise of three dots. The clock object applies poses, either through showAt or from a
 * FakeClock while running, and emits poseChanged only when the pose actually moves. It plays
 * kRounds cycles, then rests fully shown. Stopping keeps the current pose, and starting again
 * resumes from it.
 */
#include "screens/accounts/WelcomeAnimationClock.h"
#include "tests/core/util/FakeClock.h"

#include <QSignalSpy>
#include <QTest>

#include <cmath>

using namespace tavlo;
using std::chrono::milliseconds;

class TestWelcomeAnimationClock : public QObject {
    Q_OBJECT

private slots:
    void poses_data()
    {
        QTest::addColumn<int>("at");
        QTest::addColumn<QList<qreal>>("opacity");
        QTest::addColumn<QList<qreal>>("scale");

        QTest::newRow("shown at first") << 0 << QList<qreal> {1, 1, 1} << QList<qreal> {1, 1, 1};
        // At 2140 ms only the third bubble is fading, at half opacity and scale 1 − 0.2 × 0.125 =
        // 0.975, while the other two are still whole.
        QTest::newRow("the last bubble fading first")
            << 2140 << QList<qreal> {1, 1, 0.5} << QList<qreal> {1, 1, 1 - 0.2 * 0.125};
        QTest::newRow("all three gone") << 3000 << QList<qreal> {0, 0, 0} << QList<qreal> {0.8, 0.8, 0.8};
        // −1 marks a springing scale that is checked only as above 0.8 and equal across all three
        // bubbles, not pinned to one value.
        QTest::newRow("popping up together, the same wherever they left")
            << 3360 << QList<qreal> {0.5, 0.5, 0.5} << QList<qreal> {-1, -1, -1};
        QTest::newRow("back") << 3679 << QList<qreal> {1, 1, 1} << QList<qreal> {-1, -1, -1};
        // 4680 ms poses exactly as 0 ms.
        QTest::newRow("the next round as the first")
            << 3680 + 1000 << QList<qreal> {1, 1, 1} << QList<qreal> {1, 1, 1};
    }

    void poses()
    {
        QFETCH(int, at);
        QFETCH(QList<qreal>, opacity);
        QFETCH(QList<qreal>, scale);

        const WelcomeAnimationPose pose = WelcomeAnimationClock::poseAt(milliseconds(at));
        for (int i = 0; i < 3; ++i) {
            // QCOMPARE on qreal compares fuzzily, so 0.975 computed in two ways still matches.
            QCOMPARE(pose.bubbleOpacity.at(i), opacity.at(i));
            // -1: springing up, all three alike.
            if (scale.at(i) < 0) {
                QVERIFY(pose.bubbleScale.at(i) > 0.8);
                QCOMPARE(pose.bubbleScale.at(i), pose.bubbleScale.at(0));
            } else {
                QCOMPARE(pose.bubbleScale.at(i), scale.at(i));
            }
        }
    }

    void popsPastItsSize()
    {
        double largest = 0;
        // Samples the pop-up span from 3260 to 3670 ms in 10 ms steps; a peak scale above 1.05
        // shows the spring overshoots full size.
        for (int at = 3260; at < 3680; at += 10)
            largest = std::max(largest, WelcomeAnimationClock::poseAt(milliseconds(at)).bubbleScale.at(0));
        QVERIFY(largest > 1.05);
    }

    void dotsType_data()
    {
        QTest::addColumn<int>("at");
        QTest::addColumn<QList<qreal>>("rise");

        QTest::newRow("all down at first") << 0 << QList<qreal> {0, 0, 0};
        QTest::newRow("the first at its top, the second rising")
            << 260 << QList<qreal> {6, 6 * (1 - std::pow(140.0 / 260, 2)), 0};
        QTest::newRow("the last at its top, the second falling")
            << 540 << QList<qreal> {0, 6 * (1 - std::pow(140.0 / 260, 2)), 6};
        QTest::newRow("all down again") << 900 << QList<qreal> {0, 0, 0};
        // The bubbles are hidden at 3060 ms, so the dots stay down.
        QTest::newRow("still while their bubble is gone") << 2800 + 260 << QList<qreal> {0, 0, 0};
    }

    void dotsType()
    {
        QFETCH(int, at);
        QFETCH(QList<qreal>, rise);

        const WelcomeAnimationPose pose = WelcomeAnimationClock::poseAt(milliseconds(at));
        for (int i = 0; i < 3; ++i)
            QVERIFY2(qAbs(pose.dotRise.at(i) - rise.at(i)) < 1e-9,
                qPrintable(QStringLiteral("dot %1: %2").arg(i).arg(pose.dotRise.at(i))));
    }

    // Between movements the clock changes nothing, so no frame is drawn.
    void restsDrawNothing()
    {
        WelcomeAnimationClock clock;
        QSignalSpy changed(&clock, &WelcomeAnimationClock::poseChanged);
        // The dots rest at the end of each second of typing.
        clock.showAt(milliseconds(850));
        clock.showAt(milliseconds(950));
        QCOMPARE(changed.size(), 0);
        clock.showAt(milliseconds(1100));
        QCOMPARE(changed.size(), 1);
        // All three bubbles are gone until they pop up again.
        clock.showAt(milliseconds(3000));
        QCOMPARE(changed.size(), 2);
        clock.showAt(milliseconds(3100));
        clock.showAt(milliseconds(3250));
        QCOMPARE(changed.size(), 2);
        QCOMPARE(clock.bubbleOpacities(), (QList<qreal> {0, 0, 0}));
    }

    // It greets for its rounds at the slow rate, then rests all shown.
    void greetsThenRests()
    {
        FakeClock time;
        WelcomeAnimationClock clock(time);
        QSignalSpy changed(&clock, &WelcomeAnimationClock::poseChanged);
        clock.setRunning(true);
        time.advance(milliseconds(500));
        QVERIFY(clock.isPlaying());
        // Playing emits one change per frame interval: 500 ms divided by the interval, in whole
        // frames.
        QCOMPARE(changed.size(), int(500 / WelcomeAnimationClock::kFrameInterval.count()));

        time.advance(milliseconds(2600));
        QCOMPARE(clock.bubbleOpacities(), (QList<qreal> {0, 0, 0}));
        // After all its rounds it stops playing but stays running, resting in the first pose.
        time.advance(WelcomeAnimationClock::kRounds * WelcomeAnimationClock::kCycle);
        QVERIFY(!clock.isPlaying());
        QVERIFY(clock.running());
        QCOMPARE(clock.bubbleOpacities(), (QList<qreal> {1, 1, 1}));
        QCOMPARE(clock.bubbleScales(), (QList<qreal> {1, 1, 1}));
        QCOMPARE(clock.dotRises(), (QList<qreal> {0, 0, 0}));
        const qsizetype atRest = changed.size();
        time.advance(std::chrono::minutes(1));
        QCOMPARE(changed.size(), atRest);
    }

    // Stopped (the window lost the focus), it keeps its pose; started again
    // (the user is back), it goes on from there and greets its rounds again.
    void stoppedItKeepsItsPose()
    {
        FakeClock time;
        WelcomeAnimationClock clock(time);
        clock.setRunning(true);
        // Stops at 3000 ms, where every bubble is faded and shrunk to 0.8.
        time.advance(milliseconds(3000));
        clock.setRunning(false);
        QVERIFY(!clock.isPlaying());
        QSignalSpy changed(&clock, &WelcomeAnimationClock::poseChanged);
        time.advance(std::chrono::minutes(1));
        QCOMPARE(changed.size(), 0);
        QCOMPARE(clock.bubbleScales().at(2), 0.8);

        clock.setRunning(true);
        // Resumes from 3000 ms, so 400 ms later the bubbles are popping up past 0.8.
        time.advance(milliseconds(400));
        QVERIFY(clock.bubbleScales().at(2) > 0.8);
        time.advance(WelcomeAnimationClock::kRounds * WelcomeAnimationClock::kCycle);
        QVERIFY(!clock.isPlaying());
        QCOMPARE(clock.bubbleOpacities(), (QList<qreal> {1, 1, 1}));
    }
};

QTEST_GUILESS_MAIN(TestWelcomeAnimationClock)
#include "tst_welcome_animation_clock.moc"
