/*
 * Tests ColorPickerState, a hue track where a position along a given width maps to a fully opaque
 * colour and a colour maps back to a position. setTrackWidth and setInitialColor place the knob
 * without emitting. touch clamps the position to the track, moves the knob and emits colorPicked
 * with the picked colour in both of its arguments.
 */
#include "shell/theme/ColorPickerState.h"

#include <QSignalSpy>
#include <QTest>

using namespace tavlo;

class TestColorPicker : public QObject {
    Q_OBJECT
private slots:
    void colorAt_data()
    {
        // The track covers the hue circle once, so both ends are red and the middle, 120 of 240,
        // is cyan. 20 of 240 is the first of twelve stops, orange at FF8000, and positions between
        // stops round their channel values.
        QTest::addColumn<double>("position");
        QTest::addColumn<uint>("rgb");
        QTest::newRow("left end is red") << 0.0 << 0xFF0000u;
        QTest::newRow("right end is red again") << 240.0 << 0xFF0000u;
        QTest::newRow("middle is cyan") << 120.0 << 0x00FFFFu;
        QTest::newRow("on a stop") << 20.0 << 0xFF8000u;
        QTest::newRow("between stops rounds") << 64.0 << 0x66FF00u;
        QTest::newRow("default seed's place") << 128.0 << 0x00CCFFu;
    }

    void colorAt()
    {
        QFETCH(double, position);
        QFETCH(uint, rgb);
        QCOMPARE(ColorPickerState::colorAt(position, 240).rgb() & 0xFFFFFFu, rgb);
        QCOMPARE(ColorPickerState::colorAt(position, 240).alpha(), 255);
    }

    void positionOf_data()
    {
        // Positions are compared as a stop number times 240 / 12: the default seed sits at 6.4
        // stops, which is 128 px. Grey has no hue and maps to the left end.
        QTest::addColumn<uint>("argb");
        QTest::addColumn<double>("slot");
        QTest::newRow("default seed") << 0xFF00CCFFu << 6.4;
        QTest::newRow("red") << 0xFFFF0000u << 0.0;
        QTest::newRow("yellow") << 0xFFFFFF00u << 2.0;
        QTest::newRow("blue") << 0xFF0000FFu << 8.0;
        QTest::newRow("magenta") << 0xFFFF00FFu << 10.0;
        QTest::newRow("grey is not on the track") << 0xFF808080u << 0.0;
    }

    void positionOf()
    {
        QFETCH(uint, argb);
        QFETCH(double, slot);
        QCOMPARE(ColorPickerState::positionOf(QColor::fromRgba(argb), 240), slot / 12 * 240);
    }

    void startsAtTheInitialColourWithoutReporting()
    {
        ColorPickerState picker;
        QSignalSpy picked(&picker, &ColorPickerState::colorPicked);
        // The width is set first, so the initial colour is placed on a 300-wide track: 6.4 / 12 *
        // 300 = 160.
        picker.setTrackWidth(300);
        picker.setInitialColor(QColor::fromRgba(0xFF00CCFF));
        QCOMPARE(picker.knobPosition(), 6.4 / 12 * 300);
        QCOMPARE(picker.currentColor(), QColor(0x00CCFF));
        QCOMPARE(picked.count(), 0);

        picker.setInitialColor(QColor(0x808080));
        // A colour off the track moves the knob to 0, and the current colour becomes red, but
        // nothing is reported.
        QCOMPARE(picker.knobPosition(), 0.0);
        QCOMPARE(picker.currentColor(), QColor(0xFF0000));
        QCOMPARE(picked.count(), 0);
    }

    void touchesClampAndReport_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("knob");
        QTest::addColumn<uint>("rgb");
        QTest::newRow("inside") << 150.0 << 150.0 << 0x00FFFFu;
        QTest::newRow("beyond the left end") << -40.0 << 0.0 << 0xFF0000u;
        QTest::newRow("beyond the right end") << 345.0 << 300.0 << 0xFF0000u;
    }

    void touchesClampAndReport()
    {
        QFETCH(double, x);
        QFETCH(double, knob);
        QFETCH(uint, rgb);
        ColorPickerState picker;
        picker.setTrackWidth(300);
        picker.setInitialColor(QColor(0x808080));
        // The spy is attached after the initial colour is set, so only the touch counts.
        QSignalSpy picked(&picker, &ColorPickerState::colorPicked);
        picker.touch(x);
        QCOMPARE(picker.knobPosition(), knob);
        QCOMPARE(picked.count(), 1);
        // Both arguments of colorPicked carry the picked colour. A touch at 345 clamps to 300, the
        // right end, which is red again.
        QCOMPARE(picked.first().at(0).value<QColor>(), QColor(rgb));
        QCOMPARE(picked.first().at(1).value<QColor>(), QColor(rgb));
    }
};

QTEST_GUILESS_MAIN(TestColorPicker)
#include "tst_color_picker.moc"
