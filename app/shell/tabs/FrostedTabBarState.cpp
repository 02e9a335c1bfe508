/*
 * Keeps a tab bar of slots, each being either an action or a list of tabs that each lead to a
 * branch. m_docked holds, per slot, the index of the tab shown in the bar. The current branch
 * picks the current slot, and that slot's other tabs are the floating alternatives. Every change
 * to slots or docking ends in docked(), which refreshes the floating alternatives, announces
 * docking and counts, and moves the indicator. Badge counts come from the stored Notification.
 */
#include "shell/tabs/FrostedTabBarState.h"

#include <algorithm>
#include <limits>

namespace tavlo {

namespace {

// Clamps a 64-bit count into int for QML. For example, 3000000000 becomes 2147483647 and -1
// becomes 0.
int shownCount(qint64 count)
{
    return int(std::clamp<qint64>(count, 0, std::numeric_limits<int>::max()));
}

} // namespace

FrostedTabBarState::FrostedTabBarState(QObject* parent)
    : QObject(parent)
    , m_slots(phoneSlots())
    , m_docked(m_slots.size(), 0)
{
    // The indicator asks through selectSlot, whose return value tells it whether the slot was
    // accepted.
    m_indicator.setSlotSelector([this](int slot) { return selectSlot(slot); });
    // Running docked() here makes the floating alternatives, the counts and the indicator match
    // the initial phone slots from the start.
    docked();
}

void FrostedTabBarState::setTabSlots(const QList<TabBarSlot>& tabSlots)
{
    if (tabSlots == m_slots)
        return;
    m_slots = tabSlots;
    // Old indexes could point past the new slots' tab lists, so every slot is reset to its first
    // tab before the current branch is docked again.
    m_docked = QList<int>(m_slots.size(), 0);
    emit tabSlotsChanged();
    dockBranch(m_currentIndex);
    docked();
}

void FrostedTabBarState::setCurrentIndex(int branch)
{
    if (branch == m_currentIndex)
        return;
    m_currentIndex = branch;
    emit currentIndexChanged();
    dockBranch(branch);
    docked();
}

int FrostedTabBarState::currentSlot() const
{
    return slotForBranch(m_currentIndex);
}

QList<TabSpec> FrostedTabBarState::dockedTabs() const
{
    QList<TabSpec> docked;
    for (qsizetype slot = 0; slot < m_slots.size(); ++slot)
        docked.append(m_slots[slot].isAction() ? TabSpec {} : m_slots[slot].tabs.at(m_docked.at(slot)));
    return docked;
}

QList<TabSpec> FrostedTabBarState::currentAlternatives() const
{
    return alternativesOf(currentSlot());
}

int FrostedTabBarState::maxAlternatives() const
{
    return mostAlternatives(m_slots);
}

void FrostedTabBarState::setNotification(const Notification& notification)
{
    if (notification == m_notification)
        return;
    m_notification = notification;
    emit notificationChanged();
    emit countsChanged();
}

QList<int> FrostedTabBarState::dockedCounts() const
{
    QList<int> counts;
    const QList<TabSpec> docked = dockedTabs();
    for (qsizetype slot = 0; slot < m_slots.size(); ++slot)
        counts.append(m_slots[slot].isAction() ? 0 : shownCount(badgeCount(docked[slot])));
    return counts;
}

QList<bool> FrostedTabBarState::unreadAlternatives() const
{
    QList<bool> unread;
    // A slot is marked unread when its alternatives have a count; the docked tab is not included.
    for (qsizetype slot = 0; slot < m_slots.size(); ++slot)
        unread.append(alternativesHaveCount(int(slot)));
    return unread;
}

QList<int> FrostedTabBarState::floatingCounts() const
{
    QList<int> counts;
    for (const TabSpec& tab : m_floatingAlternatives)
        counts.append(shownCount(badgeCount(tab)));
    return counts;
}

qint64 FrostedTabBarState::badgeCount(const TabSpec& tab) const
{
    return unreadCountOf(tab, m_notification);
}

bool FrostedTabBarState::alternativesHaveCount(int slot) const
{
    const QList<TabSpec> alternatives = alternativesOf(slot);
    return std::any_of(
        alternatives.begin(), alternatives.end(), [this](const TabSpec& tab) { return badgeCount(tab) > 0; });
}

void FrostedTabBarState::selectBranch(int branch)
{
    // A branch that is in no slot is ignored and emits nothing.
    if (slotForBranch(branch) < 0)
        return;
    dockBranch(branch);
    docked();
    // The tab is docked even when the branch is already current; only the signal differs.
    if (branch == m_currentIndex)
        emit reselected(branch);
    else
        emit tapped(branch);
}

bool FrostedTabBarState::selectSlot(int slot)
{
    if (slot < 0 || slot >= m_slots.size() || m_slots[slot].isAction())
        return false;
    // Selects the docked tab's branch without changing docking or m_currentIndex; the current
    // index only moves through setCurrentIndex.
    const int branch = m_slots[slot].tabs.at(m_docked.at(slot)).branch;
    if (branch == m_currentIndex)
        emit reselected(branch);
    else
        emit tapped(branch);
    return true;
}

void FrostedTabBarState::tapSlot(int slot)
{
    // An out-of-range slot falls through to selectSlot, which rejects it.
    if (slot >= 0 && slot < m_slots.size() && m_slots[slot].isAction())
        emit actionTapped(slot);
    else
        selectSlot(slot);
}

bool FrostedTabBarState::longPressSlot(int slot)
{
    if (slot < 0 || slot >= m_slots.size() || !m_slots[slot].isAction())
        return false;
    emit actionLongPressed(slot);
    return true;
}

QList<TabSpec> FrostedTabBarState::alternativesOf(int slot) const
{
    // A slot with fewer than two tabs has no alternatives. For example, tabs [A, B, C] with index
    // 1 docked give [A, C].
    if (slot < 0 || slot >= m_slots.size() || m_slots[slot].tabs.size() < 2)
        return {};
    QList<TabSpec> alternatives = m_slots[slot].tabs;
    alternatives.removeAt(m_docked.at(slot));
    return alternatives;
}

int FrostedTabBarState::slotForBranch(int branch) const
{
    // The first slot that holds the branch wins if several do.
    for (qsizetype slot = 0; slot < m_slots.size(); ++slot) {
        const QList<TabSpec>& tabs = m_slots[slot].tabs;
        if (std::any_of(
                tabs.begin(), tabs.end(), [branch](const TabSpec& tab) { return tab.branch == branch; }))
            return int(slot);
    }
    return -1;
}

void FrostedTabBarState::dockBranch(int branch)
{
    const int slot = slotForBranch(branch);
    if (slot < 0)
        return;
    const QList<TabSpec>& tabs = m_slots[slot].tabs;
    const auto tab
        = std::find_if(tabs.begin(), tabs.end(), [branch](const TabSpec& t) { return t.branch == branch; });
    // find_if cannot reach the end here, because slotForBranch found the branch in this very slot.
    m_docked[slot] = int(tab - tabs.begin());
}

void FrostedTabBarState::docked()
{
    const QList<TabSpec> alternatives = currentAlternatives();
    // An empty result leaves the floating state unchanged, so it keeps the last slot that had
    // alternatives. A changed slot or changed list replaces it.
    if (!alternatives.isEmpty()
        && (currentSlot() != m_floatingSlot || alternatives != m_floatingAlternatives)) {
        m_floatingSlot = currentSlot();
        m_floatingAlternatives = alternatives;
        emit floatingChanged();
    }
    emit dockedChanged();
    emit countsChanged();
    syncIndicator();
}

void FrostedTabBarState::syncIndicator()
{
    const int slot = currentSlot();
    // With no current slot, the -1 is shown as slot 0.
    m_indicator.setLayout(std::max(slot, 0), int(m_slots.size()));
}

} // namespace tavlo
