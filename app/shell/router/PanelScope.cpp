/*
 * Attached QML properties that tell an item which panel of the multi-panel layout it lies in. A
 * scope either holds its own depth and branch, set by the layout on a panel's item, or takes them
 * from the nearest ancestor scope that is in a panel. On construction and on each change of the
 * item's parent, the scope finds that ancestor again and forwards its changed signal, so bindings
 * on depth, branch and inPanel follow both the ancestor's values and reparenting. The static
 * maybe*Of helpers walk up from an item and count only scopes with values of their own.
 */
#include "shell/router/PanelScope.h"

#include <QQuickItem>

namespace tavlo {
namespace {

PanelScope* panelScopeAbove(const QQuickItem* item)
{
    // The walk starts at the parent, since the item's own scope is the caller. Passing false means
    // only scopes that already exist are found and none is created.
    for (QQuickItem* above = item ? item->parentItem() : nullptr; above; above = above->parentItem()) {
        auto* scope = qobject_cast<PanelScope*>(qmlAttachedPropertiesObject<PanelScope>(above, false));
        // inPanel also holds for a scope that only inherits, so the first resolved scope ends the
        // walk.
        if (scope && scope->inPanel())
            return scope;
    }
    return nullptr;
}

} // namespace

PanelScope::PanelScope(QObject* object)
    : QObject(object)
    , m_item(qobject_cast<QQuickItem*>(object))
{
    if (m_item) {
        connect(m_item, &QQuickItem::parentChanged, this, &PanelScope::followAncestor);
        followAncestor();
    }
}

PanelScope* PanelScope::qmlAttachedProperties(QObject* object)
{
    return new PanelScope(object);
}

std::optional<PanelScope::Info> PanelScope::maybeInfoOf(const QQuickItem* item)
{
    for (const QQuickItem* current = item; current; current = current->parentItem()) {
        auto* scope = qobject_cast<PanelScope*>(qmlAttachedPropertiesObject<PanelScope>(current, false));
        // Unlike panelScopeAbove, this starts at the item itself and skips scopes that merely
        // inherit.
        if (scope && scope->m_own)
            return scope->m_own;
    }
    return std::nullopt;
}

std::optional<int> PanelScope::maybeDepthOf(const QQuickItem* item)
{
    const auto info = maybeInfoOf(item);
    return info ? std::optional(info->depth) : std::nullopt;
}

std::optional<int> PanelScope::maybeBranchOf(const QQuickItem* item)
{
    const auto info = maybeInfoOf(item);
    return info ? std::optional(info->branch) : std::nullopt;
}

std::optional<PanelScope::Info> PanelScope::resolved() const
{
    if (m_own)
        return m_own;
    // Resolves through the ancestor chain; nullopt makes depth and branch read -1.
    return m_ancestor ? m_ancestor->resolved() : std::nullopt;
}

int PanelScope::depth() const
{
    const auto info = resolved();
    return info ? info->depth : -1;
}

int PanelScope::branch() const
{
    const auto info = resolved();
    return info ? info->branch : -1;
}

void PanelScope::setDepth(int depth)
{
    // A scope without values starts from Info's zeros, so setDepth(2) alone gives depth 2 and
    // branch 0. An equal result emits nothing.
    Info info = m_own.value_or(Info {});
    info.depth = depth;
    if (m_own == info)
        return;
    m_own = info;
    emit changed();
}

void PanelScope::setBranch(int branch)
{
    Info info = m_own.value_or(Info {});
    info.branch = branch;
    if (m_own == info)
        return;
    m_own = info;
    emit changed();
}

void PanelScope::followAncestor()
{
    // The old ancestor's forwarding is dropped first, or a former ancestor would keep firing
    // changed.
    disconnect(m_ancestorChanged);
    m_ancestor = panelScopeAbove(m_item);
    if (m_ancestor)
        m_ancestorChanged = connect(m_ancestor, &PanelScope::changed, this, &PanelScope::changed);
    emit changed();
}

} // namespace tavlo
