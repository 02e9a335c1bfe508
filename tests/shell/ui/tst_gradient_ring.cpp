/*
 * Checks GradientRingDots, which lays out eight dots on a ring for either a progress value or,
 * with no progress, an endless animation phase. Each dot has a centre, radius, opacity and a
 * colour taken from a list of three. With size 100 the expected base radius is 5.5, and the dot
 * centres sit 35 from the middle.
 */
#include "shell/ui/progress/GradientRingDots.h"

#include <QTest>

#include <cmath>

using namespace tavlo;

namespace {

const QList<QColor> colors {QColor("#ff0000"), QColor("#00ff00"), QColor("#0000ff")};

bool near(double a, double b)
{
    return std::abs(a - b) < 1e-9;
}

} // namespace

class TestGradientRing : public QObject {
    Q_OBJECT

private slots:
    void progressFillsDotsClockwise_data()
    {
        QTest::addColumn<double>("progress");
        QTest::addColumn<QList<double>>("opacities");
        QTest::addColumn<QList<double>>("scales");
        // Progress 0.3 over 8 dots is 2.4: dots 0 and 1 are full, and dot 2 is lit by a fraction
        // of 0.4. That gives opacity 0.35 + 0.65 × 0.4 = 0.61 and scale 1 + 0.15 × 0.4 = 1.06.
        QTest::newRow("0.3: dot 2 partial at 0.4")
            << 0.3 << QList<double> {1, 1, 0.61, 0.2, 0.2, 0.2, 0.2, 0.2}
            << QList<double> {1, 1, 1.06, 1, 1, 1, 1, 1};
        QTest::newRow("0.5: four full, four faint") << 0.5 << QList<double> {1, 1, 1, 1, 0.2, 0.2, 0.2, 0.2}
                                                    << QList<double> {1, 1, 1, 1, 1, 1, 1, 1};
        // 0.99 × 8 = 7.92, which leaves dot 7 lit by a fraction of 0.92 in the same formulas.
        QTest::newRow("0.99: the last one nearly full")
            << 0.99 << QList<double> {1, 1, 1, 1, 1, 1, 1, 0.35 + 0.65 * 0.92}
            << QList<double> {1, 1, 1, 1, 1, 1, 1, 1 + 0.15 * 0.92};
    }

    void progressFillsDotsClockwise()
    {
        QFETCH(double, progress);
        QFETCH(QList<double>, opacities);
        QFETCH(QList<double>, scales);
        const auto dots = GradientRingDots::layout(100, progress, 0, colors);
        QCOMPARE(dots.size(), 8);
        for (int i = 0; i < 8; ++i) {
            QVERIFY2(std::abs(dots[i].opacity - opacities[i]) < 1e-6, qPrintable(QString::number(i)));
            QVERIFY2(std::abs(dots[i].radius - 5.5 * scales[i]) < 1e-6, qPrintable(QString::number(i)));
        }
    }

    void dotsStartAtTheTopAndGoClockwise()
    {
        const auto dots = GradientRingDots::layout(100, 0.5, 0, colors);
        // Dot 0 at (50, 15) is straight above the centre (50, 50), and dot 2 at (85, 50) is to its
        // right: a quarter turn clockwise.
        QVERIFY(near(dots[0].center.x(), 50) && near(dots[0].center.y(), 15));
        QVERIFY(near(dots[2].center.x(), 85) && near(dots[2].center.y(), 50));
        QVERIFY(near(dots[4].center.x(), 50) && near(dots[4].center.y(), 85));
    }

    void coloursRunRoundTheRing()
    {
        QCOMPARE(GradientRingDots::colorOf(0, colors), colors[0]);
        QCOMPARE(GradientRingDots::colorOf(7, colors), colors[2]);
        // Dot 2 stands at 4/7 of the way from the first colour to the second.
        const QColor dot2 = GradientRingDots::colorOf(2, colors);
        // The ring spans two colour steps over seven gaps, so dot 2 sits at 2/7 × 2 = 4/7 of the
        // red-to-green step.
        QVERIFY(std::abs(dot2.redF() - 3.0 / 7) < 1e-3 && std::abs(dot2.greenF() - 4.0 / 7) < 1e-3);
        QCOMPARE(dot2.blue(), 0);
    }

    void endlessRingRunsABrightDot()
    {
        // Dot i's phase is 0.15 − i × 0.125, wrapped into [0, 1). Dot 0 at 0.15 is the middle of a
        // 0.3 lit span, where sin(π/2) = 1.
        const auto dots = GradientRingDots::layout(100, std::nullopt, 0.15, colors);
        // Half way through its lit span dot 0 is brightest and largest.
        QVERIFY(near(dots[0].opacity, 1));
        QVERIFY(near(dots[0].radius, 5.5 * 1.6));
        const double lit = std::sin(0.025 / 0.3 * M_PI);
        QVERIFY(near(dots[1].opacity, 0.35 + 0.65 * lit));
        QVERIFY(near(dots[1].radius, 5.5 * (1 + 0.6 * lit)));
        // Dot 7's phase wraps round to 0.275: nearly dark again.
        QVERIFY(near(dots[7].opacity, 0.35 + 0.65 * std::sin(0.275 / 0.3 * M_PI)));
        // Dot 4's phase, 0.15 − 0.5 wrapped to 0.65, lies outside the lit span, so only the base
        // 0.35 remains.
        QVERIFY(near(dots[4].opacity, 0.35));
    }
};

QTEST_GUILESS_MAIN(TestGradientRing)
#include "tst_gradient_ring.moc"
