#include "data/store/Preferences.h"

#include "core/errors/StoreFailure.h"
#include "core/log/Logger.h"

#include <QDateTime>
#include <QFile>
#include <QMetaEnum>
#include <QSettings>

#include <limits>
#include <optional>
#include <type_traits>

namespace tavlo {

namespace {

// Read only: the photo style's fallback from before the three styles.
constexpr auto kLegacyTimelineThumbnail = "timeline-thumbnail";

QString prefixed(const char* key)
{
    return QLatin1String(Preferences::kKeyPrefix) + QLatin1String(key);
}

template<typename T> std::optional<T> read(const QSettings& settings, const char* key)
{
    const QVariant value = settings.value(prefixed(key));
    if (!value.isValid())
        return std::nullopt;
    if constexpr (std::is_same_v<T, bool>) {
        if (value.typeId() == QMetaType::Bool)
            return value.toBool();
        // The INI file gives back every value as text.
        const QString text = value.toString();
        if (text == QLatin1String("true") || text == QLatin1String("false"))
            return text == QLatin1String("true");
        return std::nullopt;
    } else if constexpr (std::is_same_v<T, QString>) {
        return value.toString();
    } else {
        bool ok = false;
        const qint64 number = value.toLongLong(&ok);
        if (!ok)
            return std::nullopt;
        if constexpr (std::is_enum_v<T>) {
            if (!QMetaEnum::fromType<T>().valueToKey(int(number)) || number != qint64(int(number)))
                return std::nullopt;
            return T(number);
        } else {
            if (number < qint64(std::numeric_limits<T>::min())
                || number > qint64(std::numeric_limits<T>::max()))
                return std::nullopt;
            return T(number);
        }
    }
}

template<typename T> QVariant stored(const T& value)
{
    if constexpr (std::is_enum_v<T>)
        return int(value);
    else
        return value;
}

} // namespace

#define TAVLO_PREFERENCE_ENTRY(Type, name, setter, key, fallback, removal)                                   \
    {#name, key, stored<Type>(fallback)},

const QList<Preferences::Entry>& Preferences::table()
{
    static const QList<Entry> entries {TAVLO_PREFERENCES(TAVLO_PREFERENCE_ENTRY)};
    return entries;
}

#undef TAVLO_PREFERENCE_ENTRY

#define TAVLO_DEFINE_SETTER(Type, name, setter, key, fallback, removal)                                      \
    void Preferences::setter(Type value)                                                                     \
    {                                                                                                        \
        write(key, stored<Type>(value), Removal::removal, stored<Type>(fallback));                           \
    }

TAVLO_PREFERENCES(TAVLO_DEFINE_SETTER)

#undef TAVLO_DEFINE_SETTER

Preferences::Preferences(std::unique_ptr<QSettings> settings, QObject* parent)
    : QObject(parent)
    , m_settings(std::move(settings))
    , m_values(load())
{
    // QSettings knows that a file is malformed only once it has read it.
    if (m_settings->status() == QSettings::FormatError)
        replaceMalformedFile();
}

Preferences::~Preferences() = default;

void Preferences::setShaderFiltersSupported(bool supported)
{
    const bool changed = supported != m_shaderFiltersSupported;
    m_shaderFiltersSupported = supported;
    reload();
    if (changed)
        emit shaderFiltersSupportedChanged();
}

void Preferences::write(const char* key, const QVariant& value, Removal removal, const QVariant& fallback)
{
    if (removal == Removal::RemovedAtDefault && value == fallback)
        m_settings->remove(prefixed(key));
    else
        m_settings->setValue(prefixed(key), value);
    sync();
    reload();
}

#define TAVLO_LOAD_PREFERENCE(Type, name, setter, key, fallback, removal)                                    \
    values.name = read<Type>(*m_settings, key).value_or(fallback);

Preferences::Values Preferences::load() const
{
    Values values;
    TAVLO_PREFERENCES(TAVLO_LOAD_PREFERENCE)
    if (!read<PhotoStyle>(*m_settings, "timeline-photo-style"))
        values.timelinePhotoStyle = read<bool>(*m_settings, kLegacyTimelineThumbnail).value_or(false)
            ? PhotoStyle::SmallThumbnail
            : PhotoStyle::FullAspect;
    values.frostedGlass = values.frostedGlass || !m_shaderFiltersSupported;
    return values;
}

#undef TAVLO_LOAD_PREFERENCE

#define TAVLO_NOTIFY_CHANGE(Type, name, setter, key, fallback, removal)                                      \
    if (previous.name != m_values.name)                                                                      \
        emit name##Changed();

void Preferences::reload()
{
    const Values previous = std::exchange(m_values, load());
    TAVLO_PREFERENCES(TAVLO_NOTIFY_CHANGE)
}

#undef TAVLO_NOTIFY_CHANGE

void Preferences::sync()
{
    m_settings->sync();
    if (m_settings->status() == QSettings::NoError) {
        // Later saves keep the mode of the file they replace.
        QFile::setPermissions(m_settings->fileName(), QFile::ReadOwner | QFile::WriteOwner);
        return;
    }
    const QString path = m_settings->fileName();
    const QSettings::Format format = m_settings->format();
    const QString failure = m_settings->status() == QSettings::AccessError
        ? QStringLiteral("cannot be written")
        : QStringLiteral("is malformed");
    // QSettings keeps its first error for good and the unsaved change in
    // memory: a fresh object over the file drops both, so what is read again
    // is what is really stored and the next write is judged on its own.
    m_settings.reset();
    m_settings = std::make_unique<QSettings>(path, format);
    throw StoreFailure(QStringLiteral("the settings file %1 %2").arg(path, failure));
}

void Preferences::replaceMalformedFile()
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
    const QString setAside
        = path + QStringLiteral(".malformed-") + QDateTime::currentDateTime().toString("yyyyMMdd-HHmmss-zzz");
    // Closed first: nothing of it is unsaved, and QSettings objects of one file share what they read.
    m_settings.reset();
    const bool renamed = QFile::rename(path, setAside);
    m_settings = std::make_unique<QSettings>(path, format);
    if (!renamed)
        return;
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        m_settings->setValue(it.key(), it.value());
    m_settings->sync();
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    logger().error(
        QStringLiteral("The settings file %1 had lines that could not be read; it was set aside as %2")
            .arg(path, setAside));
}

} // namespace tavlo
