#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QtQml/qqml.h>

namespace tavlo {

// One card of the settings' palette strip: the caption and the colours its
// miniature status row is drawn in.
struct PaletteCard {
    Q_GADGET
    QML_VALUE_TYPE(paletteCard)
    Q_PROPERTY(QString caption MEMBER caption CONSTANT)
    Q_PROPERTY(bool selected MEMBER selected CONSTANT)
    Q_PROPERTY(QColor background MEMBER background CONSTANT)
    Q_PROPERTY(QColor container MEMBER container CONSTANT)
    Q_PROPERTY(QColor primary MEMBER primary CONSTANT)
    Q_PROPERTY(QColor text MEMBER text CONSTANT)
    Q_PROPERTY(QColor secondaryText MEMBER secondaryText CONSTANT)
    Q_PROPERTY(QColor outline MEMBER outline CONSTANT)
    Q_PROPERTY(QList<QColor> dots MEMBER dots CONSTANT)

public:
    QString caption;
    bool selected = false;
    QColor background;
    QColor container;
    QColor primary;
    QColor text;
    QColor secondaryText;
    QColor outline;
    QList<QColor> dots;

    bool operator==(const PaletteCard&) const = default;
};

} // namespace tavlo
