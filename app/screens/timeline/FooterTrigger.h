#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace tavlo {

// Asks for more items once each time the list footer is in view after the
// reader scrolled the list: not while the first page lays out under a
// footer that is briefly in view, and not again while it stays in view when
// a page loads and fails, until the reader scrolls away and back.
class FooterTrigger : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The share of the footer inside the view, 0 to 1.
    Q_PROPERTY(
        double visibleFraction READ visibleFraction WRITE setVisibleFraction NOTIFY visibleFractionChanged)
    // The reader has scrolled the list; until then the footer never asks.
    Q_PROPERTY(bool armed READ armed WRITE setArmed NOTIFY armedChanged)

public:
    using QObject::QObject;

    double visibleFraction() const { return m_visibleFraction; }
    void setVisibleFraction(double fraction);
    bool armed() const { return m_armed; }
    void setArmed(bool armed);

signals:
    void visibleFractionChanged();
    void armedChanged();
    void reached();

private:
    void askIfDue();

    double m_visibleFraction = 0;
    bool m_armed = false;
    // Asked since the footer last came into view.
    bool m_asked = false;
};

} // namespace tavlo
