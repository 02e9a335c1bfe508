#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace tavlo {

// Asks for more items once each time the list footer comes into view: the
// footer may stay on screen while a page loads and fails, and that must not
// start another load until the reader scrolls away and back.
class FooterTrigger : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The share of the footer inside the view, 0 to 1.
    Q_PROPERTY(
        double visibleFraction READ visibleFraction WRITE setVisibleFraction NOTIFY visibleFractionChanged)

public:
    using QObject::QObject;

    double visibleFraction() const { return m_visibleFraction; }
    void setVisibleFraction(double fraction);

signals:
    void visibleFractionChanged();
    void reached();

private:
    double m_visibleFraction = 0;
    bool m_wasVisible = false;
};

} // namespace tavlo
