#pragma once

#include "data/store/ThemeDefaults.h"
#include "data/store/TimelinePhotoStyle.h"
#include "data/store/UserAccount.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>

class QSettings;

namespace tavlo {

class SecureStore;

// The store of the user's settings (QSettings, every key under
// "fluttertavlo."), the secret items (account list, passcode, the widget's
// credentials) and the draft images folder. The appearance settings are also
// properties that notify QML and C++ listeners when a setter changed them.
//
// Getters are synchronous and give the default for an absent or unreadable
// value. Setters write and sync first and only then update their property; a
// failed write throws StoreFailure and leaves the property unchanged.
class DataStore : public QObject {
    Q_OBJECT

    Q_PROPERTY(int timelinePhotoStyle READ timelinePhotoStyle NOTIFY timelinePhotoStyleChanged)
    Q_PROPERTY(bool timelineNoAvatar READ timelineNoAvatar NOTIFY timelineNoAvatarChanged)
    Q_PROPERTY(int themeMode READ themeMode NOTIFY themeModeChanged)
    Q_PROPERTY(int textScaleDelta READ textScaleDelta NOTIFY textScaleDeltaChanged)
    Q_PROPERTY(int textHeightFactor READ textHeightFactor NOTIFY textHeightFactorChanged)
    Q_PROPERTY(QString themeSeedColor READ themeSeedColor NOTIFY themeSeedColorChanged)
    Q_PROPERTY(int themeSchemeVariant READ themeSchemeVariant NOTIFY themeSchemeVariantChanged)
    Q_PROPERTY(int themeEngine READ themeEngine NOTIFY themeEngineChanged)
    Q_PROPERTY(QString themePaletteId READ themePaletteId NOTIFY themePaletteIdChanged)
    Q_PROPERTY(bool liquidGlass READ liquidGlass NOTIFY liquidGlassChanged)
    Q_PROPERTY(bool frostedGlass READ frostedGlass NOTIFY frostedGlassChanged)
    Q_PROPERTY(bool hideFilteredContent READ hideFilteredContent NOTIFY hideFilteredContentChanged)
    Q_PROPERTY(bool selfPostsSortMenu READ selfPostsSortMenu NOTIFY selfPostsSortMenuChanged)
    Q_PROPERTY(bool timelineClassicMode READ timelineClassicMode NOTIFY timelineClassicModeChanged)
    Q_PROPERTY(bool keepRefreshPosition READ keepRefreshPosition NOTIFY keepRefreshPositionChanged)

public:
    static constexpr auto kKeyPrefix = "fluttertavlo.";

    // A store over the given preferences and secret store; the properties
    // start from the stored values.
    DataStore(std::unique_ptr<QSettings> settings, std::shared_ptr<SecureStore> secureStore,
        QObject* parent = nullptr);
    ~DataStore() override;

    // Whether the scene graph can draw shader image filters. Set by start-up
    // once the renderer is known; until then it is assumed it can. Without
    // them "frosted-glass" reads as true whatever is stored.
    void setShaderFiltersSupported(bool supported);

    // Preferences, one getter and setter each.
    bool getFrostedGlass() const;
    void setFrostedGlass(bool value);
    bool getLiquidGlass() const;
    void setLiquidGlass(bool value);
    int getTextScaleDelta() const;
    void setTextScaleDelta(int value);
    int getTextHeightFactor() const;
    void setTextHeightFactor(int value);
    // 0 system, 1 light, 2 dark.
    int getThemeMode() const;
    void setThemeMode(int value);
    // The index of a TavloThemeEngine.
    int getThemeEngine() const;
    void setThemeEngine(int value);
    int getThemeSchemeVariant() const;
    void setThemeSchemeVariant(int value);
    QString getThemeSeedColor() const;
    void setThemeSeedColor(const QString& value);
    QString getThemePaletteId() const;
    void setThemePaletteId(const QString& value);
    // The stored style when it is a known one; otherwise the legacy
    // "timeline-thumbnail" decides (small thumbnails when true).
    TimelinePhotoStyle getTimelinePhotoStyle() const;
    void setTimelinePhotoStyle(TimelinePhotoStyle value);
    bool getTimelineNoAvatar() const;
    void setTimelineNoAvatar(bool value);
    bool getTimelineClassicMode() const;
    void setTimelineClassicMode(bool value);
    bool getHideFilteredContent() const;
    void setHideFilteredContent(bool value);
    bool getSelfPostsSortMenu() const;
    void setSelfPostsSortMenu(bool value);
    bool getKeepRefreshPosition() const;
    void setKeepRefreshPosition(bool value);
    bool getSoundEffect() const;
    void setSoundEffect(bool value);
    bool getAutoRefresh() const;
    void setAutoRefresh(bool value);
    bool getPublicTimeline() const;
    void setPublicTimeline(bool value);
    bool getFullRepostText() const;
    void setFullRepostText(bool value);
    bool getBiometric() const;
    void setBiometric(bool value);
    bool getMultiPhotoTooltipShown() const;
    // The tooltip is shown once; there is no way back.
    void setMultiPhotoTooltipShown();
    bool getGlassRenderPending() const;
    // Storing false removes the key.
    void setGlassRenderPending(bool value);
    // The unique id of the current account; storing none removes the key.
    std::optional<QString> getSelectedAccountId() const;
    void setSelectedAccountId(const std::optional<QString>& uniqueId);
    // Milliseconds since 1970.
    qint64 getHomeWidgetLastRefresh() const;
    void setHomeWidgetLastRefresh(qint64 value);
    qint64 getVersionCheckLastTime() const;
    void setVersionCheckLastTime(qint64 value);

    // The stored accounts in list order. An absent item is an empty list, and
    // so is one that does not decode (logged as "getAccountList error"; the
    // next save replaces it). A secret store that fails or is locked throws
    // StoreFailure: that is not an empty list.
    QCoro::Task<QList<UserAccount>> getAccountList();
    // Throws StoreFailure when the write fails. The list saved is built from
    // the stored one, so saving is refused (StoreFailure) until a read of it
    // succeeded, and again after a read failed: a list that exists but could
    // not be read is never replaced by one made without it.
    QCoro::Task<> saveAccountList(QList<UserAccount> accounts);

    // The access tokens of all accounts, for the widget: {"<unique id>":
    // {"token", "secret"}}; a later account with the same id wins. Failures
    // throw StoreFailure.
    QCoro::Task<> setWidgetCredentials(QList<UserAccount> accounts);
    QCoro::Task<> clearWidgetCredentials();

    // The passcode of the application lock, kept only as a salted hash.
    // Failures of the secret store throw StoreFailure.
    QCoro::Task<bool> hasPasscode();
    QCoro::Task<bool> verifyPasscode(QString passcode);
    // None removes the passcode.
    QCoro::Task<> setPasscode(std::optional<QString> passcode);

    // The "draft_images" folder of the application's documents, created when
    // missing. Throws StoreFailure when it cannot be made.
    QString getDraftImagesDirectory() const;

    // The notifying copies of the appearance settings.
    int timelinePhotoStyle() const { return int(m_timelinePhotoStyle); }
    bool timelineNoAvatar() const { return m_timelineNoAvatar; }
    int themeMode() const { return m_themeMode; }
    int textScaleDelta() const { return m_textScaleDelta; }
    int textHeightFactor() const { return m_textHeightFactor; }
    QString themeSeedColor() const { return m_themeSeedColor; }
    int themeSchemeVariant() const { return m_themeSchemeVariant; }
    int themeEngine() const { return m_themeEngine; }
    QString themePaletteId() const { return m_themePaletteId; }
    bool liquidGlass() const { return m_liquidGlass; }
    bool frostedGlass() const { return m_frostedGlass; }
    bool hideFilteredContent() const { return m_hideFilteredContent; }
    bool selfPostsSortMenu() const { return m_selfPostsSortMenu; }
    bool timelineClassicMode() const { return m_timelineClassicMode; }
    bool keepRefreshPosition() const { return m_keepRefreshPosition; }

signals:
    void timelinePhotoStyleChanged();
    void timelineNoAvatarChanged();
    void themeModeChanged();
    void textScaleDeltaChanged();
    void textHeightFactorChanged();
    void themeSeedColorChanged();
    void themeSchemeVariantChanged();
    void themeEngineChanged();
    void themePaletteIdChanged();
    void liquidGlassChanged();
    void frostedGlassChanged();
    void hideFilteredContentChanged();
    void selfPostsSortMenuChanged();
    void timelineClassicModeChanged();
    void keepRefreshPositionChanged();

private:
    bool readBool(const char* key, bool fallback) const;
    qint64 readInteger(const char* key, qint64 fallback) const;
    std::optional<QString> readString(const char* key) const;
    void store(const char* key, const QVariant& value);
    void removeKey(const char* key);
    void sync();
    void replaceMalformedFile();
    template<typename T> void notify(T& field, const T& value, void (DataStore::*changed)());

    std::unique_ptr<QSettings> m_settings;
    QCoro::Task<std::optional<QString>> readAccountListText();

    std::shared_ptr<SecureStore> m_secureStore;
    // Whether the last read of the account list item (or the last write)
    // succeeded; saves wait for it.
    bool m_accountListReadable = false;
    bool m_shaderFiltersSupported = true;

    TimelinePhotoStyle m_timelinePhotoStyle;
    bool m_timelineNoAvatar;
    int m_themeMode;
    int m_textScaleDelta;
    int m_textHeightFactor;
    QString m_themeSeedColor;
    int m_themeSchemeVariant;
    int m_themeEngine;
    QString m_themePaletteId;
    bool m_liquidGlass;
    bool m_frostedGlass;
    bool m_hideFilteredContent;
    bool m_selfPostsSortMenu;
    bool m_timelineClassicMode;
    bool m_keepRefreshPosition;
};

} // namespace tavlo
