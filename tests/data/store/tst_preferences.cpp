/*
 * Tests Preferences, whose table pairs each bindable property with a settings key and a fallback,
 * against an INI file in a fresh temporary folder for every slot. Tests set values through setters
 * or setProperty, then read them back from the file through a separate QSettings (readRaw) and
 * through a second Preferences from open(). Together the slots cover key names, the stored text,
 * defaults for unusable values, a legacy fallback, the forced frosted glass, change signals,
 * failed saves and recovery from a malformed file. Raw keys carry the "fluttertavlo." prefix that
 * Preferences adds to its keys.
 */
#include "core/errors/StoreFailure.h"
#include "data/store/Preferences.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMetaProperty>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace tavlo;

namespace {

// A property's value as the table gives defaults: enumerations by number.
QVariant asStored(const QVariant& value)
{
    // For example, ThemeMode::Dark, which storedKeysAndValues finds stored as "2", compares here
    // as QVariant(2).
    return value.metaType().flags().testFlag(QMetaType::IsEnumeration) ? QVariant(value.toInt()) : value;
}

} // namespace

class TestPreferences : public QObject {
    Q_OBJECT

private slots:
    // Runs before each slot and before each data row, so every test starts in an untouched folder;
    // replacing the old QTemporaryDir deletes it and its contents.
    void init();
    void everyRowIsABindableProperty();
    void defaults();
    void storedKeysAndValues_data();
    void storedKeysAndValues();
    void valuesOfTheWrongKindReadAsDefault_data();
    void valuesOfTheWrongKindReadAsDefault();
    void photoStyleFallsBackToLegacyKey_data();
    void photoStyleFallsBackToLegacyKey();
    void frostedGlassWithoutShaderFilters();
    void storingTheDefaultRemovesSomeKeys();
    void setterNotifiesAfterWrite();
    void failedWriteReachesCallerAndKeepsValue();
    void malformedFileIsReplacedKeepingWhatItHeld();

private:
    // Every call builds a new Preferences over the same file, which acts as a restart when a test
    // reads back what an earlier instance saved.
    std::unique_ptr<Preferences> open() const
    {
        return std::make_unique<Preferences>(
            std::make_unique<QSettings>(settingsPath(), QSettings::IniFormat));
    }
    QString settingsPath() const { return m_dir->path() + "/Tavlo.conf"; }
    // Writes the keys exactly as given, bypassing Preferences, so callers must add the prefix
    // themselves; the QSettings destructor flushes them to disk before the function returns.
    void writeRaw(const QVariantMap& values) const
    {
        QSettings raw(settingsPath(), QSettings::IniFormat);
        for (auto it = values.begin(); it != values.end(); ++it)
            raw.setValue(it.key(), it.value());
    }
    // Opens a new QSettings on every call, so it reads what is on disk, and it adds the prefix to
    // the key.
    QVariant readRaw(const char* key) const
    {
        return QSettings(settingsPath(), QSettings::IniFormat).value(QLatin1String("fluttertavlo.") + key);
    }

    // Held by pointer so that init can recreate it for each slot.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestPreferences::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
}

void TestPreferences::everyRowIsABindableProperty()
{
    const QMetaObject& meta = Preferences::staticMetaObject;
    // Fixes the row count at 25, so adding or removing a preference means updating this number.
    QCOMPARE(Preferences::table().size(), 25);
    // Besides the rows, what the renderer can draw (never stored).
    QCOMPARE(meta.propertyCount() - meta.propertyOffset(), Preferences::table().size() + 1);
    QSet<QString> keys;
    for (const Preferences::Entry& entry : Preferences::table()) {
        // A name with no matching property gives index -1 and an invalid QMetaProperty, which
        // fails the check below.
        const QMetaProperty property = meta.property(meta.indexOfProperty(entry.property));
        QVERIFY2(property.isValid() && property.isReadable() && property.isWritable(), entry.property);
        // For example, the notify signal for the frostedGlass row must be named
        // frostedGlassChanged.
        QCOMPARE(property.notifySignal().name(), QByteArray(entry.property) + "Changed");
        // Two rows sharing one key would overwrite each other in the file.
        QVERIFY2(!keys.contains(entry.key), entry.key);
        keys.insert(entry.key);
        // valueToKey returns null when the fallback number names no enumerator.
        if (property.isEnumType())
            QVERIFY2(property.enumerator().valueToKey(entry.fallback.toInt()), entry.property);
    }
}

void TestPreferences::defaults()
{
    const auto preferences = open();
    for (const Preferences::Entry& entry : Preferences::table()) {
        const QVariant value = preferences->property(entry.property);
        // The comparison uses the stored form because enum properties return enum values while the
        // fallbacks hold ints.
        QCOMPARE(asStored(value), entry.fallback);
    }
    // Checks a few fallbacks by their literal values, so a wrong table entry cannot pass merely by
    // agreeing with itself.
    QCOMPARE(preferences->liquidGlass(), true);
    QCOMPARE(preferences->themeSeedColor(), QStringLiteral("FF00CCFF"));
    QCOMPARE(preferences->themePaletteId(), QStringLiteral("me.orvane.Corvelle.palette.clean"));
    QCOMPARE(preferences->selectedAccountId(), QString());
}

void TestPreferences::storedKeysAndValues_data()
{
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QString>("stored");

    // Each row gives the property, the value to set, the key it lands under and the text QSettings
    // keeps; enums are stored as numbers and bools as true or false.
    QTest::newRow("bool") << QByteArray("frostedGlass") << QVariant(true) << QByteArray("frosted-glass")
                          << "true";
    QTest::newRow("negative int") << QByteArray("textScaleDelta") << QVariant(-2)
                                  << QByteArray("text-scale-delta") << "-2";
    QTest::newRow("theme mode") << QByteArray("themeMode")
                                << QVariant::fromValue(Preferences::ThemeMode::Dark)
                                << QByteArray("theme-mode") << "2";
    QTest::newRow("theme engine") << QByteArray("themeEngine")
                                  << QVariant::fromValue(Preferences::ThemeEngine::Tavlo)
                                  << QByteArray("theme-engine") << "1";
    QTest::newRow("scheme variant") << QByteArray("themeSchemeVariant")
                                    << QVariant::fromValue(Preferences::SchemeVariant::FruitSalad)
                                    << QByteArray("theme-scheme-variant") << "8";
    QTest::newRow("photo style") << QByteArray("timelinePhotoStyle")
                                 << QVariant::fromValue(Preferences::PhotoStyle::WideThumbnail)
                                 << QByteArray("timeline-photo-style") << "1";
    QTest::newRow("text") << QByteArray("themeSeedColor") << QVariant("FF123456")
                          << QByteArray("theme-seed-color") << "FF123456";
    QTest::newRow("account") << QByteArray("selectedAccountId") << QVariant("~XzdXX_fS7ZA")
                             << QByteArray("selected-account") << "~XzdXX_fS7ZA";
    // 1733000000123 does not fit in 32 bits, so this row checks that the value is kept as 64-bit.
    QTest::newRow("milliseconds") << QByteArray("homeWidgetLastRefresh") << QVariant(qint64 {1733000000123})
                                  << QByteArray("home-widget-last-refresh") << "1733000000123";
    QTest::newRow("pending flag") << QByteArray("glassRenderPending") << QVariant(true)
                                  << QByteArray("glass-render-pending") << "true";
}

void TestPreferences::storedKeysAndValues()
{
    QFETCH(QByteArray, property);
    QFETCH(QVariant, value);
    QFETCH(QByteArray, key);
    QFETCH(QString, stored);

    // setProperty returns false if the name matches no writable property; the temporary
    // Preferences is destroyed at the end of this statement.
    QVERIFY(open()->setProperty(property, value));
    // A separate QSettings reads the file after that instance is gone, so the value must already
    // be on disk.
    QCOMPARE(readRaw(key).toString(), stored);
    // A second instance reads it back as the same typed value, enums included.
    QCOMPARE(open()->property(property), value);
    // The mask 0x7077 keeps the owner, group and other bits and ignores the user bits (0x0700);
    // only owner read and write may remain, which is mode 0600.
    QCOMPARE(QFileInfo(settingsPath()).permissions() & 0x7077, QFile::ReadOwner | QFile::WriteOwner);
}

void TestPreferences::valuesOfTheWrongKindReadAsDefault_data()
{
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QByteArray>("property");

    // Each row plants a value the property's type cannot hold, and reading the property must then
    // give the table's fallback.
    QTest::newRow("theme mode beyond the enumeration")
        << QByteArray("theme-mode") << QVariant(7) << QByteArray("themeMode");
    QTest::newRow("scheme variant not a number")
        << QByteArray("theme-scheme-variant") << QVariant("vivid") << QByteArray("themeSchemeVariant");
    QTest::newRow("bool as a word") << QByteArray("auto-refresh") << QVariant("yes")
                                    << QByteArray("autoRefresh");
    // 2^40 = 1099511627776 does not fit in an int, so it must read as the default rather than as a
    // truncated number.
    QTest::newRow("int beyond its range")
        << QByteArray("text-scale-delta") << QVariant(qint64 {1} << 40) << QByteArray("textScaleDelta");
}

void TestPreferences::valuesOfTheWrongKindReadAsDefault()
{
    QFETCH(QByteArray, key);
    QFETCH(QVariant, stored);
    QFETCH(QByteArray, property);

    // The value is planted before this Preferences exists.
    writeRaw({{"fluttertavlo." + key, stored}});
    const auto preferences = open();
    // Looks up the row to get its fallback; the QVERIFY catches a property name in the data that
    // matches no row.
    const auto entry = std::find_if(Preferences::table().begin(), Preferences::table().end(),
        [&](const Preferences::Entry& row) { return property == row.property; });
    QVERIFY(entry != Preferences::table().end());
    const QVariant value = preferences->property(property);
    QCOMPARE(asStored(value), entry->fallback);
}

void TestPreferences::photoStyleFallsBackToLegacyKey_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QVariant>("legacy");
    QTest::addColumn<Preferences::PhotoStyle>("expected");

    using Style = Preferences::PhotoStyle;
    // An in-range stored style wins; otherwise a true legacy timeline-thumbnail gives
    // SmallThumbnail, and FullAspect results when neither key helps, with 3 and -1 treated as
    // outside the enumeration.
    QTest::newRow("stored style wins") << QVariant(1) << QVariant(true) << Style::WideThumbnail;
    QTest::newRow("out of range, legacy true") << QVariant(3) << QVariant(true) << Style::SmallThumbnail;
    QTest::newRow("out of range, legacy absent") << QVariant(3) << QVariant() << Style::FullAspect;
    QTest::newRow("absent, legacy true") << QVariant() << QVariant(true) << Style::SmallThumbnail;
    QTest::newRow("absent, legacy false") << QVariant() << QVariant(false) << Style::FullAspect;
    QTest::newRow("negative, legacy true") << QVariant(-1) << QVariant(true) << Style::SmallThumbnail;
    QTest::newRow("not a number") << QVariant("wide") << QVariant() << Style::FullAspect;
}

void TestPreferences::photoStyleFallsBackToLegacyKey()
{
    QFETCH(QVariant, stored);
    QFETCH(QVariant, legacy);
    QFETCH(Preferences::PhotoStyle, expected);

    QVariantMap raw;
    // An invalid QVariant marks an absent key, which is left out of the file rather than written
    // empty.
    if (stored.isValid())
        raw.insert("fluttertavlo.timeline-photo-style", stored);
    if (legacy.isValid())
        raw.insert("fluttertavlo.timeline-thumbnail", legacy);
    writeRaw(raw);
    QCOMPARE(open()->timelinePhotoStyle(), expected);
}

void TestPreferences::frostedGlassWithoutShaderFilters()
{
    const auto preferences = open();
    // The stored choice is off before the renderer reports anything.
    preferences->setFrostedGlass(false);
    // The spies are attached after the first setter so that its signal does not count.
    QSignalSpy changed(preferences.get(), &Preferences::frostedGlassChanged);
    QSignalSpy renderer(preferences.get(), &Preferences::shaderFiltersSupportedChanged);

    // Without shader filters the effective value is forced to true, so frostedGlassChanged fires
    // along with the renderer's own signal.
    preferences->setShaderFiltersSupported(false);
    QCOMPARE(preferences->frostedGlass(), true);
    QCOMPARE(changed.count(), 1);
    QVERIFY(!preferences->shaderFiltersSupported());
    QCOMPARE(renderer.count(), 1);

    // While the value is forced, setting it changes only the stored text and emits nothing, which
    // is why the final count is 2 and not 3.
    preferences->setFrostedGlass(false);
    QCOMPARE(preferences->frostedGlass(), true);
    QCOMPARE(readRaw("frosted-glass").toString(), QStringLiteral("false"));
    // Once the filters are back, the stored false takes effect again and emits the second change.
    preferences->setShaderFiltersSupported(true);
    QCOMPARE(preferences->frostedGlass(), false);
    QCOMPARE(changed.count(), 2);
}

void TestPreferences::storingTheDefaultRemovesSomeKeys()
{
    // Selected account and glass-render-pending vanish from the file when set back to their
    // defaults, while biometric keeps an explicit "false".
    const auto preferences = open();
    preferences->setSelectedAccountId(QStringLiteral("fyjdyl"));
    preferences->setGlassRenderPending(true);
    preferences->setBiometric(true);
    preferences->setSelectedAccountId(QString());
    preferences->setGlassRenderPending(false);
    preferences->setBiometric(false);

    QCOMPARE(preferences->selectedAccountId(), QString());
    QCOMPARE(preferences->glassRenderPending(), false);
    QSettings raw(settingsPath(), QSettings::IniFormat);
    QVERIFY(!raw.contains("fluttertavlo.selected-account"));
    QVERIFY(!raw.contains("fluttertavlo.glass-render-pending"));
    QCOMPARE(raw.value("fluttertavlo.biometric").toString(), QStringLiteral("false"));
}

void TestPreferences::setterNotifiesAfterWrite()
{
    const auto preferences = open();
    QSignalSpy palette(preferences.get(), &Preferences::themePaletteIdChanged);
    QSignalSpy scale(preferences.get(), &Preferences::textScaleDeltaChanged);
    QSignalSpy sound(preferences.get(), &Preferences::soundEffectChanged);

    preferences->setThemePaletteId("me.orvane.Corvelle.palette.gray");
    // Setting the same value a second time emits nothing, so the palette spy counts 1.
    preferences->setThemePaletteId("me.orvane.Corvelle.palette.gray");
    preferences->setTextScaleDelta(1);

    QCOMPARE(palette.count(), 1);
    QCOMPARE(scale.count(), 1);
    // The signal of a property that was never touched stays silent.
    QCOMPARE(sound.count(), 0);
    QCOMPARE(preferences->themePaletteId(), QStringLiteral("me.orvane.Corvelle.palette.gray"));
    // The new value is already in the file when the setter returns.
    QCOMPARE(readRaw("theme-palette-id").toString(), QStringLiteral("me.orvane.Corvelle.palette.gray"));
}

void TestPreferences::failedWriteReachesCallerAndKeepsValue()
{
    // A folder where the settings file should be: every save fails.
    const QString path = m_dir->path() + "/blocked.conf";
    // mkpath puts a directory at the settings path, so QSettings can never write a file there.
    QVERIFY(QDir().mkpath(path));
    Preferences preferences(std::make_unique<QSettings>(path, QSettings::IniFormat));
    QSignalSpy changed(&preferences, &Preferences::themeModeChanged);

    // The setter throws StoreFailure to the caller, the in-memory value stays at its default
    // System, and no change signal fires.
    QVERIFY_THROWS_EXCEPTION(StoreFailure, preferences.setThemeMode(Preferences::ThemeMode::Dark));
    QCOMPARE(preferences.themeMode(), Preferences::ThemeMode::System);
    QCOMPARE(changed.count(), 0);
    // The same holds for a bool whose fallback is true.
    QVERIFY_THROWS_EXCEPTION(StoreFailure, preferences.setAutoRefresh(false));
    QCOMPARE(preferences.autoRefresh(), true);
}

void TestPreferences::malformedFileIsReplacedKeepingWhatItHeld()
{
    // The last line is not a key=value pair, while the theme-mode line before it holds a value
    // that must be kept.
    const QByteArray malformed = "[General]\nfluttertavlo.theme-mode=2\nnot a setting\n";
    {
        QFile file(settingsPath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(malformed);
    }
    const auto preferences = open();
    // Dark comes from the malformed file, so its readable value survives opening it.
    QCOMPARE(preferences->themeMode(), Preferences::ThemeMode::Dark);

    // The first save writes a replacement file; the restart below shows that it holds both the
    // carried-over theme mode and the new value.
    preferences->setAutoRefresh(false);
    QCOMPARE(preferences->autoRefresh(), false);
    const auto restarted = open();
    QCOMPARE(restarted->themeMode(), Preferences::ThemeMode::Dark);
    QCOMPARE(restarted->autoRefresh(), false);
    // A save from the restarted instance also works on the replacement file.
    restarted->setTextScaleDelta(1);
    QCOMPARE(open()->textScaleDelta(), 1);

    // The original bytes are set aside exactly once, beside the settings file, even after three
    // instances and two saves.
    const QStringList setAside = QDir(m_dir->path()).entryList({"Tavlo.conf.malformed-*"}, QDir::Files);
    QCOMPARE(setAside.size(), 1);
    QFile kept(m_dir->path() + '/' + setAside.first());
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), malformed);
}

// Written by hand instead of QTEST_GUILESS_MAIN, it likewise creates only a QCoreApplication
// before running the slots.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    TestPreferences test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_preferences.moc"
