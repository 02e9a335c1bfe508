#pragma once

#include <QColor>
#include <QList>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqml.h>

namespace tavlo {

// The hue slider of the seed colour: a track through thirteen hue stops (red
// at both ends) and a knob whose position picks the colour under it.
class ColorPickerState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The track's width in pixels; set before the initial colour.
    Q_PROPERTY(double trackWidth READ trackWidth WRITE setTrackWidth NOTIFY trackWidthChanged)
    // Places the knob where the colour lies on the track (the left end for a
    // colour that is not on it) without reporting a change.
    Q_PROPERTY(QColor initialColor READ initialColor WRITE setInitialColor NOTIFY initialColorChanged)
    Q_PROPERTY(double knobPosition READ knobPosition NOTIFY selectionChanged)
    Q_PROPERTY(QColor currentColor READ currentColor NOTIFY selectionChanged)
    // The colour at the fixed shade position, half the width: the current
    // colour itself.
    Q_PROPERTY(QColor shadedColor READ shadedColor NOTIFY selectionChanged)
    Q_PROPERTY(QVariantList stops READ stopsValue CONSTANT)

public:
    explicit ColorPickerState(QObject* parent = nullptr);

    static const QList<QColor>& stops();
    QVariantList stopsValue() const;
    // The colour at a position on a track of the width.
    static QColor colorAt(double position, double width);
    // Where the colour lies on a track of the width; 0 when it is not on it.
    static double positionOf(const QColor& colour, double width);

    double trackWidth() const { return m_trackWidth; }
    void setTrackWidth(double width);
    QColor initialColor() const { return m_initialColor; }
    void setInitialColor(const QColor& colour);
    double knobPosition() const { return m_knobPosition; }
    QColor currentColor() const { return m_currentColor; }
    QColor shadedColor() const { return m_currentColor; }

    // A tap or a horizontal drag at x within the track: moves the knob there
    // (clamped to the track) and reports the colour.
    Q_INVOKABLE void touch(double x);

signals:
    void trackWidthChanged();
    void initialColorChanged();
    void selectionChanged();
    // The user picked a colour; both are the same colour.
    void colorPicked(const QColor& current, const QColor& shaded);

private:
    void placeKnob(double position);

    double m_trackWidth = 0;
    QColor m_initialColor;
    double m_knobPosition = 0;
    QColor m_currentColor = Qt::red;
};

} // namespace tavlo
