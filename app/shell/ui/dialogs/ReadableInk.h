#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqml.h>

namespace tavlo {

// The colour of text on a filled button for QML: the theme's ink for that
// fill, unless some palette makes it too faint to read there.
class ReadableInk : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor fill READ fill WRITE setFill NOTIFY changed)
    Q_PROPERTY(QColor preferred READ preferred WRITE setPreferred NOTIFY changed)
    Q_PROPERTY(QColor ink READ ink NOTIFY changed)

public:
    using QObject::QObject;

    QColor fill() const { return m_fill; }
    void setFill(const QColor& color);
    QColor preferred() const { return m_preferred; }
    void setPreferred(const QColor& color);
    QColor ink() const { return m_ink; }

signals:
    void changed();

private:
    void update();

    QColor m_fill;
    QColor m_preferred;
    QColor m_ink;
};

} // namespace tavlo
