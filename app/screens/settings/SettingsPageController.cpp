/*
 * Backs the settings page: it reads and writes Preferences, turns the theme choices into a strip
 * of palette cards, and relays Preferences changes through its own notify signals. Every write
 * goes through store(), which turns a thrown failure into a log line and a failed signal. The
 * cards are rebuilt when the engine, palette, seed, variant, language or the page's dark flag
 * changes. The strip's scroll offset is kept in a process-wide variable, so a later settings page
 * opens where the last one was left.
 */
#include "screens/settings/SettingsPageController.h"

#include "core/errors/Failure.h"
#include "core/l10n/AppLocalizations.h"
#include "core/l10n/AppTexts.h"
#include "core/log/Logger.h"
#include "core/util/Clock.h"
#include "core/util/HexColor.h"
#include "screens/accounts/PrivacyNotice.h"
#include "screens/feedback/FeedbackAlert.h"
#include "shell/router/MainRouter.h"
#include "shell/theme/SeededColorScheme.h"
#include "shell/theme/TavloPalettes.h"
#include "shell/ui/text/CommonTextStyle.h"
#include "shell/update/AppVersion.h"

#include <algorithm>
#include <array>

namespace tavlo {
namespace {

// The order of the cards under the generated engine; chooseCard maps a card index straight back
// into this array, so cards and variants stay in step only while rebuildCards walks it in the same
// order.
constexpr std::array kVariants {SchemeVariant::TonalSpot, SchemeVariant::Fidelity, SchemeVariant::Monochrome,
    SchemeVariant::Neutral, SchemeVariant::Vibrant, SchemeVariant::Expressive, SchemeVariant::Content,
    SchemeVariant::Rainbow, SchemeVariant::FruitSalad};

// Text size indices 0 to 5 map to scale deltas -2 to 3 by index = delta + 2, e.g. a delta of 0 is
// index 2.
constexpr int kTextSizeOffset = 2;
constexpr int kLastTextSizeIndex = 5;
// The line height index is stored as the factor itself, 0 to 5.
constexpr int kLastLineHeight = 5;

// Where the palette strip of the last settings page was, for the life of the process.
std::optional<double> g_stripOffset;

// Each card draws its miniature from the scheme's surface, container, primary and text roles, with
// four dots for primary, secondary, tertiary and primary container.
PaletteCard cardOf(const QString& caption, const ColorScheme& scheme, bool selected)
{
    return {
        .caption = caption,
        .selected = selected,
        .background = scheme.surface,
        .container = scheme.surfaceContainerHigh,
        .primary = scheme.primary,
        .text = scheme.onSurface,
        .secondaryText = scheme.onSurfaceVariant,
        .outline = scheme.outlineVariant,
        .dots = {scheme.primary, scheme.secondary, scheme.tertiary, scheme.primaryContainer},
    };
}

} // namespace

SettingsPageController::SettingsPageController(
    Preferences& preferences, MainRouter* router, Clock* clock, QObject* parent)
    : QObject(parent)
    , m_preferences(preferences)
    , m_router(router)
    , m_visualStyleTaps(std::chrono::milliseconds(300), 10, clock ? *clock : Clock::system())
    , m_textSizeTaps(std::chrono::milliseconds(300), 10, clock ? *clock : Clock::system())
    , m_openedClassicMode(preferences.timelineClassicMode())
{
    // The cards come first because the initial offset needs the selected card's index.
    rebuildCards();
    m_initialStripOffset = initialOffset(g_stripOffset, selectedCardIndex());

    for (const auto signal : {&Preferences::themeEngineChanged, &Preferences::themeModeChanged})
        connect(&m_preferences, signal, this, &SettingsPageController::appearanceChanged);
    // An engine change also rebuilds the cards, since they come from the palettes under one engine
    // and from kVariants under the other.
    for (const auto signal : {&Preferences::themeEngineChanged, &Preferences::themePaletteIdChanged,
             &Preferences::themeSeedColorChanged, &Preferences::themeSchemeVariantChanged})
        connect(&m_preferences, signal, this, &SettingsPageController::rebuildCards);
    for (const auto signal : {&Preferences::liquidGlassChanged, &Preferences::frostedGlassChanged,
             &Preferences::shaderFiltersSupportedChanged})
        connect(&m_preferences, signal, this, &SettingsPageController::visualStyleChanged);
    connect(&m_preferences, &Preferences::timelinePhotoStyleChanged, this,
        &SettingsPageController::photoStyleChanged);
    connect(
        &m_preferences, &Preferences::textScaleDeltaChanged, this, &SettingsPageController::textSizeChanged);
    connect(&m_preferences, &Preferences::textHeightFactorChanged, this,
        &SettingsPageController::lineHeightChanged);
    connect(&m_preferences, &Preferences::timelineClassicModeChanged, this,
        &SettingsPageController::requiresReloadChanged);
    // The captions of the scheme variants are texts of the language.
    connect(&AppLocalizations::global(), &AppLocalizations::languageChanged, this,
        &SettingsPageController::rebuildCards);
}

SettingsPageController::~SettingsPageController() = default;

SettingsPageController::Appearance SettingsPageController::appearance() const
{
    // The palette engine outranks the theme mode: with it on, the stored mode is ignored.
    if (paletteEngine())
        return Appearance::Palette;
    switch (m_preferences.themeMode()) {
    case Preferences::ThemeMode::Light:
        return Appearance::Light;
    case Preferences::ThemeMode::Dark:
        return Appearance::Dark;
    case Preferences::ThemeMode::System:
        break;
    }
    return Appearance::System;
}

bool SettingsPageController::paletteEngine() const
{
    return m_preferences.themeEngine() == Preferences::ThemeEngine::Tavlo;
}

QColor SettingsPageController::seedColor() const
{
    // A stored seed that cannot be parsed falls back to the fixed default given here.
    return HexColor::parseOr(
        m_preferences.themeSeedColor(), QStringLiteral("FF00CCFF"), QStringLiteral("theme-seed-color"));
}

void SettingsPageController::setDark(bool dark)
{
    if (dark == m_dark)
        return;
    m_dark = dark;
    // Rebuilt under either engine, although only the generated schemes take the brightness.
    rebuildCards();
}

int SettingsPageController::selectedCardIndex() const
{
    const auto found = std::find_if(
        m_cards.cbegin(), m_cards.cend(), [](const PaletteCard& card) { return card.selected; });
    // -1 when no card is selected, e.g. a stored palette id or variant that matches none.
    return found == m_cards.cend() ? -1 : int(found - m_cards.cbegin());
}

bool SettingsPageController::liquidOffered() const
{
    return m_preferences.shaderFiltersSupported();
}

SettingsPageController::VisualStyle SettingsPageController::visualStyle() const
{
    // Without the liquid glass on offer the preferences read frosted as on.
    if (!m_preferences.liquidGlass())
        return VisualStyle::Standard;
    // Liquid on with frosted on is Frosted, with frosted off it is Liquid, and liquid off is
    // Standard whatever frosted holds.
    return m_preferences.frostedGlass() ? VisualStyle::Frosted : VisualStyle::Liquid;
}

Preferences::PhotoStyle SettingsPageController::photoStyle() const
{
    return m_preferences.timelinePhotoStyle();
}

int SettingsPageController::textSizeIndex() const
{
    // Stored values out of range are clamped for display, e.g. a delta of 7 shows as index 5.
    return std::clamp(m_preferences.textScaleDelta() + kTextSizeOffset, 0, kLastTextSizeIndex);
}

int SettingsPageController::lineHeightIndex() const
{
    return std::clamp(m_preferences.textHeightFactor(), 0, kLastLineHeight);
}

bool SettingsPageController::requiresReload() const
{
    // True only while the switch differs from its value when the page opened; switching it back
    // clears it.
    return m_preferences.timelineClassicMode() != m_openedClassicMode;
}

QString SettingsPageController::versionLine() const
{
    const AppVersion version = AppVersion::running();
    return QStringLiteral("Tavlo %1(%2)").arg(version.text).arg(version.build);
}

void SettingsPageController::chooseAppearance(Appearance option)
{
    store([this, option] {
        // Palette switches only the engine and leaves the stored mode as it was; any other option
        // goes back to Auto and sets the mode.
        if (option == Appearance::Palette) {
            m_preferences.setThemeEngine(Preferences::ThemeEngine::Tavlo);
            return;
        }
        m_preferences.setThemeEngine(Preferences::ThemeEngine::Auto);
        m_preferences.setThemeMode(option == Appearance::Light ? Preferences::ThemeMode::Light
                : option == Appearance::Dark                   ? Preferences::ThemeMode::Dark
                                                               : Preferences::ThemeMode::System);
    });
}

void SettingsPageController::chooseSeedColor(const QColor& color)
{
    // An invalid colour is ignored without a write.
    if (color.isValid())
        store([this, color] { m_preferences.setThemeSeedColor(seedColorText(color)); });
}

void SettingsPageController::chooseCard(int index)
{
    // The bound is the card count from the last rebuild, which is the palette count or the size of
    // kVariants depending on the engine then.
    if (index < 0 || index >= m_cards.size())
        return;
    store([this, index] {
        if (paletteEngine())
            m_preferences.setThemePaletteId(TavloPalettes::all().at(index).id());
        else
            m_preferences.setThemeSchemeVariant(static_cast<Preferences::SchemeVariant>(kVariants.at(index)));
    });
}

void SettingsPageController::chooseVisualStyle(VisualStyle style)
{
    // Liquid is refused without shader filter support, but Frosted is not, though it also writes
    // liquid glass on.
    if (style == VisualStyle::Liquid && !liquidOffered())
        return;
    store([this, style] {
        // Standard writes liquid off and frosted off, Liquid writes on and off, Frosted writes on
        // and on.
        m_preferences.setLiquidGlass(style != VisualStyle::Standard);
        m_preferences.setFrostedGlass(style == VisualStyle::Frosted);
    });
}

void SettingsPageController::choosePhotoStyle(Preferences::PhotoStyle style)
{
    store([this, style] { m_preferences.setTimelinePhotoStyle(style); });
}

void SettingsPageController::chooseTextSize(int index)
{
    // E.g. index 0 stores -2 and index 5 stores 3; anything outside 0 to 5 is ignored.
    if (index >= 0 && index <= kLastTextSizeIndex)
        store([this, index] { m_preferences.setTextScaleDelta(index - kTextSizeOffset); });
}

QFont SettingsPageController::textSizeSample(int index)
{
    // Uses the same index-to-delta mapping as chooseTextSize, so index 2 previews delta 0.
    return CommonTextStyle::styleFor(CommonTextStyle::Role::Body, index - kTextSizeOffset, 0).font;
}

void SettingsPageController::chooseLineHeight(int index)
{
    if (index >= 0 && index <= kLastLineHeight)
        store([this, index] { m_preferences.setTextHeightFactor(index); });
}

void SettingsPageController::setSwitch(Switch which, bool on)
{
    store([this, which, on] {
        switch (which) {
        case Switch::NoAvatar:
            m_preferences.setTimelineNoAvatar(on);
            return;
        case Switch::ClassicMode:
            m_preferences.setTimelineClassicMode(on);
            return;
        case Switch::SoundEffect:
            m_preferences.setSoundEffect(on);
            return;
        case Switch::AutoRefresh:
            m_preferences.setAutoRefresh(on);
            return;
        case Switch::KeepRefreshPosition:
            m_preferences.setKeepRefreshPosition(on);
            return;
        case Switch::FullRepostText:
            m_preferences.setFullRepostText(on);
            return;
        case Switch::SelfPostsSortMenu:
            m_preferences.setSelfPostsSortMenu(on);
            return;
        }
    });
}

void SettingsPageController::tapVisualStyleRow()
{
    // The reveal happens once; later completed tap runs change nothing because the flag stays set.
    m_visualStyleTaps.countTap([this] {
        if (m_showHiddenBehaviour)
            return;
        m_showHiddenBehaviour = true;
        emit revealedChanged();
    });
}

void SettingsPageController::tapTextSizeRow()
{
    m_textSizeTaps.countTap([this] {
        if (m_showLineHeight)
            return;
        m_showLineHeight = true;
        emit revealedChanged();
    });
}

void SettingsPageController::rememberStripOffset(double offset)
{
    // Shared by every controller in the process; the next page's constructor reads it through
    // initialOffset.
    g_stripOffset = offset;
}

double SettingsPageController::revealOffset(double offset, double viewport, double maxOffset) const
{
    // -1 tells the caller that no scroll is needed, because nothing is selected or the selected
    // card is fully in view.
    return revealTarget(selectedCardIndex(), offset, viewport, maxOffset).value_or(-1);
}

void SettingsPageController::showFeedback()
{
    const FeedbackAlert alert = FeedbackAlert::make(m_router, this);
    emit alertShown(alert.title, alert.message, alert.actions);
}

void SettingsPageController::openPrivacyPolicy(QQuickItem* page)
{
    const QUrl policy = PrivacyNotice::policyUrl();
    // Nothing happens without a router or a usable policy URL.
    if (m_router && policy.isValid() && !policy.isEmpty())
        m_router->routeUrlFrom(page, policy);
}

QString SettingsPageController::seedColorText(const QColor& color)
{
    // rgba() puts alpha in the top byte, so an opaque colour gives eight hex digits with alpha
    // first, e.g. opaque red gives "#ffff0000"; the width of 6 only pads smaller values.
    return u'#' + QStringLiteral("%1").arg(color.rgba(), 6, 16, QLatin1Char('0'));
}

QString SettingsPageController::variantLabel(SchemeVariant variant)
{
    switch (variant) {
    case SchemeVariant::TonalSpot:
        return AppTexts::settingsVariantTonalSpot();
    case SchemeVariant::Fidelity:
        return AppTexts::settingsVariantFidelity();
    case SchemeVariant::Monochrome:
        return AppTexts::settingsVariantMonochrome();
    case SchemeVariant::Neutral:
        return AppTexts::settingsVariantNeutral();
    case SchemeVariant::Vibrant:
        return AppTexts::settingsVariantVibrant();
    case SchemeVariant::Expressive:
        return AppTexts::settingsVariantExpressive();
    case SchemeVariant::Content:
        return AppTexts::settingsVariantContent();
    case SchemeVariant::Rainbow:
        return AppTexts::settingsVariantRainbow();
    // FruitSalad breaks to the last return, which is also what any unlisted value gets.
    case SchemeVariant::FruitSalad:
        break;
    }
    return AppTexts::settingsVariantFruitSalad();
}

std::optional<double> SettingsPageController::revealTarget(
    int index, double offset, double viewport, double maxOffset)
{
    if (index < 0)
        return std::nullopt;
    // The card's left edge in strip coordinates, e.g. index 3 starts at 3 × kCardPitch +
    // kStripLead.
    const double start = index * kCardPitch + kStripLead;
    const double max = std::max(0.0, maxOffset);
    // An offset outside 0 to max always asks for a scroll, even when the card would appear inside
    // the viewport.
    const bool inRange = offset >= 0 && offset <= max;
    if (inRange && start >= offset && start + kCardWidth <= offset + viewport)
        return std::nullopt;
    // The target is index × kCardPitch, which brings the card's start to kStripLead from the
    // viewport's edge, clamped into the scrollable range.
    return std::clamp(start - kStripLead, 0.0, max);
}

double SettingsPageController::initialOffset(std::optional<double> remembered, int selectedIndex)
{
    // A remembered offset wins even if the selection has changed; otherwise the selected card's
    // pitch position, or 0 without one.
    if (remembered)
        return *remembered;
    return selectedIndex < 0 ? 0 : selectedIndex * kCardPitch;
}

void SettingsPageController::forgetStripOffset()
{
    // Afterwards the next page starts at its selected card.
    g_stripOffset.reset();
}

void SettingsPageController::store(const std::function<void()>& write)
{
    try {
        write();
    } catch (...) {
        // Any exception from the write, of any type, is caught and reported as a failed action
        // over shown content, titled as a failed save.
        const Failure failure = Failure::of(std::current_exception());
        logger().warning(QStringLiteral("A setting could not be stored"), failure);
        emit failed(FailureNotice::decide(failure,
            {.origin = FailureSituation::Origin::Action,
                .showsContent = true,
                .title = AppTexts::commonSaveFailed()}));
    }
}

void SettingsPageController::rebuildCards()
{
    QList<PaletteCard> cards;
    // One card per built-in palette, selected by the stored id; otherwise one card per kVariants
    // entry, generated from the seed in the page's brightness and selected by the stored variant.
    if (paletteEngine()) {
        const QString selectedId = m_preferences.themePaletteId();
        for (const TavloPalette& palette : TavloPalettes::all())
            cards.append(cardOf(palette.name(), palette.toColorScheme(), palette.id() == selectedId));
    } else {
        const QColor seed = seedColor();
        const auto stored = static_cast<SchemeVariant>(m_preferences.themeSchemeVariant());
        const Brightness brightness = m_dark ? Brightness::Dark : Brightness::Light;
        for (const SchemeVariant variant : kVariants)
            cards.append(cardOf(
                variantLabel(variant), seededColorScheme(seed, variant, brightness), variant == stored));
    }
    m_cards = std::move(cards);
    // Emitted on every rebuild, even when the cards come out equal.
    emit paletteCardsChanged();
}

} // namespace tavlo
