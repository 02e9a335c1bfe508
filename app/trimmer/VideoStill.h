#pragma once

#include <QPointer>
#include <QQuickPaintedItem>
#include <QtQml/qqml.h>

namespace tavlo {

class Trimmer;

// The trimmer's still frame, centred at the video's shape: what the preview
// shows while the player has drawn nothing (before it starts, or when the
// platform's video output could not start).
class VideoStill : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tavlo::Trimmer* trimmer READ trimmer WRITE setTrimmer NOTIFY trimmerChanged)

public:
    explicit VideoStill(QQuickItem* parent = nullptr);

    Trimmer* trimmer() const { return m_trimmer; }
    void setTrimmer(Trimmer* trimmer);

    void paint(QPainter* painter) override;

signals:
    void trimmerChanged();

private:
    QPointer<Trimmer> m_trimmer;
};

} // namespace tavlo
