#pragma once

#include <QColor>
#include <QList>
#include <QQuickPaintedItem>
#include <QtQml/qqml.h>

namespace tavlo {

// Draws the activity ring's dots; the QML indicator around it supplies the
// theme's colours and runs the endless animation's phase.
class GradientRingPainter : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    // 0..1, or below 0 for the endless animation.
    Q_PROPERTY(double progress READ progress WRITE setProgress NOTIFY progressChanged)
    Q_PROPERTY(double phase READ phase WRITE setPhase NOTIFY phaseChanged)
    Q_PROPERTY(QList<QColor> colors READ colors WRITE setColors NOTIFY colorsChanged)

public:
    explicit GradientRingPainter(QQuickItem* parent = nullptr);

    double progress() const { return m_progress; }
    void setProgress(double progress);
    double phase() const { return m_phase; }
    void setPhase(double phase);
    QList<QColor> colors() const { return m_colors; }
    void setColors(const QList<QColor>& colors);

    void paint(QPainter* painter) override;

signals:
    void progressChanged();
    void phaseChanged();
    void colorsChanged();

private:
    double m_progress = -1;
    double m_phase = 0;
    QList<QColor> m_colors;
};

} // namespace tavlo
