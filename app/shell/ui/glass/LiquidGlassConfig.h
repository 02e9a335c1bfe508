#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqml.h>

namespace tavlo {

// The inputs of the liquid-glass material: how the glass is tinted, how
// thick it refracts, how much it blurs, and how the light falls on it.
struct LiquidGlassConfig {
    Q_GADGET
    QML_VALUE_TYPE(liquidGlassConfig)
    Q_PROPERTY(double visibility MEMBER visibility CONSTANT)
    Q_PROPERTY(QColor glassColor MEMBER glassColor CONSTANT)
    Q_PROPERTY(double thickness MEMBER thickness CONSTANT)
    Q_PROPERTY(double blur MEMBER blur CONSTANT)
    Q_PROPERTY(double chromaticAberration MEMBER chromaticAberration CONSTANT)
    Q_PROPERTY(double lightAngle MEMBER lightAngle CONSTANT)
    Q_PROPERTY(double lightIntensity MEMBER lightIntensity CONSTANT)
    Q_PROPERTY(double ambientStrength MEMBER ambientStrength CONSTANT)
    Q_PROPERTY(double refractiveIndex MEMBER refractiveIndex CONSTANT)
    Q_PROPERTY(double saturation MEMBER saturation CONSTANT)

public:
    double visibility = 1.0;
    QColor glassColor;
    double thickness = 0;
    double blur = 0;
    double chromaticAberration = 0;
    // Radians, measured like the shader's light direction.
    double lightAngle = 0;
    double lightIntensity = 0;
    double ambientStrength = 0;
    double refractiveIndex = 1;
    double saturation = 1;

    // The settings of glass buttons and bars.
    static LiquidGlassConfig button(bool dark);
};

} // namespace tavlo

Q_DECLARE_METATYPE(tavlo::LiquidGlassConfig)
