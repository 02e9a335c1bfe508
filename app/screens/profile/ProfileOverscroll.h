#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace tavlo {

// How far a profile's list is pulled down past its top, and what that does
// to the header: it fades out over 120 pixels and stops taking input once
// pulled more than 60.
class ProfileOverscroll : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The list's offset below its top; negative while it is pulled down.
    Q_PROPERTY(double offset READ offset WRITE setOffset NOTIFY changed)
    Q_PROPERTY(double pull READ pull NOTIFY changed)
    Q_PROPERTY(double fade READ fade NOTIFY changed)
    Q_PROPERTY(bool ignoresInput READ ignoresInput NOTIFY changed)

public:
    static constexpr double kFadeDistance = 120;
    static constexpr double kInputDistance = 60;

    using QObject::QObject;

    // The header's opacity for a pull.
    static double fadeAmount(double pull);
    static bool ignoresInputAt(double pull) { return pull > kInputDistance; }

    double offset() const { return m_offset; }
    void setOffset(double offset);
    double pull() const { return offset() < 0 ? -offset() : 0; }
    double fade() const { return fadeAmount(pull()); }
    bool ignoresInput() const { return ignoresInputAt(pull()); }

signals:
    void changed();

private:
    double m_offset = 0;
};

} // namespace tavlo
