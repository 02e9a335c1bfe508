#pragma once

#include "shell/ui/glass/LiquidGlassConfig.h"

#include <QObject>
#include <QtQml/qqml.h>

namespace tavlo {

// The glass settings of buttons and bars for QML, following the theme's
// brightness.
class LiquidGlassButtonStyle : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool dark READ dark WRITE setDark NOTIFY changed)
    Q_PROPERTY(tavlo::LiquidGlassConfig config READ config NOTIFY changed)

public:
    using QObject::QObject;

    bool dark() const { return m_dark; }
    void setDark(bool dark);
    LiquidGlassConfig config() const { return LiquidGlassConfig::button(m_dark); }

signals:
    void changed();

private:
    bool m_dark = false;
};

} // namespace tavlo
