#pragma once

#include <QFont>
#include <QObject>
#include <QtQml/qqml.h>

namespace tavlo {

// A text role as QML applies it: the font, and the line height as a multiple
// of the font's own (1 leaves it to the font).
struct TextStyle {
    Q_GADGET
    QML_VALUE_TYPE(textStyle)
    Q_PROPERTY(QFont font MEMBER font CONSTANT)
    Q_PROPERTY(double lineHeight MEMBER lineHeight CONSTANT)
    Q_PROPERTY(double pixelSize READ pixelSize CONSTANT)

public:
    QFont font;
    double lineHeight = 1.0;

    double pixelSize() const { return font.pixelSize(); }
    bool operator==(const TextStyle&) const = default;
};

} // namespace tavlo

Q_DECLARE_METATYPE(tavlo::TextStyle)
