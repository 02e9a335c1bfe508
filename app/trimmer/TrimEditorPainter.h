#pragma once

#include <QColor>
#include <QQuickPaintedItem>
#include <QtQml/qqml.h>

namespace tavlo {

// Draws the selection frame: bars along its top and bottom, a handle at each
// end with grip marks, and the scrubber line at the playback position. The
// item spans the strip with its handle padding on both sides.
class TrimEditorPainter : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double startPos READ startPos WRITE setStartPos NOTIFY changed)
    Q_PROPERTY(double endPos READ endPos WRITE setEndPos NOTIFY changed)
    // Where the scrubber is, or below 0 for none.
    Q_PROPERTY(double scrubberPos READ scrubberPos WRITE setScrubberPos NOTIFY changed)
    Q_PROPERTY(double startCircle READ startCircle WRITE setStartCircle NOTIFY changed)
    Q_PROPERTY(double endCircle READ endCircle WRITE setEndCircle NOTIFY changed)
    Q_PROPERTY(QColor frameColor MEMBER m_frameColor NOTIFY changed)
    Q_PROPERTY(QColor scrubberColor MEMBER m_scrubberColor NOTIFY changed)

public:
    static constexpr double padding = 14;
    static constexpr double barHeight = 3;
    static constexpr double handleWidth = 14;
    static constexpr double scrubberWidth = 2;

    explicit TrimEditorPainter(QQuickItem* parent = nullptr);

    double startPos() const { return m_start; }
    void setStartPos(double value);
    double endPos() const { return m_end; }
    void setEndPos(double value);
    double scrubberPos() const { return m_scrubber; }
    void setScrubberPos(double value);
    double startCircle() const { return m_startCircle; }
    void setStartCircle(double value);
    double endCircle() const { return m_endCircle; }
    void setEndCircle(double value);

    void paint(QPainter* painter) override;

signals:
    void changed();

private:
    void set(double& field, double value);

    double m_start = 0;
    double m_end = 0;
    double m_scrubber = -1;
    double m_startCircle = 5;
    double m_endCircle = 5;
    QColor m_frameColor = QColor(0xFF, 0xCC, 0x00);
    QColor m_scrubberColor = QColor(0xF4, 0x43, 0x36);
};

} // namespace tavlo
