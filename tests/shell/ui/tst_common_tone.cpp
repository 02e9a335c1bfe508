/*
 * Checks CommonTone's colour arithmetic against fixed numbers: CIE L* lightness, the alpha at
 * which an overlay reaches a target lightness, WCAG contrast, and the choice of a readable ink.
 * Each test is data-driven, with a tolerance fitted to how the expected values were rounded. The
 * bevel test builds on the others. It blends the lip and shadow that DividerBevel returns over the
 * background and measures the lightness change with CommonTone::lightness.
 */
#include "shell/ui/divider/CommonTone.h"
#include "shell/ui/divider/DividerBevel.h"

#include <QTest>

#include <cmath>

using namespace tavlo;

class TestCommonTone : public QObject {
    Q_OBJECT

private slots:
    void lightnessIsCieLStar_data()
    {
        QTest::addColumn<QColor>("color");
        QTest::addColumn<double>("lightness");
        // White has Y = 1, so L* = 116 · 1 − 16 = 100. Black has Y = 0, which falls on the linear
        // part and gives 0.
        QTest::newRow("white") << QColor(Qt::white) << 100.0;
        QTest::newRow("black") << QColor(Qt::black) << 0.0;
        QTest::newRow("middle grey") << QColor("#777777") << 50.03;
        QTest::newRow("half grey") << QColor("#808080") << 53.59;
        // For the near-black row: 10 / 255 = 0.0392 is under the sRGB linear threshold, so the
        // channel is 0.0392 / 12.92 = 0.00304. With Y below 0.008856, L* = 903.3 × 0.00304 ≈ 2.74.
        QTest::newRow("pure red") << QColor("#ff0000") << 53.24;
        // Below Y = 0.008856 the scale is linear.
        QTest::newRow("near black") << QColor("#0a0a0a") << 2.74;
    }

    void lightnessIsCieLStar()
    {
        QFETCH(QColor, color);
        QFETCH(double, lightness);
        QVERIFY2(std::abs(CommonTone::lightness(color) - lightness) < 0.01,
            qPrintable(QString::number(CommonTone::lightness(color))));
    }

    void alphaReachesTheTarget_data()
    {
        QTest::addColumn<QColor>("background");
        QTest::addColumn<QColor>("overlay");
        QTest::addColumn<double>("target");
        QTest::addColumn<double>("alpha");
        // White over black reaches L* 3.5 (Y = 3.5 / 903.3) at the channel
        // 1.055 · Y^(1 / 2.4) − 0.055 = 0.0493.
        QTest::newRow("white over black, just lighter")
            << QColor(Qt::black) << QColor(Qt::white) << 3.5 << 0.0493;
        // White over white stays at L* 100 whatever the alpha, so 103.5 cannot be reached and
        // alphaFor is expected to return full opacity.
        QTest::newRow("lighter than the overlay can go")
            << QColor(Qt::white) << QColor(Qt::white) << 103.5 << 1.0;
        // #404040 is lighter than #202020, so blending it in only raises lightness, and the darker
        // target of 5 is never met; the answer is again 1.0.
        QTest::newRow("darker than the overlay can go")
            << QColor("#202020") << QColor("#404040") << 5.0 << 1.0;
        // L* 53.59 is the grey #808080: channel 128 / 255, so 1 − 0.502 black.
        QTest::newRow("black over white, halfway")
            << QColor(Qt::white) << QColor(Qt::black) << 53.59 << 0.498;
    }

    void alphaReachesTheTarget()
    {
        QFETCH(QColor, background);
        QFETCH(QColor, overlay);
        QFETCH(double, target);
        QFETCH(double, alpha);
        // The 0.0005 tolerance is about twice the 1/4096 step, so an answer one step above the
        // exact alpha still passes.
        const double found = CommonTone::alphaFor(background, overlay, target);
        // Twelve halvings: within 1/4096 of the answer, never short of it.
        QVERIFY2(std::abs(found - alpha) < 0.0005, qPrintable(QString::number(found)));
    }

    void contrastIsTheWcagRatio_data()
    {
        QTest::addColumn<QColor>("first");
        QTest::addColumn<QColor>("second");
        QTest::addColumn<double>("ratio");
        // The ratio is (lighter + 0.05) / (darker + 0.05) of relative luminance. White at 1 and
        // black at 0 give 1.05 / 0.05 = 21, whichever argument comes first.
        QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
        QTest::newRow("either order") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
        QTest::newRow("same colour") << QColor("#1da1f3") << QColor("#1da1f3") << 1.0;
        // Relative luminances 0.3290 and 0.1522.
        QTest::newRow("white on the clean accent") << QColor("#1da1f3") << QColor(Qt::white) << 2.82;
    }

    void contrastIsTheWcagRatio()
    {
        QFETCH(QColor, first);
        QFETCH(QColor, second);
        QFETCH(double, ratio);
        QVERIFY2(std::abs(CommonTone::contrast(first, second) - ratio) < 0.01,
            qPrintable(QString::number(CommonTone::contrast(first, second))));
    }

    void inkStaysReadableOnItsFill_data()
    {
        QTest::addColumn<QColor>("fill");
        QTest::addColumn<QColor>("preferred");
        QTest::addColumn<QColor>("ink");
        QTest::newRow("white on the clean accent stays")
            << QColor("#1da1f3") << QColor(Qt::white) << QColor(Qt::white);
        QTest::newRow("dark red on the dark error stays")
            << QColor("#f2b8b5") << QColor("#601410") << QColor("#601410");
        QTest::newRow("near white on chalk pink turns black")
            << QColor("#fb9fb1") << QColor("#f5f5f5") << QColor(Qt::black);
        QTest::newRow("grey on the dark palette's blue turns white")
            << QColor("#0062cc") << QColor("#aaaaaa") << QColor(Qt::white);
    }

    void inkStaysReadableOnItsFill()
    {
        QFETCH(QColor, fill);
        QFETCH(QColor, preferred);
        QFETCH(QColor, ink);
        QCOMPARE(CommonTone::readableInk(fill, preferred), ink);
    }

    void bevelStandsOffEachPalette_data()
    {
        QTest::addColumn<QColor>("background");
        QTest::addColumn<QColor>("separator");
        QTest::addColumn<double>("lipAlpha");
        QTest::addColumn<double>("shadowAlpha");
        // Light: the shade HSL (240°, 0.018, 0.7) at 0.130 takes white down
        // to L* 96.5. Dark: white at 0.0493 lifts black to L* 3.5, and black
        // cannot darken black, so the shadow is opaque. Sepia (L* 93.56):
        // white at 0.541 reaches 97.06.
        QTest::newRow("light") << QColor("#ffffff") << QColor("#c6c6c8") << 1.0 << 0.1302;
        QTest::newRow("dark") << QColor("#000000") << QColor("#38383a") << 0.0493 << 1.0;
        QTest::newRow("sepia") << QColor("#f4ecd8") << QColor("#d8ccb0") << 0.5408 << 0.1475;
    }

    void bevelStandsOffEachPalette()
    {
        QFETCH(QColor, background);
        QFETCH(QColor, separator);
        QFETCH(double, lipAlpha);
        QFETCH(double, shadowAlpha);
        // bevelFor takes the separator first and the background second.
        const DividerBevel bevel = DividerBevel::bevelFor(separator, background);
        const double base = CommonTone::lightness(background);

        // Masking rgb() with 0xffffff drops its alpha byte, so only the lip's colour is compared
        // with white; its alpha is checked separately below.
        QCOMPARE(bevel.lip.rgb() & 0xffffff, QColor(Qt::white).rgb() & 0xffffff);
        QVERIFY2(std::abs(bevel.lip.alphaF() - lipAlpha) < 0.0005,
            qPrintable(QString::number(bevel.lip.alphaF())));
        QVERIFY2(std::abs(bevel.shadow.alphaF() - shadowAlpha) < 0.0005,
            qPrintable(QString::number(bevel.shadow.alphaF())));
        // An alpha of 1 marks a target out of reach, such as lightening white or darkening black,
        // so the 3.5 step is measured only when the alpha is below 1.
        if (lipAlpha < 1) {
            const double lipped = CommonTone::lightness(CommonTone::blend(background, bevel.lip));
            // The step must be at least 3.5 L* and under 3.55: the found alpha may overshoot
            // slightly but never fall short.
            QVERIFY2(
                lipped >= base + 3.5 && lipped < base + 3.55, qPrintable(QString::number(lipped - base)));
        }
        if (shadowAlpha < 1) {
            const double shaded = CommonTone::lightness(CommonTone::blend(background, bevel.shadow));
            QVERIFY2(
                shaded <= base - 3.5 && shaded > base - 3.55, qPrintable(QString::number(shaded - base)));
        }
        // The shadow keeps the separator's hue (black has none).
        if (bevel.shadow.toHsl().lightness() > 0)
            QCOMPARE(bevel.shadow.toHsl().hslHue(), separator.toHsl().hslHue());
    }
};

QTEST_GUILESS_MAIN(TestCommonTone)
#include "tst_common_tone.moc"
