/*
 * Keeps the app's preferences in a QSettings file, and the account list, widget credentials and
 * passcode hash in the secure store. Each preference is stored under kKeyPrefix followed by its
 * name, and the setters write and sync at once. The preferences with a change signal also keep a
 * cached copy, filled by the constructor, which notify updates and signals only when it differs. A
 * failed sync swaps in a fresh QSettings over the same file and throws StoreFailure, and a file
 * that QSettings reports as malformed at start is set aside with its readable values copied into a
 * new one. The secure-store methods are coroutines that await its read, write and remove.
 */
#include "data/store/DataStore.h"

#include "common/OrderedJsonObject.h"
#include "common/TavloNames.h"
#include "common/WidgetCredentials.h"
#include "core/errors/DecodingFailure.h"
#include "core/log/Logger.h"
#include "core/util/RunOnWorker.h"
#include "data/boxes/JsonText.h"
#include "data/store/AppDirectories.h"
#include "data/store/PasscodeHash.h"
#include "data/store/SecureStore.h"
#include "data/store/StoreFailure.h"

#include <QDateTime>
#include <QFile>
#include <QJsonArray>
#include <QSettings>

#include <exception>

namespace tavlo {

namespace {

// Setting names; each is read and written through prefixed(), as kKeyPrefix followed by the name.
constexpr auto kFrostedGlass = "frosted-glass";
constexpr auto kLiquidGlass = "liquid-glass";
constexpr auto kTextScaleDelta = "text-scale-delta";
constexpr auto kTextHeightFactor = "text-height-factor";
constexpr auto kThemeMode = "theme-mode";
constexpr auto kThemeEngine = "theme-engine";
constexpr auto kThemeSchemeVariant = "theme-scheme-variant";
constexpr auto kThemeSeedColor = "theme-seed-color";
constexpr auto kThemePaletteId = "theme-palette-id";
constexpr auto kTimelinePhotoStyle = "timeline-photo-style";
constexpr auto kTimelineNoAvatar = "timeline-no-avatar";
constexpr auto kTimelineClassicMode = "timeline-classic-mode";
constexpr auto kHideFilteredContent = "hide-filtered-content";
constexpr auto kSelfPostsSortMenu = "self-posts-sort-menu";
constexpr auto kKeepRefreshPosition = "keep-refresh-position";
constexpr auto kSoundEffect = "sound-effect";
constexpr auto kAutoRefresh = "auto-refresh";
constexpr auto kPublicTimeline = "public-timeline";
constexpr auto kFullRepostText = "full-repost-text";
constexpr auto kBiometric = "biometric";
constexpr auto kMultiPhotoTooltipShown = "multi-photo-tooltip-shown";
constexpr auto kGlassRenderPending = "glass-render-pending";
constexpr auto kSelectedAccount = "selected-account";
constexpr auto kHomeWidgetLastRefresh = "home-widget-last-refresh";
constexpr auto kVersionCheckLastTime = "version-check-last-time";
// Read only: the photo-style getter's fallback from before the three styles.
constexpr auto kLegacyTimelineThumbnail = "timeline-thumbnail";

QString prefixed(const char* key)
{
    return QLatin1String(DataStore::kKeyPrefix) + QLatin1String(key);
}

// Called both after loading and before saving, so the tokens of every account the store handles
// are masked in later log lines.
void registerSecrets(const QList<UserAccount>& accounts)
{
    for (const UserAccount& account : accounts) {
        logger().registerSecret(account.credentials.token);
        logger().registerSecret(account.credentials.tokenSecret);
    }
}

} // namespace

// The cache members are filled by the getters, which read m_settings, so m_settings must be
// declared before them for this list to work.
DataStore::DataStore(
    std::unique_ptr<QSettings> settings, std::shared_ptr<SecureStore> secureStore, QObject* parent)
    : QObject(parent)
    , m_settings(std::move(settings))
    , m_secureStore(std::move(secureStore))
    , m_timelinePhotoStyle(getTimelinePhotoStyle())
    , m_timelineNoAvatar(getTimelineNoAvatar())
    , m_themeMode(getThemeMode())
    , m_textScaleDelta(getTextScaleDelta())
    , m_textHeightFactor(getTextHeightFactor())
    , m_themeSeedColor(getThemeSeedColor())
    , m_themeSchemeVariant(getThemeSchemeVariant())
    , m_themeEngine(getThemeEngine())
    , m_themePaletteId(getThemePaletteId())
    , m_liquidGlass(getLiquidGlass())
    , m_frostedGlass(getFrostedGlass())
    , m_hideFilteredContent(getHideFilteredContent())
    , m_selfPostsSortMenu(getSelfPostsSortMenu())
    , m_timelineClassicMode(getTimelineClassicMode())
    , m_keepRefreshPosition(getKeepRefreshPosition())
{
    // The caches already hold what QSettings could parse, which are the same values
    // replaceMalformedFile copies into the new file.
    if (m_settings->status() == QSettings::FormatError)
        replaceMalformedFile();
}

DataStore::~DataStore() = default;

// Frosted glass is forced on when shader filters are unsupported, so a change of support
// re-evaluates the getter and the cache and signal follow.
void DataStore::setShaderFiltersSupported(bool supported)
{
    m_shaderFiltersSupported = supported;
    notify(m_frostedGlass, getFrostedGlass(), &DataStore::frostedGlassChanged);
}

bool DataStore::getFrostedGlass() const
{
    // Without shader filters this is true whatever is stored; with them it is the stored value, or
    // false when that is absent.
    return !m_shaderFiltersSupported || readBool(kFrostedGlass, false);
}

void DataStore::setFrostedGlass(bool value)
{
    store(kFrostedGlass, value);
    // Notified with the getter rather than value, since the stored choice may be overridden by the
    // lack of shader filters.
    notify(m_frostedGlass, getFrostedGlass(), &DataStore::frostedGlassChanged);
}

bool DataStore::getLiquidGlass() const
{
    return readBool(kLiquidGlass, true);
}

void DataStore::setLiquidGlass(bool value)
{
    store(kLiquidGlass, value);
    // Unlike frosted glass, the cache takes the value directly, as nothing overrides it.
    notify(m_liquidGlass, value, &DataStore::liquidGlassChanged);
}

int DataStore::getTextScaleDelta() const
{
    return int(readInteger(kTextScaleDelta, 0));
}

void DataStore::setTextScaleDelta(int value)
{
    store(kTextScaleDelta, value);
    notify(m_textScaleDelta, value, &DataStore::textScaleDeltaChanged);
}

int DataStore::getTextHeightFactor() const
{
    return int(readInteger(kTextHeightFactor, 0));
}

void DataStore::setTextHeightFactor(int value)
{
    store(kTextHeightFactor, value);
    notify(m_textHeightFactor, value, &DataStore::textHeightFactorChanged);
}

int DataStore::getThemeMode() const
{
    return int(readInteger(kThemeMode, 0));
}

void DataStore::setThemeMode(int value)
{
    store(kThemeMode, value);
    notify(m_themeMode, value, &DataStore::themeModeChanged);
}

int DataStore::getThemeEngine() const
{
    return int(readInteger(kThemeEngine, int(TavloThemeEngine::Auto)));
}

void DataStore::setThemeEngine(int value)
{
    store(kThemeEngine, value);
    notify(m_themeEngine, value, &DataStore::themeEngineChanged);
}

int DataStore::getThemeSchemeVariant() const
{
    return int(readInteger(kThemeSchemeVariant, 0));
}

void DataStore::setThemeSchemeVariant(int value)
{
    store(kThemeSchemeVariant, value);
    notify(m_themeSchemeVariant, value, &DataStore::themeSchemeVariantChanged);
}

QString DataStore::getThemeSeedColor() const
{
    return readString(kThemeSeedColor).value_or(QLatin1String(kDefaultSeedColor));
}

void DataStore::setThemeSeedColor(const QString& value)
{
    store(kThemeSeedColor, value);
    notify(m_themeSeedColor, value, &DataStore::themeSeedColorChanged);
}

QString DataStore::getThemePaletteId() const
{
    return readString(kThemePaletteId).value_or(QLatin1String(kDefaultPaletteId));
}

void DataStore::setThemePaletteId(const QString& value)
{
    store(kThemePaletteId, value);
    notify(m_themePaletteId, value, &DataStore::themePaletteIdChanged);
}

TimelinePhotoStyle DataStore::getTimelinePhotoStyle() const
{
    // -1 marks a missing or non-numeric value. A stored number from FullAspect to SmallThumbnail
    // is taken as is. Anything else falls back to the legacy boolean: true gives SmallThumbnail,
    // and false or absent gives FullAspect. The range test relies on the enum's values lying
    // between those two.
    const qint64 stored = readInteger(kTimelinePhotoStyle, -1);
    if (stored >= int(TimelinePhotoStyle::FullAspect) && stored <= int(TimelinePhotoStyle::SmallThumbnail))
        return TimelinePhotoStyle(stored);
    return readBool(kLegacyTimelineThumbnail, false) ? TimelinePhotoStyle::SmallThumbnail
                                                     : TimelinePhotoStyle::FullAspect;
}

void DataStore::setTimelinePhotoStyle(TimelinePhotoStyle value)
{
    store(kTimelinePhotoStyle, int(value));
    notify(m_timelinePhotoStyle, value, &DataStore::timelinePhotoStyleChanged);
}

bool DataStore::getTimelineNoAvatar() const
{
    return readBool(kTimelineNoAvatar, false);
}

void DataStore::setTimelineNoAvatar(bool value)
{
    store(kTimelineNoAvatar, value);
    notify(m_timelineNoAvatar, value, &DataStore::timelineNoAvatarChanged);
}

bool DataStore::getTimelineClassicMode() const
{
    return readBool(kTimelineClassicMode, false);
}

void DataStore::setTimelineClassicMode(bool value)
{
    store(kTimelineClassicMode, value);
    notify(m_timelineClassicMode, value, &DataStore::timelineClassicModeChanged);
}

bool DataStore::getHideFilteredContent() const
{
    return readBool(kHideFilteredContent, false);
}

void DataStore::setHideFilteredContent(bool value)
{
    store(kHideFilteredContent, value);
    notify(m_hideFilteredContent, value, &DataStore::hideFilteredContentChanged);
}

bool DataStore::getSelfPostsSortMenu() const
{
    return readBool(kSelfPostsSortMenu, false);
}

void DataStore::setSelfPostsSortMenu(bool value)
{
    store(kSelfPostsSortMenu, value);
    notify(m_selfPostsSortMenu, value, &DataStore::selfPostsSortMenuChanged);
}

bool DataStore::getKeepRefreshPosition() const
{
    return readBool(kKeepRefreshPosition, false);
}

void DataStore::setKeepRefreshPosition(bool value)
{
    store(kKeepRefreshPosition, value);
    notify(m_keepRefreshPosition, value, &DataStore::keepRefreshPositionChanged);
}

bool DataStore::getSoundEffect() const
{
    return readBool(kSoundEffect, true);
}

void DataStore::setSoundEffect(bool value)
{
    // This setter and those below have no cached copy or change signal; readers call the getter
    // each time for the current value.
    store(kSoundEffect, value);
}

bool DataStore::getAutoRefresh() const
{
    return readBool(kAutoRefresh, true);
}

void DataStore::setAutoRefresh(bool value)
{
    store(kAutoRefresh, value);
}

bool DataStore::getPublicTimeline() const
{
    return readBool(kPublicTimeline, true);
}

void DataStore::setPublicTimeline(bool value)
{
    store(kPublicTimeline, value);
}

bool DataStore::getFullRepostText() const
{
    return readBool(kFullRepostText, false);
}

void DataStore::setFullRepostText(bool value)
{
    store(kFullRepostText, value);
}

bool DataStore::getBiometric() const
{
    return readBool(kBiometric, false);
}

void DataStore::setBiometric(bool value)
{
    store(kBiometric, value);
}

bool DataStore::getMultiPhotoTooltipShown() const
{
    return readBool(kMultiPhotoTooltipShown, false);
}

void DataStore::setMultiPhotoTooltipShown()
{
    store(kMultiPhotoTooltipShown, true);
}

bool DataStore::getGlassRenderPending() const
{
    return readBool(kGlassRenderPending, false);
}

void DataStore::setGlassRenderPending(bool value)
{
    // False removes the key instead of storing false; the getter's fallback reads it back as false
    // either way.
    if (value)
        store(kGlassRenderPending, true);
    else
        removeKey(kGlassRenderPending);
}

std::optional<QString> DataStore::getSelectedAccountId() const
{
    return readString(kSelectedAccount);
}

void DataStore::setSelectedAccountId(const std::optional<QString>& uniqueId)
{
    // Clearing removes the key, so the getter then finds no value and returns nullopt.
    if (uniqueId)
        store(kSelectedAccount, *uniqueId);
    else
        removeKey(kSelectedAccount);
}

qint64 DataStore::getHomeWidgetLastRefresh() const
{
    return readInteger(kHomeWidgetLastRefresh, 0);
}

void DataStore::setHomeWidgetLastRefresh(qint64 value)
{
    // Stored as a 64-bit integer; an absent or non-numeric value reads back as 0.
    store(kHomeWidgetLastRefresh, value);
}

qint64 DataStore::getVersionCheckLastTime() const
{
    return readInteger(kVersionCheckLastTime, 0);
}

void DataStore::setVersionCheckLastTime(qint64 value)
{
    store(kVersionCheckLastTime, value);
}

// g++ 12 mishandles temporaries inside a co_await expression, so every
// awaited call below takes named values only.
QCoro::Task<QList<UserAccount>> DataStore::getAccountList()
{
    // A read failure propagates from readAccountListText, and no stored list gives an empty list.
    const std::optional<QString> text = co_await readAccountListText();
    if (!text)
        co_return {};
    try {
        QList<UserAccount> accounts;
        const QJsonValue list = JsonText::decode(text->toUtf8());
        if (!list.isArray())
            throw DecodingFailure(QStringLiteral("the account list is not a JSON array"));
        const QJsonArray entries = list.toArray();
        for (const QJsonValue entry : entries) {
            // One entry that is not an object discards the whole list: the catch below logs and
            // returns an empty list.
            if (!entry.isObject())
                throw DecodingFailure(QStringLiteral("an account is not a JSON object"));
            accounts.append(UserAccount::fromJson(entry.toObject()));
        }
        // Secrets are registered only once every entry has decoded.
        registerSecrets(accounts);
        co_return accounts;
    } catch (const DecodingFailure&) {
        logger().error(QStringLiteral("getAccountList error"), std::current_exception());
        co_return {};
    }
}

QCoro::Task<> DataStore::saveAccountList(QList<UserAccount> accounts)
{
    try {
        // Set by readAccountListText and by a successful save, and cleared by a failed read, so a
        // list that could not be read is not replaced by this save.
        if (!m_accountListReadable)
            throw StoreFailure(
                QStringLiteral("the stored account list was not read successfully before this save"));
        registerSecrets(accounts);
        std::vector<OrderedJsonValue> list;
        for (const UserAccount& account : accounts)
            list.emplace_back(account.toJson());
        QByteArray text;
        // The entries are written as one JSON array in UTF-8 and stored as a single item.
        OrderedJsonValue(std::move(list)).writeTo(text);
        const QString key = QLatin1String(names::kAccountListItem);
        const QString value = QString::fromUtf8(text);
        // The flag is set only after the write has finished; a failed write is logged, rethrown
        // and leaves the flag as it was.
        co_await m_secureStore->write(key, value);
        m_accountListReadable = true;
    } catch (...) {
        logger().error(QStringLiteral("saveAccountList error"), std::current_exception());
        throw;
    }
}

QCoro::Task<std::optional<QString>> DataStore::readAccountListText()
{
    const QString key = QLatin1String(names::kAccountListItem);
    // The flag records whether the stored list is known, which saveAccountList requires before
    // writing; a read error is logged and still rethrown.
    try {
        std::optional<QString> text = co_await m_secureStore->read(key);
        m_accountListReadable = true;
        co_return text;
    } catch (...) {
        m_accountListReadable = false;
        logger().error(QStringLiteral("getAccountList error"), std::current_exception());
        throw;
    }
}

QCoro::Task<> DataStore::setWidgetCredentials(QList<UserAccount> accounts)
{
    WidgetCredentials credentials;
    // The whole item is rewritten from this list, holding each account's token pair keyed by its
    // uniqueId.
    for (const UserAccount& account : accounts)
        credentials.insert(account.uniqueId, {account.credentials.token, account.credentials.tokenSecret});
    const QString key = QLatin1String(names::kWidgetCredentialsItem);
    const QString value = QString::fromUtf8(credentials.toJson());
    co_await m_secureStore->write(key, value);
}

QCoro::Task<> DataStore::clearWidgetCredentials()
{
    const QString key = QLatin1String(names::kWidgetCredentialsItem);
    co_await m_secureStore->remove(key);
}

QCoro::Task<bool> DataStore::hasPasscode()
{
    const QString key = QLatin1String(names::kPasscodeItem);
    const std::optional<QString> stored = co_await m_secureStore->read(key);
    // Any stored value counts, whatever it contains.
    co_return stored.has_value();
}

QCoro::Task<bool> DataStore::verifyPasscode(QString passcode)
{
    const QString key = QLatin1String(names::kPasscodeItem);
    const std::optional<QString> stored = co_await m_secureStore->read(key);
    if (!stored)
        co_return false;
    // The hash comparison runs through runOnWorker, off the calling thread; with no stored hash
    // the result is false without running it.
    const bool matches = co_await runOnWorker(&PasscodeHash::matches, *stored, std::move(passcode));
    co_return matches;
}

QCoro::Task<> DataStore::setPasscode(std::optional<QString> passcode)
{
    const QString key = QLatin1String(names::kPasscodeItem);
    // No passcode removes the item, after which hasPasscode returns false.
    if (!passcode) {
        co_await m_secureStore->remove(key);
        co_return;
    }
    // The passcode is hashed on a worker, and only the hash is written.
    const QString hash = co_await runOnWorker(&PasscodeHash::make, *passcode);
    co_await m_secureStore->write(key, hash);
}

QString DataStore::getDraftImagesDirectory() const
{
    // Built and made owner-only on each call; ensurePrivate throws StoreFailure when the folder
    // cannot be made.
    QString path = AppDirectories::documents() + QStringLiteral("/draft_images");
    AppDirectories::ensurePrivate(path);
    return path;
}

bool DataStore::readBool(const char* key, bool fallback) const
{
    // A value already held as a boolean is used directly; INI text goes through the checks below.
    const QVariant value = m_settings->value(prefixed(key));
    if (value.typeId() == QMetaType::Bool)
        return value.toBool();
    // The INI file gives back every value as text.
    const QString text = value.toString();
    // Only the exact words "true" and "false" count, so "1", "yes" or "True" give the fallback.
    if (text == QLatin1String("true"))
        return true;
    if (text == QLatin1String("false"))
        return false;
    return fallback;
}

qint64 DataStore::readInteger(const char* key, qint64 fallback) const
{
    bool ok = false;
    // A missing key gives an invalid QVariant, which fails the conversion. Absent or non-numeric
    // text such as "abc" therefore gives the fallback, while "12" gives 12.
    const qint64 value = m_settings->value(prefixed(key)).toLongLong(&ok);
    return ok ? value : fallback;
}

std::optional<QString> DataStore::readString(const char* key) const
{
    const QVariant value = m_settings->value(prefixed(key));
    // Only an absent key gives nullopt; a present key comes back as its text.
    if (!value.isValid())
        return std::nullopt;
    return value.toString();
}

void DataStore::store(const char* key, const QVariant& value)
{
    // Every setter calls this before notify, so when the sync throws, the cache and its signal
    // keep the old value.
    m_settings->setValue(prefixed(key), value);
    sync();
}

void DataStore::removeKey(const char* key)
{
    m_settings->remove(prefixed(key));
    sync();
}

void DataStore::sync()
{
    m_settings->sync();
    if (m_settings->status() == QSettings::NoError) {
        // Later saves keep the mode of the file they replace.
        QFile::setPermissions(m_settings->fileName(), QFile::ReadOwner | QFile::WriteOwner);
        return;
    }
    const QString path = m_settings->fileName();
    const QSettings::Format format = m_settings->format();
    // Any status other than AccessError is reported as malformed.
    const QString failure = m_settings->status() == QSettings::AccessError
        ? QStringLiteral("cannot be written")
        : QStringLiteral("is malformed");
    // QSettings keeps its first error for good and the unsaved change in
    // memory: a fresh object over the file drops both, so the getters give
    // what is really stored and the next write is judged on its own.
    m_settings.reset();
    m_settings = std::make_unique<QSettings>(path, format);
    // Thrown after the replacement, so the object is ready for the next call.
    throw StoreFailure(QStringLiteral("the settings file %1 %2").arg(path, failure));
}

void DataStore::replaceMalformedFile()
{
    // QSettings reports a file with lines it cannot parse as malformed and, on
    // the next save, rewrites it without them while still reporting the save
    // as failed. Instead, what it could read moves into a new file at once,
    // and the old file is kept beside it.
    const QString path = m_settings->fileName();
    const QSettings::Format format = m_settings->format();
    QVariantMap values;
    for (const QString& key : m_settings->allKeys())
        values.insert(key, m_settings->value(key));
    // The set-aside file is named by the local time down to milliseconds and kept beside the
    // original.
    const QString setAside
        = path + QStringLiteral(".malformed-") + QDateTime::currentDateTime().toString("yyyyMMdd-HHmmss-zzz");
    // Closed first: nothing of it is unsaved, and QSettings objects of one file share what they read.
    m_settings.reset();
    const bool renamed = QFile::rename(path, setAside);
    m_settings = std::make_unique<QSettings>(path, format);
    // When the rename fails, the new object reads the original file again, and nothing is copied
    // or logged.
    if (!renamed)
        return;
    // Keys from allKeys() already include the prefix, so they are copied unchanged; the new file
    // is then synced and made 0600 at once.
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        m_settings->setValue(it.key(), it.value());
    m_settings->sync();
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    logger().error(
        QStringLiteral("The settings file %1 had lines that could not be read; it was set aside as %2")
            .arg(path, setAside));
}

template<typename T> void DataStore::notify(T& field, const T& value, void (DataStore::*changed)())
{
    // Setting the value that is already cached emits nothing, so repeated setters signal at most
    // once per change.
    if (field == value)
        return;
    field = value;
    emit(this->*changed)();
}

} // namespace tavlo
