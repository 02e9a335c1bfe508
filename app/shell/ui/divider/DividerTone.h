#pragma once

#include "shell/ui/divider/DividerBevel.h"

#include <QColor>
#include <QObject>
#include <QtQml/qqml.h>

namespace tavlo {

// The bevel colours of a divider for QML: the palette's separator and
// background in, the shadow and lip lines out.
class DividerTone : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor separator READ separator WRITE setSeparator NOTIFY changed)
    Q_PROPERTY(QColor background READ background WRITE setBackground NOTIFY changed)
    Q_PROPERTY(QColor shadow READ shadow NOTIFY changed)
    Q_PROPERTY(QColor lip READ lip NOTIFY changed)

public:
    using QObject::QObject;

    QColor separator() const { return m_separator; }
    void setSeparator(const QColor& color);
    QColor background() const { return m_background; }
    void setBackground(const QColor& color);
    QColor shadow() const { return m_bevel.shadow; }
    QColor lip() const { return m_bevel.lip; }

signals:
    void changed();

private:
    void update();

    QColor m_separator;
    QColor m_background;
    DividerBevel m_bevel;
};

} // namespace tavlo
