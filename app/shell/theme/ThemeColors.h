/*
 * Lists the scheme's and the palette's role names once as X-macros and expands each name into a
 * QML property with a getter of the same name. ThemeColors keeps one ColorScheme and one resolved
 * TavloPalette; every property reads them and shares the single colorsChanged signal. The
 * constructor fixes the first theme, and showBetween replaces both members at each animation step,
 * then emits once so QML rereads every binding. QML_ANONYMOUS lets QML use instances handed to it
 * without being able to create the type by name.
 */
#pragma once

#include "shell/theme/TavloTheme.h"

#include <QColor>
#include <QObject>
#include <QtQml/qqml.h>

namespace tavlo {

// Every colour role a theme gives, one row each: the Material scheme's roles
// (its fixed-accent roles left out: a palette's scheme has none).
#define TAVLO_SCHEME_ROLES(X)                                                                                \
    X(primary)                                                                                               \
    X(onPrimary)                                                                                             \
    X(primaryContainer)                                                                                      \
    X(onPrimaryContainer)                                                                                    \
    X(secondary)                                                                                             \
    X(onSecondary)                                                                                           \
    X(secondaryContainer)                                                                                    \
    X(onSecondaryContainer)                                                                                  \
    X(tertiary)                                                                                              \
    X(onTertiary)                                                                                            \
    X(tertiaryContainer)                                                                                     \
    X(onTertiaryContainer)                                                                                   \
    X(error)                                                                                                 \
    X(onError)                                                                                               \
    X(errorContainer)                                                                                        \
    X(onErrorContainer)                                                                                      \
    X(surface)                                                                                               \
    X(onSurface)                                                                                             \
    X(surfaceDim)                                                                                            \
    X(surfaceBright)                                                                                         \
    X(surfaceContainerLowest)                                                                                \
    X(surfaceContainerLow)                                                                                   \
    X(surfaceContainer)                                                                                      \
    X(surfaceContainerHigh)                                                                                  \
    X(surfaceContainerHighest)                                                                               \
    X(onSurfaceVariant)                                                                                      \
    X(outline)                                                                                               \
    X(outlineVariant)                                                                                        \
    X(shadow)                                                                                                \
    X(scrim)                                                                                                 \
    X(inverseSurface)                                                                                        \
    X(onInverseSurface)                                                                                      \
    X(inversePrimary)                                                                                        \
    X(surfaceTint)

// ... and the palette's roles.
#define TAVLO_PALETTE_ROLES(X)                                                                               \
    X(tint)                                                                                                  \
    X(background)                                                                                            \
    X(secondaryBackground)                                                                                   \
    X(separator)                                                                                             \
    X(tertiaryText)                                                                                          \
    X(text)                                                                                                  \
    X(secondaryText)                                                                                         \
    X(onTint)                                                                                                \
    X(mention)                                                                                               \
    X(link)                                                                                                  \
    X(tag)                                                                                                   \
    X(auxiliary)                                                                                             \
    X(favorite)

// Each name must be a QColor field of ColorScheme, because the getter returns m_scheme.role and
// showBetween blends that same field. The macro ends with public:, so whatever follows an
// expansion is public until another access label appears.
#define TAVLO_DECLARE_SCHEME_ROLE(role)                                                                      \
    Q_PROPERTY(QColor role READ role NOTIFY colorsChanged)                                                   \
public:                                                                                                      \
    QColor role() const                                                                                      \
    {                                                                                                        \
        return m_scheme.role;                                                                                \
    }

// Each name must be a TavloPalette accessor that returns a colour, because the getter calls
// m_palette.role(). Adding a role therefore means adding it both to this list and to TavloPalette.
#define TAVLO_DECLARE_PALETTE_ROLE(role)                                                                     \
    Q_PROPERTY(QColor role READ role NOTIFY colorsChanged)                                                   \
public:                                                                                                      \
    QColor role() const                                                                                      \
    {                                                                                                        \
        return m_palette.role();                                                                             \
    }

// The colours a theme shows, as properties for QML: the scheme's roles and
// the palette's, with the palette's name and whether the theme is dark. While
// a theme change animates, they hold the colours of the moment.
class ThemeColors : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool dark READ isDark NOTIFY colorsChanged)
    Q_PROPERTY(QString paletteId READ paletteId NOTIFY colorsChanged)
    Q_PROPERTY(QString paletteName READ paletteName NOTIFY colorsChanged)

public:
    // Copies the theme's scheme and takes its palette through TavloPaletteContext, so a theme
    // without a palette still gives one: the Auto palette of its scheme.
    explicit ThemeColors(const TavloTheme& theme, QObject* parent = nullptr);

    // Expands to one property and getter per listed role: thirty-four scheme roles, then thirteen
    // palette roles.
    TAVLO_SCHEME_ROLES(TAVLO_DECLARE_SCHEME_ROLE)
    TAVLO_PALETTE_ROLES(TAVLO_DECLARE_PALETTE_ROLE)

public:
    // Read from the scheme's brightness, not the palette's, so during an animation it flips when
    // showBetween switches to the later scheme at t 0.5.
    bool isDark() const { return m_scheme.brightness == Brightness::Dark; }
    // During an animation these follow the palette that lerp gives, whose identity is the later
    // palette's from t 0.5 on.
    QString paletteId() const { return m_palette.id(); }
    QString paletteName() const { return m_palette.name(); }

    // For C++ callers, not QML. The reference stays bound to the member, so after showBetween it
    // shows the new colours.
    const ColorScheme& colorScheme() const { return m_scheme; }
    const TavloPalette& palette() const { return m_palette; }

    // Shows the theme at t between the two (0 the first, 1 the second).
    void showBetween(const TavloTheme& from, const TavloTheme& to, double t);

signals:
    // The single notify signal of every property, emitted once per showBetween call; the
    // constructor does not emit it.
    void colorsChanged();

private:
    // The scheme shown now: either the theme's own or a blend built by showBetween.
    ColorScheme m_scheme;
    // Always a concrete palette, unlike TavloTheme's optional one, since both the constructor and
    // showBetween resolve it through TavloPaletteContext.
    TavloPalette m_palette;
};

} // namespace tavlo
