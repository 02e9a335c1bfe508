/*
 * Checks that text styles take their pixel size, weight and line height from a role plus two
 * preference values: a size delta and a line-height factor. The static styleFor, textHeightFor and
 * contentLineHeightFor are checked row by row. A CommonTextStyle bound to a Preferences object,
 * backed by an INI file in a temporary folder, is then checked to emit changed and to report the
 * updated styles once the preferences change.
 */
#include "data/store/Preferences.h"
#include "shell/ui/text/CommonTextStyle.h"

#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace tavlo;
using Role = CommonTextStyle::Role;

class TestTextStyle : public QObject {
    Q_OBJECT

private slots:
    // Rows at delta 0 give each role's base size and weight; the delta rows show the delta added
    // to the size one for one, as Body's 16 becoming 18 at +2 shows.
    void rolesFollowTheSizeDelta_data()
    {
        QTest::addColumn<Role>("role");
        QTest::addColumn<int>("delta");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("weight");
        QTest::newRow("title1") << Role::Title1 << 0 << 28 << int(QFont::Normal);
        QTest::newRow("title3") << Role::Title3 << 0 << 20 << int(QFont::Normal);
        QTest::newRow("headline is bold") << Role::Headline << 0 << 17 << int(QFont::Bold);
        QTest::newRow("body") << Role::Body << 0 << 16 << int(QFont::Normal);
        QTest::newRow("body, delta +2") << Role::Body << 2 << 18 << int(QFont::Normal);
        QTest::newRow("caption2, delta +2") << Role::Caption2 << 2 << 13 << int(QFont::Normal);
        QTest::newRow("footnote, delta -1") << Role::Footnote << -1 << 12 << int(QFont::Normal);
    }

    void rolesFollowTheSizeDelta()
    {
        QFETCH(Role, role);
        QFETCH(int, delta);
        QFETCH(int, size);
        QFETCH(int, weight);
        // The third argument is the line-height factor, held at 0 so that only the delta varies.
        const TextStyle style = CommonTextStyle::styleFor(role, delta, 0);
        QCOMPARE(style.font.pixelSize(), size);
        QCOMPARE(int(style.font.weight()), weight);
    }

    void lineHeightsFollowTheFactor_data()
    {
        QTest::addColumn<int>("factor");
        QTest::addColumn<double>("textHeight");
        QTest::addColumn<double>("roleLineHeight");
        QTest::addColumn<double>("contentLineHeight");
        // 0 leaves the line height to the font: a multiple of 1 in Qt.
        QTest::newRow("factor 0") << 0 << 0.0 << 1.0 << 1.375;
        // Content line height moves 0.2 per factor step from 1.375, so +2 gives 1.775 and −1 gives
        // 1.175, while a negative factor leaves the text height to the font, as factor 0 does.
        QTest::newRow("factor 2") << 2 << 1.4 << 1.4 << 1.775;
        QTest::newRow("factor -1") << -1 << 0.0 << 1.0 << 1.175;
    }

    void lineHeightsFollowTheFactor()
    {
        QFETCH(int, factor);
        QFETCH(double, textHeight);
        QFETCH(double, roleLineHeight);
        QFETCH(double, contentLineHeight);
        QCOMPARE(CommonTextStyle::textHeightFor(factor), textHeight);
        // Callout's role line height equals the text height when one is set, and falls back to 1.0
        // when it is 0.
        QCOMPARE(CommonTextStyle::styleFor(Role::Callout, 0, factor).lineHeight, roleLineHeight);
        QCOMPARE(CommonTextStyle::contentLineHeightFor(factor), contentLineHeight);
    }

    void stylesFollowThePreferences()
    {
        QTemporaryDir dir;
        Preferences preferences(std::make_unique<QSettings>(dir.filePath("t.conf"), QSettings::IniFormat));
        CommonTextStyle styles(preferences);
        // The spy is attached before either setter runs, so both notifications are counted.
        QSignalSpy changed(&styles, &CommonTextStyle::changed);

        preferences.setTextScaleDelta(2);
        preferences.setTextHeightFactor(2);
        // Each preference change emits changed once, so the two setters give two signals.
        QCOMPARE(changed.size(), 2);
        // The styles follow the new values without being rebuilt: Body is 16 + 2, and the content
        // line height is the factor-2 value from the table above.
        QCOMPARE(styles.body().font.pixelSize(), 18);
        QCOMPARE(styles.sectionCaptionStyle().font.pixelSize(), 15);
        QCOMPARE(int(styles.sectionCaptionStyle().font.weight()), 600);
        QCOMPARE(styles.contentLineHeight(), 1.775);
    }
};

QTEST_GUILESS_MAIN(TestTextStyle)
#include "tst_text_style.moc"
