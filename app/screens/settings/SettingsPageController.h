#pragma once

#include "core/util/DebounceCount.h"
#include "data/store/Preferences.h"
#include "screens/settings/PaletteCard.h"
#include "shell/theme/ColorScheme.h"
#include "shell/ui/FailureNotice.h"

#include <QColor>
#include <QFont>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace tavlo {

class Clock;
class MainRouter;

// What the settings page decides: which appearance, palette card, visual
// style, photo style, text size and line height are selected and what a
// choice stores; the two hidden controls a quick series of taps reveals;
// whether the layout changed so the screens must be built again; and where
// the palette strip scrolls. Every choice is stored at once and the whole
// application follows it; a failed write is told through failed().
class SettingsPageController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The settings page is given its controller")
    Q_PROPERTY(tavlo::SettingsPageController::Appearance appearance READ appearance NOTIFY appearanceChanged)
    // The fixed palettes colour the themes; otherwise the seed colour does.
    Q_PROPERTY(bool paletteEngine READ paletteEngine NOTIFY appearanceChanged)
    Q_PROPERTY(QColor seedColor READ seedColor NOTIFY paletteCardsChanged)
    // The brightness the generated schemes are previewed in (the theme's).
    Q_PROPERTY(bool dark READ dark WRITE setDark NOTIFY paletteCardsChanged)
    Q_PROPERTY(QList<tavlo::PaletteCard> paletteCards READ paletteCards NOTIFY paletteCardsChanged)
    // -1 when no card is the stored one.
    Q_PROPERTY(int selectedCardIndex READ selectedCardIndex NOTIFY paletteCardsChanged)
    Q_PROPERTY(bool liquidOffered READ liquidOffered NOTIFY visualStyleChanged)
    Q_PROPERTY(
        tavlo::SettingsPageController::VisualStyle visualStyle READ visualStyle NOTIFY visualStyleChanged)
    Q_PROPERTY(tavlo::Preferences::PhotoStyle photoStyle READ photoStyle NOTIFY photoStyleChanged)
    // The text size button selected, 0 to 5 (the stored offset + 2).
    Q_PROPERTY(int textSizeIndex READ textSizeIndex NOTIFY textSizeChanged)
    Q_PROPERTY(int lineHeightIndex READ lineHeightIndex NOTIFY lineHeightChanged)
    Q_PROPERTY(bool showLineHeight READ showLineHeight NOTIFY revealedChanged)
    Q_PROPERTY(bool showHiddenBehaviour READ showHiddenBehaviour NOTIFY revealedChanged)
    // The web-style layout differs from the one the page opened with.
    Q_PROPERTY(bool requiresReload READ requiresReload NOTIFY requiresReloadChanged)
    Q_PROPERTY(QString versionLine READ versionLine CONSTANT)
    // Where the palette strip starts: where it was when a settings page last
    // closed, else at the selected card.
    Q_PROPERTY(double initialStripOffset READ initialStripOffset CONSTANT)

public:
    enum class Appearance { Light, System, Dark, Palette };
    Q_ENUM(Appearance)
    enum class VisualStyle { Standard, Frosted, Liquid };
    Q_ENUM(VisualStyle)
    // The on/off settings of the page.
    enum class Switch {
        NoAvatar,
        ClassicMode,
        SoundEffect,
        AutoRefresh,
        KeepRefreshPosition,
        FullRepostText,
        SelfPostsSortMenu,
    };
    Q_ENUM(Switch)

    // The palette strip's geometry: card width, pitch and leading gap.
    static constexpr double kCardWidth = 100;
    static constexpr double kCardPitch = 110;
    static constexpr double kStripLead = 16;

    // clock may be null: the system's time; router may be null: links stay.
    SettingsPageController(
        Preferences& preferences, MainRouter* router, Clock* clock, QObject* parent = nullptr);
    ~SettingsPageController() override;

    Appearance appearance() const;
    bool paletteEngine() const;
    QColor seedColor() const;
    bool dark() const { return m_dark; }
    void setDark(bool dark);
    const QList<PaletteCard>& paletteCards() const { return m_cards; }
    int selectedCardIndex() const;
    bool liquidOffered() const;
    VisualStyle visualStyle() const;
    Preferences::PhotoStyle photoStyle() const;
    int textSizeIndex() const;
    int lineHeightIndex() const;
    bool showLineHeight() const { return m_showLineHeight; }
    bool showHiddenBehaviour() const { return m_showHiddenBehaviour; }
    bool requiresReload() const;
    QString versionLine() const;
    double initialStripOffset() const { return m_initialStripOffset; }

    Q_INVOKABLE void chooseAppearance(tavlo::SettingsPageController::Appearance option);
    Q_INVOKABLE void chooseSeedColor(const QColor& color);
    Q_INVOKABLE void chooseCard(int index);
    Q_INVOKABLE void chooseVisualStyle(tavlo::SettingsPageController::VisualStyle style);
    Q_INVOKABLE void choosePhotoStyle(tavlo::Preferences::PhotoStyle style);
    Q_INVOKABLE void chooseTextSize(int index);
    // The sample letter's font of a text size button.
    Q_INVOKABLE static QFont textSizeSample(int index);
    Q_INVOKABLE void chooseLineHeight(int index);
    Q_INVOKABLE void setSwitch(tavlo::SettingsPageController::Switch which, bool on);

    // A tap on the visual style row and on the text size row: the eleventh
    // of a quick series reveals the hidden behaviour switches and the line
    // height row, until the page closes.
    Q_INVOKABLE void tapVisualStyleRow();
    Q_INVOKABLE void tapTextSizeRow();

    // The strip scrolled; the next settings page starts there.
    Q_INVOKABLE void rememberStripOffset(double offset);
    // Where the strip scrolls to show the selected card; negative when it is
    // in view already.
    Q_INVOKABLE double revealOffset(double offset, double viewport, double maxOffset) const;

    Q_INVOKABLE void showFeedback();
    Q_INVOKABLE void openPrivacyPolicy(QQuickItem* page);

    // The stored text of a seed colour: "#" and its ARGB value in lower-case
    // hexadecimal, at least six digits.
    static QString seedColorText(const QColor& color);
    // The label of a scheme variant.
    static QString variantLabel(SchemeVariant variant);
    // Where the strip scrolls to bring the card at index into view (pitch,
    // width and lead above), none when it is there already.
    static std::optional<double> revealTarget(int index, double offset, double viewport, double maxOffset);
    // Where a strip starts: where one was left, else at the selected card.
    static double initialOffset(std::optional<double> remembered, int selectedIndex);
    // Forgets where the last strip was (a new process starts so).
    static void forgetStripOffset();

signals:
    void appearanceChanged();
    void paletteCardsChanged();
    void visualStyleChanged();
    void photoStyleChanged();
    void textSizeChanged();
    void lineHeightChanged();
    void revealedChanged();
    void requiresReloadChanged();
    // The "Feedback & reports" alert; the actions are AlertButtonItem objects.
    void alertShown(const QString& title, const QString& message, const QVariantList& actions);
    void failed(const tavlo::FailureNotice& notice);

private:
    // Runs a write of the preferences; a failure is told, not thrown.
    void store(const std::function<void()>& write);
    void rebuildCards();

    Preferences& m_preferences;
    QPointer<MainRouter> m_router;
    DebounceCount m_visualStyleTaps;
    DebounceCount m_textSizeTaps;
    bool m_showLineHeight = false;
    bool m_showHiddenBehaviour = false;
    bool m_openedClassicMode;
    bool m_dark = false;
    QList<PaletteCard> m_cards;
    double m_initialStripOffset = 0;
};

} // namespace tavlo
