#pragma once

#include <QColor>

#include <optional>

namespace tavlo {

enum class Brightness { Light, Dark };

// The ways a scheme is drawn from a seed colour; stored by index, so the order
// is fixed.
enum class SchemeVariant {
    TonalSpot,
    Fidelity,
    Monochrome,
    Neutral,
    Vibrant,
    Expressive,
    Content,
    Rainbow,
    FruitSalad,
};

// The colour roles of a Material 3 scheme. A scheme made from a palette has no
// fixed-accent roles; one made from a seed has them all.
struct ColorScheme {
    Brightness brightness = Brightness::Light;

    QColor primary;
    QColor onPrimary;
    QColor primaryContainer;
    QColor onPrimaryContainer;
    std::optional<QColor> primaryFixed;
    std::optional<QColor> primaryFixedDim;
    std::optional<QColor> onPrimaryFixed;
    std::optional<QColor> onPrimaryFixedVariant;

    QColor secondary;
    QColor onSecondary;
    QColor secondaryContainer;
    QColor onSecondaryContainer;
    std::optional<QColor> secondaryFixed;
    std::optional<QColor> secondaryFixedDim;
    std::optional<QColor> onSecondaryFixed;
    std::optional<QColor> onSecondaryFixedVariant;

    QColor tertiary;
    QColor onTertiary;
    QColor tertiaryContainer;
    QColor onTertiaryContainer;
    std::optional<QColor> tertiaryFixed;
    std::optional<QColor> tertiaryFixedDim;
    std::optional<QColor> onTertiaryFixed;
    std::optional<QColor> onTertiaryFixedVariant;

    QColor error;
    QColor onError;
    QColor errorContainer;
    QColor onErrorContainer;

    QColor surface;
    QColor onSurface;
    QColor surfaceDim;
    QColor surfaceBright;
    QColor surfaceContainerLowest;
    QColor surfaceContainerLow;
    QColor surfaceContainer;
    QColor surfaceContainerHigh;
    QColor surfaceContainerHighest;
    QColor onSurfaceVariant;

    QColor outline;
    QColor outlineVariant;
    QColor shadow;
    QColor scrim;

    QColor inverseSurface;
    QColor onInverseSurface;
    QColor inversePrimary;
    QColor surfaceTint;

    bool operator==(const ColorScheme&) const = default;
};

} // namespace tavlo
