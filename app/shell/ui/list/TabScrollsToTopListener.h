#pragma once

#include "data/events/EventStreamService.h"

#include <QObject>
#include <QPointer>
#include <QVariantList>

class QPropertyAnimation;

namespace tavlo {

struct ScrollToTopEvent;

// Scrolls the list of a tabbed page's visible tab to its top when a
// scroll-to-top request for the page's panel comes over the event bus.
class TabScrollsToTopListener : public QObject {
    Q_OBJECT
    // One Flickable (or ListView) per tab, in tab order.
    Q_PROPERTY(QVariantList flickables READ flickables WRITE setFlickables NOTIFY flickablesChanged)
    Q_PROPERTY(int currentIndex MEMBER m_currentIndex NOTIFY currentIndexChanged)
    // Whether the page is on screen; a hidden page ignores requests.
    Q_PROPERTY(bool active MEMBER m_active NOTIFY activeChanged)
    // The page's panel; a depth below 0 takes requests of any panel.
    Q_PROPERTY(int panelDepth MEMBER m_panelDepth NOTIFY panelChanged)
    Q_PROPERTY(int panelBranch MEMBER m_panelBranch NOTIFY panelChanged)

public:
    explicit TabScrollsToTopListener(EventStreamService& events, QObject* parent = nullptr);
    ~TabScrollsToTopListener() override;

    QVariantList flickables() const { return m_flickables; }
    void setFlickables(const QVariantList& flickables);

    bool accepts(const ScrollToTopEvent& event) const;
    void handle(const ScrollToTopEvent& event);

signals:
    void flickablesChanged();
    void currentIndexChanged();
    void activeChanged();
    void panelChanged();

private:
    EventSubscription m_subscription;
    QVariantList m_flickables;
    QPointer<QPropertyAnimation> m_animation;
    int m_currentIndex = 0;
    bool m_active = true;
    int m_panelDepth = -1;
    int m_panelBranch = -1;
};

} // namespace tavlo
