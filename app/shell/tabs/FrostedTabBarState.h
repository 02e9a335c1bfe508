#pragma once

#include "data/models/Notification.h"
#include "shell/router/TabSpec.h"
#include "shell/tabs/TabIndicatorState.h"

#include <QList>
#include <QObject>
#include <QtQml/qqml.h>

namespace tavlo {

// The tab bar's own state: which tab of each slot is docked (shown in the
// bar), the alternatives that float above the current slot, and where a tap
// or a drag of the thumb leads. The bar never navigates: it tells the router
// the branch through tapped() or reselected(), and an action slot through
// actionTapped() or actionLongPressed(). It starts with the phone slots.
class FrostedTabBarState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<tavlo::TabBarSlot> tabSlots READ tabSlots WRITE setTabSlots NOTIFY tabSlotsChanged)
    // The router's current branch.
    Q_PROPERTY(int currentIndex READ currentIndex WRITE setCurrentIndex NOTIFY currentIndexChanged)
    // The slot holding the current branch; -1 when none does.
    Q_PROPERTY(int currentSlot READ currentSlot NOTIFY dockedChanged)
    // Per slot, the tab shown in the bar.
    Q_PROPERTY(QList<tavlo::TabSpec> dockedTabs READ dockedTabs NOTIFY dockedChanged)
    // The tabs of the current slot that are not docked.
    Q_PROPERTY(QList<tavlo::TabSpec> currentAlternatives READ currentAlternatives NOTIFY dockedChanged)
    Q_PROPERTY(int maxAlternatives READ maxAlternatives NOTIFY tabSlotsChanged)
    // The floating capsule: shown while the current slot has alternatives;
    // the slot and alternatives it showed last stay while it goes away.
    Q_PROPERTY(bool floatingShown READ floatingShown NOTIFY dockedChanged)
    Q_PROPERTY(int floatingSlot READ floatingSlot NOTIFY floatingChanged)
    Q_PROPERTY(QList<tavlo::TabSpec> floatingAlternatives READ floatingAlternatives NOTIFY floatingChanged)
    // Per slot, the docked tab's unread count (0 for an action), and whether
    // a tab hidden in the slot has anything unread.
    Q_PROPERTY(QList<int> dockedCounts READ dockedCounts NOTIFY countsChanged)
    Q_PROPERTY(QList<bool> unreadAlternatives READ unreadAlternatives NOTIFY countsChanged)
    // Per floating alternative, its unread count.
    Q_PROPERTY(QList<int> floatingCounts READ floatingCounts NOTIFY countsChanged)
    Q_PROPERTY(tavlo::TabIndicatorState* indicator READ indicator CONSTANT)
    // The selected account's unread counters, for the badges.
    Q_PROPERTY(
        tavlo::Notification notification READ notification WRITE setNotification NOTIFY notificationChanged)

public:
    explicit FrostedTabBarState(QObject* parent = nullptr);

    const QList<TabBarSlot>& tabSlots() const { return m_slots; }
    void setTabSlots(const QList<TabBarSlot>& tabSlots);
    int currentIndex() const { return m_currentIndex; }
    void setCurrentIndex(int branch);
    int currentSlot() const;
    QList<TabSpec> dockedTabs() const;
    QList<TabSpec> currentAlternatives() const;
    int maxAlternatives() const;
    bool floatingShown() const { return !currentAlternatives().isEmpty(); }
    int floatingSlot() const { return m_floatingSlot; }
    const QList<TabSpec>& floatingAlternatives() const { return m_floatingAlternatives; }
    QList<int> dockedCounts() const;
    QList<bool> unreadAlternatives() const;
    QList<int> floatingCounts() const;
    TabIndicatorState* indicator() { return &m_indicator; }
    const Notification& notification() const { return m_notification; }
    void setNotification(const Notification& notification);

    // A branch change that does not come from the bar (a link): docks the
    // branch and tells the router; nothing when no slot holds it.
    Q_INVOKABLE void selectBranch(int branch);
    // A tap on a slot or a thumb released over it: false for an action slot,
    // which is left to its own tap.
    Q_INVOKABLE bool selectSlot(int slot);
    Q_INVOKABLE void tapSlot(int slot);
    // False when the slot takes no long press (a tab).
    Q_INVOKABLE bool longPressSlot(int slot);
    Q_INVOKABLE QList<tavlo::TabSpec> alternativesOf(int slot) const;
    // The first slot one of whose tabs shows the branch; -1 when none does.
    Q_INVOKABLE int slotForBranch(int branch) const;
    // The tab's unread count: mentions for the mentions tab, direct messages
    // for the messages tab, friend requests for my space; 0 for the others.
    Q_INVOKABLE qint64 badgeCount(const tavlo::TabSpec& tab) const;
    // Whether a tab hidden in the slot has anything unread.
    Q_INVOKABLE bool alternativesHaveCount(int slot) const;

signals:
    void tabSlotsChanged();
    void currentIndexChanged();
    void dockedChanged();
    void floatingChanged();
    void countsChanged();
    void notificationChanged();
    void tapped(int branch);
    void reselected(int branch);
    void actionTapped(int slot);
    void actionLongPressed(int slot);

private:
    void dockBranch(int branch);
    void docked();
    void syncIndicator();

    QList<TabBarSlot> m_slots;
    int m_currentIndex = 0;
    QList<int> m_docked;
    TabIndicatorState m_indicator;
    Notification m_notification;
    int m_floatingSlot = -1;
    QList<TabSpec> m_floatingAlternatives;
};

} // namespace tavlo
