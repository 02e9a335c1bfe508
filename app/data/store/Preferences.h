#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

#include <memory>

class QSettings;

namespace tavlo {

// Every preference, one row each: C++ type, property name, setter, the key it is
// stored under (after the prefix "fluttertavlo."), its default, and whether
// storing the default removes the key instead.
#define TAVLO_PREFERENCES(X)                                                                                 \
    X(bool, frostedGlass, setFrostedGlass, "frosted-glass", false, Kept)                                     \
    X(bool, liquidGlass, setLiquidGlass, "liquid-glass", true, Kept)                                         \
    X(int, textScaleDelta, setTextScaleDelta, "text-scale-delta", 0, Kept)                                   \
    X(int, textHeightFactor, setTextHeightFactor, "text-height-factor", 0, Kept)                             \
    X(tavlo::Preferences::ThemeMode, themeMode, setThemeMode, "theme-mode", ThemeMode::System, Kept)         \
    X(tavlo::Preferences::ThemeEngine, themeEngine, setThemeEngine, "theme-engine", ThemeEngine::Auto, Kept) \
    X(tavlo::Preferences::SchemeVariant, themeSchemeVariant, setThemeSchemeVariant, "theme-scheme-variant",  \
        SchemeVariant::TonalSpot, Kept)                                                                      \
    X(QString, themeSeedColor, setThemeSeedColor, "theme-seed-color", QStringLiteral("FF00CCFF"), Kept)      \
    X(QString, themePaletteId, setThemePaletteId, "theme-palette-id",                                        \
        QStringLiteral("me.orvane.Corvelle.palette.clean"), Kept)                                            \
    X(tavlo::Preferences::PhotoStyle, timelinePhotoStyle, setTimelinePhotoStyle, "timeline-photo-style",     \
        PhotoStyle::FullAspect, Kept)                                                                        \
    X(bool, timelineNoAvatar, setTimelineNoAvatar, "timeline-no-avatar", false, Kept)                        \
    X(bool, timelineClassicMode, setTimelineClassicMode, "timeline-classic-mode", false, Kept)               \
    X(bool, hideFilteredContent, setHideFilteredContent, "hide-filtered-content", false, Kept)               \
    X(bool, selfPostsSortMenu, setSelfPostsSortMenu, "self-posts-sort-menu", false, Kept)                    \
    X(bool, keepRefreshPosition, setKeepRefreshPosition, "keep-refresh-position", false, Kept)               \
    X(bool, soundEffect, setSoundEffect, "sound-effect", true, Kept)                                         \
    X(bool, autoRefresh, setAutoRefresh, "auto-refresh", true, Kept)                                         \
    X(bool, publicTimeline, setPublicTimeline, "public-timeline", true, Kept)                                \
    X(bool, fullRepostText, setFullRepostText, "full-repost-text", false, Kept)                              \
    X(bool, biometric, setBiometric, "biometric", false, Kept)                                               \
    X(bool, multiPhotoTooltipShown, setMultiPhotoTooltipShown, "multi-photo-tooltip-shown", false, Kept)     \
    X(bool, glassRenderPending, setGlassRenderPending, "glass-render-pending", false, RemovedAtDefault)      \
    X(QString, selectedAccountId, setSelectedAccountId, "selected-account", QString(), RemovedAtDefault)     \
    X(qint64, homeWidgetLastRefresh, setHomeWidgetLastRefresh, "home-widget-last-refresh", 0, Kept)          \
    X(qint64, versionCheckLastTime, setVersionCheckLastTime, "version-check-last-time", 0, Kept)

// A property per preference, with a getter, a setter and a change signal.
#define TAVLO_DECLARE_PREFERENCE(Type, name, setter, key, fallback, removal)                                 \
    Q_PROPERTY(Type name READ name WRITE setter NOTIFY name##Changed)                                        \
public:                                                                                                      \
    Type name() const                                                                                        \
    {                                                                                                        \
        return m_values.name;                                                                                \
    }                                                                                                        \
    void setter(Type value);                                                                                 \
    Q_SIGNAL void name##Changed();

// The user's settings, stored in QSettings under "fluttertavlo." keys, as
// properties that QML binds to and C++ reads. Values are read once, when the
// object is made, and then follow its setters.
//
// A setter writes and syncs first and only then changes its property; a failed
// write throws StoreFailure and leaves the property as it was. A stored value
// of the wrong type or outside its enumeration reads as the default; the photo
// style then falls back to the legacy "timeline-thumbnail" (small thumbnails
// when true).
class Preferences : public QObject {
    Q_OBJECT
    // Whether the renderer draws shader image filters, which the liquid glass needs.
    Q_PROPERTY(bool shaderFiltersSupported READ shaderFiltersSupported NOTIFY shaderFiltersSupportedChanged)

public:
    enum class ThemeMode { System = 0, Light = 1, Dark = 2 };
    Q_ENUM(ThemeMode)
    // Which engine colours the themes.
    enum class ThemeEngine {
        // Colours generated from the seed colour and the scheme variant.
        Auto = 0,
        // One of the fixed palettes.
        Tavlo = 1,
    };
    Q_ENUM(ThemeEngine)
    // The Material dynamic scheme variants, in their stored order.
    enum class SchemeVariant {
        TonalSpot = 0,
        Fidelity = 1,
        Monochrome = 2,
        Neutral = 3,
        Vibrant = 4,
        Expressive = 5,
        Content = 6,
        Rainbow = 7,
        FruitSalad = 8,
    };
    Q_ENUM(SchemeVariant)
    // How timelines draw a status's photos.
    enum class PhotoStyle {
        // Photos keep their own proportions.
        FullAspect = 0,
        // Every photo cropped to 16:9.
        WideThumbnail = 1,
        // A small square beside the text.
        SmallThumbnail = 2,
    };
    Q_ENUM(PhotoStyle)

    enum class Removal { Kept, RemovedAtDefault };

    // One row of the table, for whoever needs to go through all of them.
    struct Entry {
        const char* property;
        const char* key;
        QVariant fallback;
    };
    static const QList<Entry>& table();

    static constexpr auto kKeyPrefix = "fluttertavlo.";

private:
#define TAVLO_PREFERENCE_FIELD(Type, name, setter, key, fallback, removal) Type name = fallback;
    struct Values {
        TAVLO_PREFERENCES(TAVLO_PREFERENCE_FIELD)
    };
#undef TAVLO_PREFERENCE_FIELD

public:
    explicit Preferences(std::unique_ptr<QSettings> settings, QObject* parent = nullptr);
    ~Preferences() override;

    // Whether the scene graph can draw shader image filters. Set by start-up
    // once the renderer is known; until then it is assumed it can. Without
    // them "frosted-glass" reads as true whatever is stored.
    void setShaderFiltersSupported(bool supported);
    bool shaderFiltersSupported() const
    {
        return m_shaderFiltersSupported;
    }
    Q_SIGNAL void shaderFiltersSupportedChanged();

    TAVLO_PREFERENCES(TAVLO_DECLARE_PREFERENCE)

private:
    void write(const char* key, const QVariant& value, Removal removal, const QVariant& fallback);
    // Reads every preference again and notifies the ones that changed.
    void reload();
    Values load() const;
    void sync();
    void replaceMalformedFile();

    std::unique_ptr<QSettings> m_settings;
    bool m_shaderFiltersSupported = true;
    Values m_values;
};

} // namespace tavlo
