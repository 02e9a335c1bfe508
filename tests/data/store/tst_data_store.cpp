/*
 * Tests DataStore, which keeps preferences in a QSettings INI file and the passcode in a
 * SecureStore. makeStore builds a new DataStore over the same file in the per-test folder, so
 * building a second one shows what survives a restart. writeRaw plants keys directly, to test how
 * stored values are read. Setters are checked for persistence, notification and failure. The
 * passcode coroutines are driven with awaitTask against a FakeSecureStore.
 */
#include "data/store/DataStore.h"
#include "data/store/StoreFailure.h"
#include "tests/data/store/AwaitTask.h"
#include "tests/data/store/FakeSecureStore.h"

#include <QCoroTask>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace tavlo;

class TestDataStore : public QObject {
    Q_OBJECT

private slots:
    void init();
    void defaults();
    void preferencesSurviveRestart();
    void photoStyleFallsBackToLegacyKey_data();
    void photoStyleFallsBackToLegacyKey();
    void frostedGlassWithoutShaderFilters();
    void storingNoneRemovesKeys();
    void setterNotifiesAfterWrite();
    void failedWriteReachesCallerAndKeepsValue();
    void malformedFileIsReplacedKeepingWhatItHeld();
    void passcodeIsKeptAsSaltedHash();
    void lockedStoreFailsPasscodeCalls();
    void draftImagesDirectoryIsPrivate();

private:
    // Each call opens its own QSettings on the same path. Values from an earlier store are seen
    // only if they reached the file.
    std::unique_ptr<DataStore> makeStore() const
    {
        return std::make_unique<DataStore>(
            std::make_unique<QSettings>(settingsPath(), QSettings::IniFormat), m_secrets);
    }
    QString settingsPath() const { return m_dir->path() + "/Tavlo.conf"; }
    // The QSettings destructor flushes the keys to the file, so a store built afterwards reads
    // them.
    void writeRaw(const QVariantMap& values) const
    {
        QSettings raw(settingsPath(), QSettings::IniFormat);
        for (auto it = values.begin(); it != values.end(); ++it)
            raw.setValue(it.key(), it.value());
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::shared_ptr<FakeSecureStore> m_secrets;
};

void TestDataStore::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_secrets = std::make_shared<FakeSecureStore>();
}

// These are the values a store returns while the file holds nothing.
void TestDataStore::defaults()
{
    const auto store = makeStore();
    QCOMPARE(store->getFrostedGlass(), false);
    QCOMPARE(store->getLiquidGlass(), true);
    QCOMPARE(store->getThemeSeedColor(), QStringLiteral("FF00CCFF"));
    QCOMPARE(store->getThemePaletteId(), QStringLiteral("me.orvane.Corvelle.palette.clean"));
    QCOMPARE(store->getThemeEngine(), int(TavloThemeEngine::Auto));
    QCOMPARE(store->getTimelinePhotoStyle(), TimelinePhotoStyle::FullAspect);
    QCOMPARE(store->getSoundEffect(), true);
    QCOMPARE(store->getAutoRefresh(), true);
    QCOMPARE(store->getPublicTimeline(), true);
    QCOMPARE(store->getSelectedAccountId(), std::nullopt);
    QCOMPARE(store->getHomeWidgetLastRefresh(), 0);
    QCOMPARE(store->themePaletteId(), QStringLiteral("me.orvane.Corvelle.palette.clean"));
}

void TestDataStore::preferencesSurviveRestart()
{
    {
        const auto store = makeStore();
        store->setFrostedGlass(true);
        store->setLiquidGlass(false);
        store->setTextScaleDelta(-2);
        store->setTextHeightFactor(3);
        store->setThemeMode(2);
        store->setThemeEngine(int(TavloThemeEngine::Tavlo));
        store->setThemeSchemeVariant(8);
        store->setThemeSeedColor("FF123456");
        store->setThemePaletteId("me.orvane.Corvelle.palette.night");
        store->setTimelinePhotoStyle(TimelinePhotoStyle::WideThumbnail);
        store->setTimelineNoAvatar(true);
        store->setTimelineClassicMode(true);
        store->setHideFilteredContent(true);
        store->setSelfPostsSortMenu(true);
        store->setKeepRefreshPosition(true);
        store->setSoundEffect(false);
        store->setAutoRefresh(false);
        store->setPublicTimeline(false);
        store->setFullRepostText(true);
        store->setBiometric(true);
        store->setMultiPhotoTooltipShown();
        store->setGlassRenderPending(true);
        store->setSelectedAccountId(QStringLiteral("~XzdXX_fS7ZA"));
        store->setHomeWidgetLastRefresh(1733000000123);
        store->setVersionCheckLastTime(1733000000456);
    }
    const auto store = makeStore();
    QCOMPARE(store->getFrostedGlass(), true);
    QCOMPARE(store->getLiquidGlass(), false);
    QCOMPARE(store->getTextScaleDelta(), -2);
    QCOMPARE(store->getTextHeightFactor(), 3);
    QCOMPARE(store->getThemeMode(), 2);
    QCOMPARE(store->getThemeEngine(), int(TavloThemeEngine::Tavlo));
    QCOMPARE(store->getThemeSchemeVariant(), 8);
    QCOMPARE(store->getThemeSeedColor(), QStringLiteral("FF123456"));
    QCOMPARE(store->getThemePaletteId(), QStringLiteral("me.orvane.Corvelle.palette.night"));
    QCOMPARE(store->getTimelinePhotoStyle(), TimelinePhotoStyle::WideThumbnail);
    QCOMPARE(store->getTimelineNoAvatar(), true);
    QCOMPARE(store->getTimelineClassicMode(), true);
    QCOMPARE(store->getHideFilteredContent(), true);
    QCOMPARE(store->getSelfPostsSortMenu(), true);
    QCOMPARE(store->getKeepRefreshPosition(), true);
    QCOMPARE(store->getSoundEffect(), false);
    QCOMPARE(store->getAutoRefresh(), false);
    QCOMPARE(store->getPublicTimeline(), false);
    QCOMPARE(store->getFullRepostText(), true);
    QCOMPARE(store->getBiometric(), true);
    QCOMPARE(store->getMultiPhotoTooltipShown(), true);
    QCOMPARE(store->getGlassRenderPending(), true);
    QCOMPARE(store->getSelectedAccountId(), QStringLiteral("~XzdXX_fS7ZA"));
    QCOMPARE(store->getHomeWidgetLastRefresh(), 1733000000123);
    QCOMPARE(store->getVersionCheckLastTime(), 1733000000456);
    QCOMPARE(store->themeEngine(), int(TavloThemeEngine::Tavlo));
    QCOMPARE(store->timelinePhotoStyle(), int(TimelinePhotoStyle::WideThumbnail));

    // The settings file must be readable and writable by its owner only.
    QCOMPARE(QFileInfo(settingsPath()).permissions() & 0x7077, QFile::ReadOwner | QFile::WriteOwner);
    QSettings raw(settingsPath(), QSettings::IniFormat);
    // One key for each of the 25 setters above, all under the fluttertavlo. prefix, so no extra
    // keys are written.
    QCOMPARE(raw.allKeys().size(), 25);
    for (const QString& key : raw.allKeys())
        QVERIFY2(key.startsWith("fluttertavlo."), qPrintable(key));
}

void TestDataStore::photoStyleFallsBackToLegacyKey_data()
{
    // A stored style in range, 1 here, wins. A stored 3, -1 or text counts as unusable, and so
    // does no stored style. In those cases a true legacy thumbnail flag gives SmallThumbnail, and
    // a false or absent flag gives FullAspect.
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QVariant>("legacy");
    QTest::addColumn<TimelinePhotoStyle>("expected");

    QTest::newRow("stored style wins") << QVariant(1) << QVariant(true) << TimelinePhotoStyle::WideThumbnail;
    QTest::newRow("out of range, legacy true")
        << QVariant(3) << QVariant(true) << TimelinePhotoStyle::SmallThumbnail;
    QTest::newRow("out of range, legacy absent")
        << QVariant(3) << QVariant() << TimelinePhotoStyle::FullAspect;
    QTest::newRow("absent, legacy true")
        << QVariant() << QVariant(true) << TimelinePhotoStyle::SmallThumbnail;
    QTest::newRow("absent, legacy false") << QVariant() << QVariant(false) << TimelinePhotoStyle::FullAspect;
    QTest::newRow("negative, legacy true")
        << QVariant(-1) << QVariant(true) << TimelinePhotoStyle::SmallThumbnail;
    QTest::newRow("not a number") << QVariant("wide") << QVariant() << TimelinePhotoStyle::FullAspect;
}

void TestDataStore::photoStyleFallsBackToLegacyKey()
{
    QFETCH(QVariant, stored);
    QFETCH(QVariant, legacy);
    QFETCH(TimelinePhotoStyle, expected);

    QVariantMap raw;
    // Only valid variants are written, so a row can leave either key absent.
    if (stored.isValid())
        raw.insert("fluttertavlo.timeline-photo-style", stored);
    if (legacy.isValid())
        raw.insert("fluttertavlo.timeline-thumbnail", legacy);
    writeRaw(raw);

    const auto store = makeStore();
    QCOMPARE(store->getTimelinePhotoStyle(), expected);
    QCOMPARE(store->timelinePhotoStyle(), int(expected));
}

// Without shader filters, frosted glass reads as on whatever is stored. The changed signal fires
// only when the effective value flips: once when support is lost, and once when it returns and the
// stored false shows again. Setting false while unsupported emits nothing, which is why the count
// ends at 2.
void TestDataStore::frostedGlassWithoutShaderFilters()
{
    const auto store = makeStore();
    store->setFrostedGlass(false);
    QSignalSpy changed(store.get(), &DataStore::frostedGlassChanged);

    store->setShaderFiltersSupported(false);
    QCOMPARE(store->getFrostedGlass(), true);
    QCOMPARE(store->frostedGlass(), true);
    QCOMPARE(changed.count(), 1);

    store->setFrostedGlass(false);
    QCOMPARE(store->getFrostedGlass(), true);
    store->setShaderFiltersSupported(true);
    QCOMPARE(store->getFrostedGlass(), false);
    QCOMPARE(changed.count(), 2);
}

// Setting the empty value removes the key instead of storing an empty or false entry.
void TestDataStore::storingNoneRemovesKeys()
{
    const auto store = makeStore();
    store->setSelectedAccountId(QStringLiteral("fyjdyl"));
    store->setGlassRenderPending(true);
    store->setSelectedAccountId(std::nullopt);
    store->setGlassRenderPending(false);

    QCOMPARE(store->getSelectedAccountId(), std::nullopt);
    QCOMPARE(store->getGlassRenderPending(), false);
    QSettings raw(settingsPath(), QSettings::IniFormat);
    QVERIFY(!raw.contains("fluttertavlo.selected-account"));
    QVERIFY(!raw.contains("fluttertavlo.glass-render-pending"));
}

// Setting the same palette twice emits once, so setters compare with the current value before
// writing and notifying. The Qt properties read the same values back.
void TestDataStore::setterNotifiesAfterWrite()
{
    const auto store = makeStore();
    QSignalSpy palette(store.get(), &DataStore::themePaletteIdChanged);
    QSignalSpy scale(store.get(), &DataStore::textScaleDeltaChanged);

    store->setThemePaletteId("me.orvane.Corvelle.palette.gray");
    store->setThemePaletteId("me.orvane.Corvelle.palette.gray");
    store->setTextScaleDelta(1);

    QCOMPARE(palette.count(), 1);
    QCOMPARE(scale.count(), 1);
    QCOMPARE(store->property("themePaletteId").toString(), QStringLiteral("me.orvane.Corvelle.palette.gray"));
    QCOMPARE(store->property("textScaleDelta").toInt(), 1);
}

void TestDataStore::failedWriteReachesCallerAndKeepsValue()
{
    // A folder where the settings file should be: every save fails.
    const QString path = m_dir->path() + "/blocked.conf";
    QVERIFY(QDir().mkpath(path));
    DataStore store(std::make_unique<QSettings>(path, QSettings::IniFormat), m_secrets);
    QSignalSpy changed(&store, &DataStore::themeModeChanged);

    // The failure is thrown, and neither the cached value nor the signal changes. A property
    // reader never sees a value that did not reach the file.
    QVERIFY_THROWS_EXCEPTION(StoreFailure, store.setThemeMode(2));
    QCOMPARE(store.themeMode(), 0);
    QCOMPARE(store.getThemeMode(), 0);
    QCOMPARE(changed.count(), 0);
    QVERIFY_THROWS_EXCEPTION(StoreFailure, store.setAutoRefresh(false));
    QCOMPARE(store.getAutoRefresh(), true);
}

// A file with a line QSettings cannot parse is still read for what it holds. The first write
// replaces it with a well-formed file and sets the original aside once under a .malformed- name,
// with its bytes unchanged. Later writes by other stores add no second copy.
void TestDataStore::malformedFileIsReplacedKeepingWhatItHeld()
{
    const QByteArray malformed = "[General]\nfluttertavlo.theme-mode=2\nnot a setting\n";
    {
        QFile file(settingsPath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(malformed);
    }
    const auto store = makeStore();
    QCOMPARE(store->getThemeMode(), 2);

    store->setAutoRefresh(false);
    QCOMPARE(store->getAutoRefresh(), false);
    const auto restarted = makeStore();
    QCOMPARE(restarted->getThemeMode(), 2);
    QCOMPARE(restarted->getAutoRefresh(), false);
    restarted->setTextScaleDelta(1);
    QCOMPARE(makeStore()->getTextScaleDelta(), 1);

    const QStringList setAside = QDir(m_dir->path()).entryList({"Tavlo.conf.malformed-*"}, QDir::Files);
    QCOMPARE(setAside.size(), 1);
    QFile kept(m_dir->path() + '/' + setAside.first());
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), malformed);
}

// DataStore passes the passcode through the same rules: salted hash, fresh text on each set,
// removal on nullopt, and a throw on a bare stored value.
void TestDataStore::passcodeIsKeptAsSaltedHash()
{
    const auto store = makeStore();
    QCOMPARE(awaitTask(store->hasPasscode()), false);
    QCOMPARE(awaitTask(store->verifyPasscode("1234")), false);

    awaitTask(store->setPasscode(QStringLiteral("1234")));
    const QString first = m_secrets->items.value("passcode");
    QVERIFY(first.startsWith("pbkdf2-sha256$"));
    QVERIFY(!first.contains("1234"));
    QCOMPARE(awaitTask(store->hasPasscode()), true);
    QCOMPARE(awaitTask(store->verifyPasscode("1234")), true);
    QCOMPARE(awaitTask(store->verifyPasscode("1235")), false);

    awaitTask(store->setPasscode(QStringLiteral("1234")));
    QVERIFY(m_secrets->items.value("passcode") != first);

    awaitTask(store->setPasscode(std::nullopt));
    QVERIFY(!m_secrets->items.contains("passcode"));
    QCOMPARE(awaitTask(store->hasPasscode()), false);

    m_secrets->items.insert("passcode", "1234");
    QVERIFY_THROWS_EXCEPTION(StoreFailure, awaitTask(store->verifyPasscode("1234")));
}

void TestDataStore::lockedStoreFailsPasscodeCalls()
{
    // The store is built before the lock is set, so only the passcode calls meet the locked secret
    // store.
    const auto store = makeStore();
    m_secrets->locked = true;
    QVERIFY_THROWS_EXCEPTION(StoreFailure, awaitTask(store->hasPasscode()));
    QVERIFY_THROWS_EXCEPTION(StoreFailure, awaitTask(store->setPasscode(QStringLiteral("1"))));
}

void TestDataStore::draftImagesDirectoryIsPrivate()
{
    // XDG_DATA_HOME is set before the store asks for the folder, so the path lands in the test
    // folder. The folder is created on request with owner-only access.
    qputenv("XDG_DATA_HOME", m_dir->path().toUtf8());
    const auto store = makeStore();
    const QString directory = store->getDraftImagesDirectory();
    QCOMPARE(directory, m_dir->path() + "/me.orvane/Tavlo/Documents/draft_images");
    QVERIFY(QFileInfo(directory).isDir());
    QCOMPARE(
        QFileInfo(directory).permissions() & 0x7077, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// The organization and application names set here form the path segments under XDG_DATA_HOME that
// draftImagesDirectoryIsPrivate expects.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName("me.orvane");
    QCoreApplication::setApplicationName("Tavlo");
    TestDataStore test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_data_store.moc"
