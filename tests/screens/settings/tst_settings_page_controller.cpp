/*
 * Tests SettingsPageController's decisions without QML, over Preferences backed by an INI file in
 * a temporary directory made fresh for each test. writeRaw and readRaw reach the stored keys
 * directly under the "fluttertavlo." prefix. That lets tests seed raw values before opening the
 * preferences and check exactly what a choice stored. A FakeClock passed to each controller sets
 * the timing of taps. The strip offset is kept on the class across controllers, so init clears it.
 */
#include "data/store/Preferences.h"
#include "screens/settings/SettingsPageController.h"
#include "shell/theme/TavloPalettes.h"

#include "tests/core/util/FakeClock.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace tavlo;
using namespace std::chrono_literals;

using Appearance = SettingsPageController::Appearance;
using VisualStyle = SettingsPageController::VisualStyle;

// What the settings page decides, without QML: each choice's stored value,
// what reads as selected, the hidden controls and the palette strip.
class TestSettingsPageController : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // Replacing the directory drops the old one and its file, so nothing stored carries over
        // between tests.
        m_dir.emplace();
        // A remembered offset outlives its controller, as stripOffsetIsRemembered shows, so it is
        // cleared before each test.
        SettingsPageController::forgetStripOffset();
    }

    void appearance_data()
    {
        QTest::addColumn<int>("engine");
        QTest::addColumn<int>("mode");
        QTest::addColumn<Appearance>("shown");
        QTest::newRow("system") << 0 << 0 << Appearance::System;
        QTest::newRow("light") << 0 << 1 << Appearance::Light;
        QTest::newRow("dark") << 0 << 2 << Appearance::Dark;
        // Engine 1 reads as Palette whatever mode is stored; engine 0 shows the stored mode, 0, 1
        // or 2, as System, Light or Dark.
        QTest::newRow("palettes hide the mode") << 1 << 2 << Appearance::Palette;
    }

    void appearance()
    {
        QFETCH(int, engine);
        QFETCH(int, mode);
        QFETCH(Appearance, shown);
        writeRaw({{"theme-engine", engine}, {"theme-mode", mode}});
        auto preferences = open();
        SettingsPageController controller(*preferences, nullptr, &m_clock);
        QCOMPARE(controller.appearance(), shown);
        // paletteEngine is true only on the Palette row.
        QCOMPARE(controller.paletteEngine(), shown == Appearance::Palette);
    }

    // A mode switches to the generated colours; the palettes keep the mode.
    void choosingAnAppearanceStoresIt()
    {
        auto preferences = open();
        SettingsPageController controller(*preferences, nullptr, &m_clock);
        controller.chooseAppearance(Appearance::Dark);
        QCOMPARE(preferences->themeMode(), Preferences::ThemeMode::Dark);
        // Palette switches the engine to Tavlo but keeps the Dark mode chosen before it.
        controller.chooseAppearance(Appearance::Palette);
        QCOMPARE(preferences->themeEngine(), Preferences::ThemeEngine::Tavlo);
        QCOMPARE(preferences->themeMode(), Preferences::ThemeMode::Dark);
        QCOMPARE(controller.appearance(), Appearance::Palette);
        // A mode choice returns the engine to Auto as well as storing the mode.
        controller.chooseAppearance(Appearance::Light);
        QCOMPARE(preferences->themeEngine(), Preferences::ThemeEngine::Auto);
        QCOMPARE(preferences->themeMode(), Preferences::ThemeMode::Light);
    }

    void visualStyle_data()
    {
        QTest::addColumn<QVariant>("liquid");
        QTest::addColumn<QVariant>("frosted");
        QTest::addColumn<bool>("offered");
        QTest::addColumn<VisualStyle>("shown");
        // An invalid QVariant marks a key the test leaves unwritten.
        const QVariant absent;
        QTest::newRow("nothing stored, liquid offered") << absent << absent << true << VisualStyle::Liquid;
        // With nothing stored the page shows Liquid when the filters are offered and Frosted when
        // they are not.
        QTest::newRow("nothing stored, not offered") << absent << absent << false << VisualStyle::Frosted;
        // liquid-glass false reads as Standard whatever frosted-glass holds.
        QTest::newRow("standard") << QVariant(false) << absent << true << VisualStyle::Standard;
        QTest::newRow("standard, not offered")
            << QVariant(false) << QVariant(true) << false << VisualStyle::Standard;
        QTest::newRow("frosted") << QVariant(true) << QVariant(true) << true << VisualStyle::Frosted;
        QTest::newRow("liquid") << QVariant(true) << QVariant(false) << true << VisualStyle::Liquid;
        // Both glass keys set as for Liquid still read as Frosted where Liquid is not offered.
        QTest::newRow("liquid stored, not offered")
            << QVariant(true) << QVariant(false) << false << VisualStyle::Frosted;
    }

    void visualStyle()
    {
        QFETCH(QVariant, liquid);
        QFETCH(QVariant, frosted);
        QFETCH(bool, offered);
        QFETCH(VisualStyle, shown);
        QVariantMap stored;
        if (liquid.isValid())
            stored.insert("liquid-glass", liquid);
        if (frosted.isValid())
            stored.insert("frosted-glass", frosted);
        writeRaw(stored);
        auto preferences = open();
        // Support is set on the opened preferences before the controller reads it.
        preferences->setShaderFiltersSupported(offered);
        SettingsPageController controller(*preferences, nullptr, &m_clock);
        QCOMPARE(controller.liquidOffered(), offered);
        QCOMPARE(controller.visualStyle(), shown);
    }

    void choosingAVisualStyleStoresBothValues_data()
    {
        QTest::addColumn<VisualStyle>("style");
        QTest::addColumn<bool>("liquid");
        QTest::addColumn<bool>("frosted");
        // Each choice writes both keys: Standard stores false and false, Frosted true and true,
        // and Liquid true and false.
        QTest::newRow("standard") << VisualStyle::Standard << false << false;
        QTest::newRow("frosted") << VisualStyle::Frosted << true << true;
        QTest::newRow("liquid") << VisualStyle::Liquid << true << false;
    }

    void choosingAVisualStyleStoresBothValues()
    {
        QFETCH(VisualStyle, style);
        QFETCH(bool, liquid);
        QFETCH(bool, frosted);
        auto preferences = open();
        SettingsPageController controller(*preferences, nullptr, &m_clock);
        controller.chooseVisualStyle(style);
        QCOMPARE(readRaw("liquid-glass").toBool(), liquid);
        QCOMPARE(readRaw("frosted-glass").toBool(), frosted);
        QCOMPARE(controller.visualStyle(), style);
    }

    void liquidIsRefusedWhereItIsNotOffered()
    {
        auto preferences = open();
        preferences->setShaderFiltersSupported(false);
        SettingsPageController controller(*preferences, nullptr, &m_clock);
        controller.chooseVisualStyle(VisualStyle::Standard);
        // Where Liquid is not offered, choosing it leaves the earlier Standard choice in place.
        controller.chooseVisualStyle(VisualStyle::Liquid);
        QCOMPARE(controller.visualStyle(), VisualStyle::Standard);
    }

    void textSizeButtonsStoreTheirOffset_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("stored");
        QTest::newRow("left") << 0 << -2;
        QTest::newRow("default") << 2 << 0;
        // The stored delta is the button index minus 2: 0 gives -2, 2 gives 0 and 5 gives 3.
        QTest::newRow("right") << 5 << 3;
    }

    void textSizeButtonsStoreTheirOffset()
    {
        QFETCH(int, button);
        QFETCH(int, stored);
        auto preferences = open();
        SettingsPageController controller(*preferences, nullptr, &m_clock);
        controller.chooseTextSize(button);
        QCOMPARE(readRaw("text-scale-delta").toInt(), stored);
        QCOMPARE(controller.textSizeIndex(), button);
        controller.chooseLineHeight(button);
        // The line height row stores the index as it is, with no offset.
        QCOMPARE(readRaw("text-height-factor").toInt(), button);
    }

    void seedColorText_data()
    {
        QTest::addColumn<QColor>("color");
        QTest::addColumn<QString>("text");
        QTest::newRow("opaque") << QColor::fromRgba(0xFF00CCFF) << "#ff00ccff";
        QTest::newRow("half transparent") << QColor::fromRgba(0x80A1B2C3) << "#80a1b2c3";
        // The rgba value prints as lowercase hex padded to at least six digits, so a zero alpha
        // drops out and 0x00001234 reads "#001234".
        QTest::newRow("padded to six") << QColor::fromRgba(0x00001234) << "#001234";
    }

    void seedColorText()
    {
        QFETCH(QColor, color);
        QFETCH(QString, text);
        QCOMPARE(SettingsPageController::seedColorText(color), text);
    }

    void aPickedSeedColorIsStored()
    {
        auto preferences = open();
        SettingsPageController controller(*preferences, nullptr, &m_clock);
        // fromRgb gives full alpha, so the stored text starts with "ff".
        controller.chooseSeedColor(QColor::fromRgb(0x00, 0xCC, 0xFF));
        QCOMPARE(readRaw("theme-seed-color").toString(), "#ff00ccff");
        QCOMPARE(controller.seedColor(), QColor::fromRgb(0x00, 0xCC, 0xFF));
    }

    // Ten quick taps do nothing, the eleventh reveals; a pause starts again.
    void quickTapsRevealTheHiddenControls()
    {
        auto preferences = open();
        SettingsPageController controller(*preferences, nullptr, &m_clock);
        for (int i = 0; i < 10; ++i) {
            controller.tapTextSizeRow();
            // Ten taps 250ms apart still count as one run, and ten are not enough.
            m_clock.advance(250ms);
        }
        QVERIFY(!controller.showLineHeight());
        // The gap before the next tap is now 301ms, so it starts a new count instead of being the
        // eleventh.
        m_clock.advance(51ms);
        controller.tapTextSizeRow();
        QVERIFY(!controller.showLineHeight());
        // These ten taps with no time between them join that first tap, making eleven in a run.
        for (int i = 0; i < 10; ++i)
            controller.tapTextSizeRow();
        QVERIFY(controller.showLineHeight());
        QVERIFY(!controller.showHiddenBehaviour());

        // The visual style row keeps its own count; its eleven taps come with the clock standing
        // still.
        for (int i = 0; i < 11; ++i)
            controller.tapVisualStyleRow();
        QVERIFY(controller.showHiddenBehaviour());
    }

    // The web-style layout needs the screens built again, until it is back
    // as the page found it.
    void webStyleLayoutAsksForAReload()
    {
        auto preferences = open();
        SettingsPageController controller(*preferences, nullptr, &m_clock);
        QVERIFY(!controller.requiresReload());
        controller.setSwitch(SettingsPageController::Switch::ClassicMode, true);
        QVERIFY(controller.requiresReload());
        controller.setSwitch(SettingsPageController::Switch::ClassicMode, false);
        // requiresReload compares with the value the page found, so switching back clears it.
        QVERIFY(!controller.requiresReload());
    }

    void paletteCards()
    {
        auto preferences = open();
        SettingsPageController controller(*preferences, nullptr, &m_clock);
        // With the generated colours there are nine cards, one per scheme variant, and card 8 is
        // FruitSalad.
        QCOMPARE(controller.paletteCards().size(), 9);
        QCOMPARE(controller.selectedCardIndex(), 0);
        QCOMPARE(controller.paletteCards().at(8).caption,
            SettingsPageController::variantLabel(SchemeVariant::FruitSalad));
        controller.chooseCard(4);
        QCOMPARE(preferences->themeSchemeVariant(), Preferences::SchemeVariant::Vibrant);
        QCOMPARE(controller.selectedCardIndex(), 4);

        // The palette engine swaps the cards for TavloPalettes::all, and the selection moves to
        // the clean palette's card.
        controller.chooseAppearance(Appearance::Palette);
        const QList<TavloPalette>& palettes = TavloPalettes::all();
        QCOMPARE(controller.paletteCards().size(), palettes.size());
        QCOMPARE(controller.paletteCards().at(controller.selectedCardIndex()).caption,
            TavloPalettes::clean().name());
        controller.chooseCard(2);
        QCOMPARE(preferences->themePaletteId(), palettes.at(2).id());
        QCOMPARE(controller.selectedCardIndex(), 2);
    }

    void revealTarget_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<double>("offset");
        QTest::addColumn<double>("target");
        // A strip 300 wide over content that scrolls to 690; -1: it stays.
        QTest::newRow("in view") << 1 << 0.0 << -1.0;
        // The shown numbers put cards 110 apart, so card 2 starts at 220, and with offset 36 its
        // right edge is still in view.
        QTest::newRow("right edge in view") << 2 << 36.0 << -1.0;
        // Card 3 at 330 lies past the right edge, so the strip scrolls to its start.
        QTest::newRow("past the right edge") << 3 << 0.0 << 330.0;
        QTest::newRow("left of the view") << 0 << 200.0 << 0.0;
        // Card 8 would need 880, which is clamped to the 690 end.
        QTest::newRow("clamped to the end") << 8 << 0.0 << 690.0;
        // An offset of 800 is past the content, so card 1 at 110 is not in view and becomes the
        // target.
        QTest::newRow("offset out of range") << 1 << 800.0 << 110.0;
        QTest::newRow("nothing selected") << -1 << 0.0 << -1.0;
    }

    void revealTarget()
    {
        QFETCH(int, index);
        QFETCH(double, offset);
        QFETCH(double, target);
        const std::optional<double> found = SettingsPageController::revealTarget(index, offset, 300, 690);
        // value_or(-1) turns "stays where it is" into the table's -1.
        QCOMPARE(found.value_or(-1), target);
    }

    // The strip starts at the selected card, then where the last one was left.
    void stripOffsetIsRemembered()
    {
        // With nothing remembered the strip starts at the selected card, 3 times 110 gives 330,
        // and no selection gives 0.
        QCOMPARE(SettingsPageController::initialOffset(std::nullopt, 3), 330.0);
        QCOMPARE(SettingsPageController::initialOffset(std::nullopt, -1), 0.0);
        // Stored variant 2 makes card 2 the selected one, hence 220 for the first controller.
        writeRaw({{"theme-scheme-variant", 2}});
        auto preferences = open();
        {
            SettingsPageController first(*preferences, nullptr, &m_clock);
            QCOMPARE(first.initialStripOffset(), 220.0);
            // The offset remembered here outlives the first controller and wins over the selected
            // card for the second.
            first.rememberStripOffset(57);
        }
        SettingsPageController second(*preferences, nullptr, &m_clock);
        QCOMPARE(second.initialStripOffset(), 57.0);
    }

private:
    // Each call opens a new Preferences over the same file, so values seeded by writeRaw
    // beforehand are read in.
    std::unique_ptr<Preferences> open() const
    {
        return std::make_unique<Preferences>(
            std::make_unique<QSettings>(settingsPath(), QSettings::IniFormat));
    }
    QString settingsPath() const { return m_dir->path() + "/Tavlo.conf"; }
    void writeRaw(const QVariantMap& values) const
    {
        QSettings raw(settingsPath(), QSettings::IniFormat);
        for (auto it = values.begin(); it != values.end(); ++it)
            raw.setValue(QStringLiteral("fluttertavlo.") + it.key(), it.value());
    }
    QVariant readRaw(const char* key) const
    {
        // This reads through a separate QSettings object on the same file, to see what a choice
        // stored.
        return QSettings(settingsPath(), QSettings::IniFormat).value(QLatin1String("fluttertavlo.") + key);
    }

    // It is optional so init can replace it with a new directory for each test.
    std::optional<QTemporaryDir> m_dir;
    // Passed by pointer to every controller, so advance alone decides how far apart taps are.
    FakeClock m_clock;
};

QTEST_GUILESS_MAIN(TestSettingsPageController)
#include "tst_settings_page_controller.moc"
