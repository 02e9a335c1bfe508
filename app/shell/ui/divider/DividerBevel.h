#pragma once

#include <QColor>
#include <QObject>

namespace tavlo {

// The two lines of an engraved hairline: a shadow over a lip of light, each
// a few L* steps off the background it lies on.
struct DividerBevel {
    Q_GADGET
    Q_PROPERTY(QColor shadow MEMBER shadow CONSTANT)
    Q_PROPERTY(QColor lip MEMBER lip CONSTANT)

public:
    QColor shadow;
    QColor lip;

    // White, raising the background's lightness by 3.5.
    static QColor lipFor(const QColor& background);
    // The separator at the background's HSL lightness less 0.3, lowering
    // the background's lightness by 3.5.
    static QColor shadowFor(const QColor& separator, const QColor& background);
    static DividerBevel bevelFor(const QColor& separator, const QColor& background);
};

} // namespace tavlo
