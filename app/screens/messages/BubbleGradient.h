#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace tavlo {

// The fill of the signed-in user's bubbles: one vertical gradient laid over
// the visible part of the list, of which each bubble shows the slice behind
// it, so bubbles change colour as they scroll. A bubble reaching past the
// view keeps the end colour there. The slice is four stops of a Gradient:
// the bubble's top, where the view's top and bottom edges cross the bubble
// (clamped to it, where the colour stops changing) and the bubble's bottom.
class BubbleGradient : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor topColor MEMBER m_topColor NOTIFY changed)
    Q_PROPERTY(QColor bottomColor MEMBER m_bottomColor NOTIFY changed)
    // The bubble's top and height, and the view's height, in the view's pixels.
    Q_PROPERTY(double top MEMBER m_top NOTIFY changed)
    Q_PROPERTY(double height MEMBER m_height NOTIFY changed)
    Q_PROPERTY(double viewHeight MEMBER m_viewHeight NOTIFY changed)
    Q_PROPERTY(QColor firstColor READ firstColor NOTIFY changed)
    Q_PROPERTY(double topStop READ topStop NOTIFY changed)
    Q_PROPERTY(QColor topStopColor READ topStopColor NOTIFY changed)
    Q_PROPERTY(double bottomStop READ bottomStop NOTIFY changed)
    Q_PROPERTY(QColor bottomStopColor READ bottomStopColor NOTIFY changed)
    Q_PROPERTY(QColor lastColor READ lastColor NOTIFY changed)

public:
    using QObject::QObject;

    QColor firstColor() const { return colourAt(m_top); }
    QColor lastColor() const { return colourAt(m_top + m_height); }
    // Where, from 0 to 1 down the bubble, the view's top and bottom lie.
    double topStop() const { return stopAt(0); }
    double bottomStop() const { return stopAt(m_viewHeight); }
    QColor topStopColor() const { return colourAt(m_top + topStop() * m_height); }
    QColor bottomStopColor() const { return colourAt(m_top + bottomStop() * m_height); }

    // The view's gradient at y (clamped to the view).
    QColor colourAt(double y) const;

signals:
    void changed();

private:
    double stopAt(double y) const;

    QColor m_topColor;
    QColor m_bottomColor;
    double m_top = 0;
    double m_height = 0;
    double m_viewHeight = 0;
};

} // namespace tavlo
