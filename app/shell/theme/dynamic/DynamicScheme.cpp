/*
 * Works out each role's tone lazily. spec lists a role's palette, wished tone, the role or roles
 * it sits on, the contrast it needs and its partner, all varying with mode and variant. tone reads
 * the cache, or else resolves the role, which first asks tone for the background roles. Those
 * requests recurse down to a surface, which names no background and keeps its wished tone. Paired
 * roles are solved together so they stay the pair's delta apart; other roles only move until they
 * contrast enough. argb then reads the role's palette at the final tone.
 */
#include "shell/theme/dynamic/DynamicScheme.h"

#include "shell/theme/dynamic/DislikedColors.h"
#include "shell/theme/dynamic/ToneContrast.h"

#include <algorithm>
#include <cmath>

namespace tavlo::dynamic {

namespace {

// Wanted contrast at standard contrast level.
constexpr double decorative = 1.0;
constexpr double outlineContrast = 3.0;
constexpr double accentContrast = 4.5;
constexpr double textContrast = 7.0;

// A tone that reaches the chroma asked for, walking away from the wished tone
// (darker or lighter) while chroma keeps growing.
double toneForChroma(double hue, double chroma, double tone, bool byDecreasingTone)
{
    // Example: a light-mode container wished at 90 tries 89, 88 and so on. It stops once a
    // candidate's chroma comes within 0.4 of the target, or falls below the highest chroma seen,
    // which means the walk has passed the chroma peak.
    double answer = tone;
    Hct closest = Hct::from(hue, chroma, tone);
    // A wished tone that already reaches the chroma is kept.
    if (closest.chroma() >= chroma)
        return answer;
    double peak = closest.chroma();
    while (closest.chroma() < chroma) {
        answer += byDecreasingTone ? -1.0 : 1.0;
        const Hct candidate = Hct::from(hue, chroma, answer);
        if (peak > candidate.chroma())
            break;
        if (std::abs(candidate.chroma() - chroma) < 0.4)
            break;
        if (std::abs(candidate.chroma() - chroma) < std::abs(closest.chroma() - chroma))
            closest = candidate;
        peak = std::max(peak, candidate.chroma());
    }
    return answer;
}

} // namespace

// m_palettes is built from m_source, which works because m_source is declared first in the class
// and members initialise in declaration order.
DynamicScheme::DynamicScheme(QRgb source, SchemeVariant variant, bool dark)
    : m_source(Hct::fromArgb(source))
    , m_variant(variant)
    , m_dark(dark)
    , m_palettes(SchemePalettes::forVariant(variant, m_source))
{
}

QRgb DynamicScheme::argb(Role role) const
{
    return spec(role).palette->tone(tone(role));
}

double DynamicScheme::tone(Role role) const
{
    // Indexed by the enumerator's value. A role resolves at most once per scheme, even though
    // resolve recurses into tone for its backgrounds.
    std::optional<double>& known = m_tones[static_cast<int>(role)];
    if (!known)
        known = resolve(role);
    return *known;
}

bool DynamicScheme::faithful() const
{
    // Fidelity and Content keep the source colour's own tone for the containers.
    return m_variant == SchemeVariant::Fidelity || m_variant == SchemeVariant::Content;
}

bool DynamicScheme::monochrome() const
{
    return m_variant == SchemeVariant::Monochrome;
}

Role DynamicScheme::highestSurface() const
{
    // Picks the surface whose tone lies closest to the text. In light mode 87 is the darkest of
    // the light surfaces (87 to 100), and in dark mode 24 is the lightest of the dark ones (4 to
    // 24).
    return m_dark ? Role::SurfaceBright : Role::SurfaceDim;
}

DynamicScheme::Spec DynamicScheme::spec(Role role) const
{
    const SchemePalettes& p = m_palettes;
    const Role surface = highestSurface();
    const bool mono = monochrome();
    // In Nearer pairs the container (a) is kept nearer the background and the accent (b) at least
    // 10 tones beyond it. Fixed pairs name the lighter role first and, being stayTogether, move
    // together out of the 50–59 band.
    const Pair primaryPair {Role::PrimaryContainer, Role::Primary, 10.0, Polarity::Nearer, false};
    const Pair secondaryPair {Role::SecondaryContainer, Role::Secondary, 10.0, Polarity::Nearer, false};
    const Pair tertiaryPair {Role::TertiaryContainer, Role::Tertiary, 10.0, Polarity::Nearer, false};
    const Pair errorPair {Role::ErrorContainer, Role::Error, 10.0, Polarity::Nearer, false};
    const Pair primaryFixedPair {Role::PrimaryFixed, Role::PrimaryFixedDim, 10.0, Polarity::Lighter, true};
    const Pair secondaryFixedPair {
        Role::SecondaryFixed, Role::SecondaryFixedDim, 10.0, Polarity::Lighter, true};
    const Pair tertiaryFixedPair {Role::TertiaryFixed, Role::TertiaryFixedDim, 10.0, Polarity::Lighter, true};

    // Spec arguments in order are palette, wished tone, isBackground, background, second
    // background, contrast and pair; byMode picks the light or dark value. Every Role enumerator
    // has a case here.
    switch (role) {
    case Role::Surface:
        return {&p.neutral, byMode(98, 6), true};
    case Role::SurfaceDim:
        return {&p.neutral, byMode(87, 6), true};
    case Role::SurfaceBright:
        return {&p.neutral, byMode(98, 24), true};
    case Role::SurfaceContainerLowest:
        return {&p.neutral, byMode(100, 4), true};
    case Role::SurfaceContainerLow:
        return {&p.neutral, byMode(96, 10), true};
    case Role::SurfaceContainer:
        return {&p.neutral, byMode(94, 12), true};
    case Role::SurfaceContainerHigh:
        return {&p.neutral, byMode(92, 17), true};
    case Role::SurfaceContainerHighest:
        return {&p.neutral, byMode(90, 22), true};
    case Role::OnSurface:
        return {&p.neutral, byMode(10, 90), false, surface, {}, textContrast};
    case Role::OnSurfaceVariant:
        return {&p.neutralVariant, byMode(30, 80), false, surface, {}, accentContrast};
    case Role::InverseSurface:
        // InverseSurface, Shadow, Scrim, SurfaceTint and the surfaces name no background, and that
        // is where the recursion through tone stops.
        return {&p.neutral, byMode(20, 90)};
    case Role::InverseOnSurface:
        return {&p.neutral, byMode(95, 20), false, Role::InverseSurface, {}, textContrast};
    case Role::Outline:
        return {&p.neutralVariant, byMode(50, 60), false, surface, {}, outlineContrast};
    case Role::OutlineVariant:
        return {&p.neutralVariant, byMode(80, 30), false, surface, {}, decorative};
    case Role::Shadow:
    case Role::Scrim:
        return {&p.neutral, 0.0};
    case Role::SurfaceTint:
        return {&p.primary, byMode(40, 80), true};

    case Role::Primary:
        return {&p.primary, mono ? byMode(0, 100) : byMode(40, 80), true, surface, {}, accentContrast,
            primaryPair};
    case Role::OnPrimary:
        return {&p.primary, mono ? byMode(90, 10) : byMode(100, 20), false, Role::Primary, {}, textContrast};
    case Role::PrimaryContainer: {
        // Faithful variants keep the source's tone, so a source at tone 60 gives a container at 60
        // in both modes. Its text role then takes foregroundTone of this wished tone, not the
        // resolved one.
        const double wished = faithful() ? m_source.tone() : mono ? byMode(25, 85) : byMode(90, 30);
        return {&p.primary, wished, true, surface, {}, decorative, primaryPair};
    }
    case Role::OnPrimaryContainer: {
        const double wished = faithful() ? foregroundTone(spec(Role::PrimaryContainer).tone, accentContrast)
            : mono                       ? byMode(100, 0)
                                         : byMode(30, 90);
        return {&p.primary, wished, false, Role::PrimaryContainer, {}, accentContrast};
    }
    case Role::InversePrimary:
        return {&p.primary, byMode(80, 40), false, Role::InverseSurface, {}, accentContrast};

    case Role::Secondary:
        return {&p.secondary, byMode(40, 80), true, surface, {}, accentContrast, secondaryPair};
    case Role::OnSecondary:
        return {
            &p.secondary, mono ? byMode(100, 10) : byMode(100, 20), false, Role::Secondary, {}, textContrast};
    case Role::SecondaryContainer: {
        const double initial = mono ? byMode(85, 30) : byMode(90, 30);
        // In light mode the chroma search walks darker (!m_dark) from 90; in dark mode it walks
        // lighter from 30.
        const double wished
            = faithful() ? toneForChroma(p.secondary.hue, p.secondary.chroma, initial, !m_dark) : initial;
        return {&p.secondary, wished, true, surface, {}, decorative, secondaryPair};
    }
    case Role::OnSecondaryContainer: {
        const double wished = mono ? byMode(10, 90)
            : faithful()           ? foregroundTone(spec(Role::SecondaryContainer).tone, accentContrast)
                                   : byMode(30, 90);
        return {&p.secondary, wished, false, Role::SecondaryContainer, {}, accentContrast};
    }

    case Role::Tertiary:
        return {&p.tertiary, mono ? byMode(25, 90) : byMode(40, 80), true, surface, {}, accentContrast,
            tertiaryPair};
    case Role::OnTertiary:
        return {
            &p.tertiary, mono ? byMode(90, 10) : byMode(100, 20), false, Role::Tertiary, {}, textContrast};
    case Role::TertiaryContainer: {
        const double wished = mono ? byMode(49, 60)
            : faithful()           ? fixIfDisliked(p.tertiary.hct(m_source.tone())).tone()
                                   : byMode(90, 30);
        return {&p.tertiary, wished, true, surface, {}, decorative, tertiaryPair};
    }
    case Role::OnTertiaryContainer: {
        const double wished = mono ? byMode(100, 0)
            : faithful()           ? foregroundTone(spec(Role::TertiaryContainer).tone, accentContrast)
                                   : byMode(30, 90);
        return {&p.tertiary, wished, false, Role::TertiaryContainer, {}, accentContrast};
    }

    case Role::Error:
        return {&p.error, byMode(40, 80), true, surface, {}, accentContrast, errorPair};
    case Role::OnError:
        return {&p.error, byMode(100, 20), false, Role::Error, {}, textContrast};
    case Role::ErrorContainer:
        return {&p.error, byMode(90, 30), true, surface, {}, decorative, errorPair};
    case Role::OnErrorContainer:
        return {&p.error, mono ? byMode(10, 90) : byMode(30, 90), false, Role::ErrorContainer, {},
            accentContrast};

    case Role::PrimaryFixed:
        // Fixed roles use one tone in both modes; only the monochrome variant changes it.
        return {&p.primary, mono ? 40.0 : 90.0, true, surface, {}, decorative, primaryFixedPair};
    case Role::PrimaryFixedDim:
        return {&p.primary, mono ? 30.0 : 80.0, true, surface, {}, decorative, primaryFixedPair};
    case Role::OnPrimaryFixed:
        // Text on fixed colours must contrast with both the dim and the plain fixed colour.
        return {
            &p.primary, mono ? 100.0 : 10.0, false, Role::PrimaryFixedDim, Role::PrimaryFixed, textContrast};
    case Role::OnPrimaryFixedVariant:
        return {
            &p.primary, mono ? 90.0 : 30.0, false, Role::PrimaryFixedDim, Role::PrimaryFixed, accentContrast};
    case Role::SecondaryFixed:
        return {&p.secondary, mono ? 80.0 : 90.0, true, surface, {}, decorative, secondaryFixedPair};
    case Role::SecondaryFixedDim:
        return {&p.secondary, mono ? 70.0 : 80.0, true, surface, {}, decorative, secondaryFixedPair};
    case Role::OnSecondaryFixed:
        return {&p.secondary, 10.0, false, Role::SecondaryFixedDim, Role::SecondaryFixed, textContrast};
    case Role::OnSecondaryFixedVariant:
        return {&p.secondary, mono ? 25.0 : 30.0, false, Role::SecondaryFixedDim, Role::SecondaryFixed,
            accentContrast};
    case Role::TertiaryFixed:
        return {&p.tertiary, mono ? 40.0 : 90.0, true, surface, {}, decorative, tertiaryFixedPair};
    case Role::TertiaryFixedDim:
        return {&p.tertiary, mono ? 30.0 : 80.0, true, surface, {}, decorative, tertiaryFixedPair};
    case Role::OnTertiaryFixed:
        return {&p.tertiary, mono ? 100.0 : 10.0, false, Role::TertiaryFixedDim, Role::TertiaryFixed,
            textContrast};
    case Role::OnTertiaryFixedVariant:
        return {&p.tertiary, mono ? 90.0 : 30.0, false, Role::TertiaryFixedDim, Role::TertiaryFixed,
            accentContrast};
    }
    // Reached only for a value outside the enumerators, since every case returns.
    return {&p.neutral, 50.0};
}

double DynamicScheme::resolve(Role role) const
{
    const Spec own = spec(role);
    // Both members of a pair take this path. Each call works out both tones but caches only its
    // own role's.
    if (own.pair)
        return resolvePair(role, own);
    return resolveAlone(own);
}

double DynamicScheme::resolvePair(Role role, const Spec& own) const
{
    const Pair& pair = *own.pair;
    const double backgroundTone = tone(*own.background);
    // With Nearer, the container is nearer in either mode. With Lighter, a light scheme puts the
    // lighter role (a) nearer its light background, and a dark scheme puts the darker one (b)
    // nearer.
    const bool aIsNearer = pair.polarity == Polarity::Nearer || !m_dark;
    const Role nearerRole = aIsNearer ? pair.a : pair.b;
    const Role fartherRole = aIsNearer ? pair.b : pair.a;
    const Spec nearer = spec(nearerRole);
    const Spec farther = spec(fartherRole);
    // Away from the background: up in a dark scheme, down in a light one.
    const double away = m_dark ? 1.0 : -1.0;

    // Keeps the wished tone when it already contrasts enough; otherwise takes foregroundTone for
    // the needed ratio. This is worked out separately for each member.
    auto reaching = [backgroundTone](const Spec& s) {
        return contrastOfTones(backgroundTone, s.tone) >= s.contrast
            ? s.tone
            : foregroundTone(backgroundTone, s.contrast);
    };
    double nearTone = reaching(nearer);
    double farTone = reaching(farther);

    // The far tone moves first. If clamping at 0 or 100 still leaves the gap short, the near tone
    // is pulled back. Example: in dark mode a near tone of 95 gives a far tone of 100, a gap of 5,
    // so the near tone becomes 90.
    if ((farTone - nearTone) * away < pair.delta) {
        farTone = std::clamp(nearTone + pair.delta * away, 0.0, 100.0);
        if ((farTone - nearTone) * away < pair.delta)
            nearTone = std::clamp(farTone - pair.delta * away, 0.0, 100.0);
    }

    // Tones 50 to 59 contrast badly with both black and white text.
    auto awkward = [](double t) { return t >= 50.0 && t < 60.0; };
    auto moveBoth = [&] {
        if (away > 0) {
            nearTone = 60.0;
            farTone = std::max(farTone, nearTone + pair.delta * away);
        } else {
            nearTone = 49.0;
            farTone = std::min(farTone, nearTone + pair.delta * away);
        }
    };
    // An awkward near tone moves both. Example in light mode: a near tone of 55 becomes 49 and the
    // far tone is capped at 39. A lone awkward far tone in a pair that may split just jumps to 60
    // or 49.
    if (awkward(nearTone)) {
        moveBoth();
    } else if (awkward(farTone)) {
        if (pair.stayTogether)
            moveBoth();
        else
            farTone = away > 0 ? 60.0 : 49.0;
    }
    return role == nearerRole ? nearTone : farTone;
}

double DynamicScheme::resolveAlone(const Spec& own) const
{
    double answer = own.tone;
    // Without a background, the wished tone stands as given.
    if (!own.background)
        return answer;
    const double backgroundTone = tone(*own.background);
    // The wished tone is replaced outright by a tone meeting the ratio, not nudged toward it.
    if (contrastOfTones(backgroundTone, answer) < own.contrast)
        answer = foregroundTone(backgroundTone, own.contrast);
    // A background role that lands in 50–59 goes to 49 when 49 still contrasts enough, otherwise
    // to 60.
    if (own.isBackground && answer >= 50.0 && answer < 60.0)
        answer = contrastOfTones(49.0, backgroundTone) >= own.contrast ? 49.0 : 60.0;
    if (!own.secondBackground)
        return answer;

    // Between two backgrounds: contrast with both, else go lighter than the
    // lighter one or darker than the darker one.
    const double secondTone = tone(*own.secondBackground);
    const double upper = std::max(backgroundTone, secondTone);
    const double lower = std::min(backgroundTone, secondTone);
    // Example: OnPrimaryFixed in a light, non-mono scheme wishes 10 on tones 80 and 90, and keeps
    // 10 if it meets 7 against both.
    if (contrastOfTones(upper, answer) >= own.contrast && contrastOfTones(lower, answer) >= own.contrast)
        return answer;
    const std::optional<double> light = lighterTone(upper, own.contrast);
    const std::optional<double> dark = darkerTone(lower, own.contrast);
    // If either background prefers light text, the lighter side wins, with 100 when lighterTone
    // finds none. Otherwise a side found alone is taken; when both or neither are found, the
    // darker side or 0 is used.
    if (prefersLightForeground(backgroundTone) || prefersLightForeground(secondTone))
        return light.value_or(100.0);
    if (light.has_value() != dark.has_value())
        return light ? *light : *dark;
    return dark.value_or(0.0);
}

} // namespace tavlo::dynamic
