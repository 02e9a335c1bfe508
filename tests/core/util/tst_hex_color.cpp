/*
 * Tests HexColor::parse and HexColor::parseOr, which read hexadecimal colour text into a QColor,
 * and the RGBValue channel getters. parse is driven by a data table in which each row gives the
 * text, whether it should parse, and the ARGB value expected. parseOr is checked for two things:
 * it falls back to a default and logs a warning that names the setting, and it uses valid text
 * unchanged.
 */
#include "core/log/Logger.h"
#include "core/util/HexColor.h"
#include "core/util/RGBValue.h"

#include <QTest>

using namespace tavlo;

class TestHexColor : public QObject {
    Q_OBJECT
private slots:
    void parse_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<uint>("argb");
        // Six digits gain an FF alpha and eight digits keep their own, except the all-zero row
        // below, which still comes out opaque.
        QTest::newRow("six digits get an opaque alpha") << "00CCFF" << true << 0xFF00CCFFu;
        QTest::newRow("hash and lower case") << "#00ccff" << true << 0xFF00CCFFu;
        QTest::newRow("eight digits keep their alpha") << "8000CCFF" << true << 0x8000CCFFu;
        // Every '#' anywhere in the text is removed before reading, so "#FF#00CCFF" is read as
        // eight digits.
        QTest::newRow("every hash removed") << "#FF#00CCFF" << true << 0xFF00CCFFu;
        // Three digits are not widened as a shorthand: "FFF" keeps the value 0x00000FFF with a
        // zero alpha.
        QTest::newRow("short text read as is") << "FFF" << true << 0x00000FFFu;
        QTest::newRow("zero is opaque black") << "00000000" << true << 0xFF000000u;
        QTest::newRow("not hexadecimal") << "#GG00CC" << false << 0u;
        QTest::newRow("empty") << "" << false << 0u;
        QTest::newRow("only a hash") << "#" << false << 0u;
        // Signs, a 0x prefix and surrounding spaces are all rejected, and so is text longer than
        // eight digits.
        QTest::newRow("sign") << "-00CCFF" << false << 0u;
        QTest::newRow("0x prefix") << "0x00CCFF" << false << 0u;
        QTest::newRow("spaces") << " 00CCFF " << false << 0u;
        QTest::newRow("too long") << "FF00CCFF00" << false << 0u;
    }

    void parse()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(uint, argb);
        const auto colour = HexColor::parse(text);
        QCOMPARE(colour.has_value(), valid);
        // rgba() is compared only for valid rows, since a failed parse has no colour to read.
        if (valid)
            QCOMPARE(colour->rgba(), argb);
    }

    void malformedSeedFallsBackWithWarning()
    {
        const QColor seed = HexColor::parseOr("#nonsense", "FF00CCFF", "theme-seed-color");
        QCOMPARE(seed.rgba(), 0xFF00CCFFu);
        // Only the newest log event is read, so nothing else may be logged between the parseOr
        // call and this line.
        const OutputEvent warning = logger().recentEvents().last();
        QCOMPARE(warning.level, LogLevel::Warning);
        QVERIFY(warning.lines.join('\n').contains(
            "theme-seed-color is not a hex colour: \"#nonsense\"; using FF00CCFF"));
        // Valid text is used as given, with no fallback.
        QCOMPARE(HexColor::parseOr("#112233", "FF00CCFF", "theme-seed-color").rgba(), 0xFF112233u);
    }

    void channels()
    {
        const QColor colour = *HexColor::parse("#12AB7F");
        QCOMPARE(RGBValue::redValue(colour), 0x12);
        QCOMPARE(RGBValue::greenValue(colour), 0xAB);
        QCOMPARE(RGBValue::blueValue(colour), 0x7F);
    }
};

QTEST_GUILESS_MAIN(TestHexColor)
#include "tst_hex_color.moc"
