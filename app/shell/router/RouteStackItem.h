#pragma once

#include "shell/router/PopConfig.h"
#include "shell/router/RouteAttributes.h"

#include <QList>
#include <QParallelAnimationGroup>
#include <QPointer>
#include <QQuickItem>

namespace tavlo {

// One page of a stack as a layout places it.
struct StackPage {
    QString key;
    QPointer<QQuickItem> item;
    RouteAttributes attributes;
};

// One navigator of the phone layout: the pages of a stack, filling the item,
// the top one shown (and those under an overlay, behind a dimmed barrier).
// Moves between two page lists are animated by the top page's kind: a pushed
// page slides in
// from the right (Plain), fades in (Fade) or rises as a card over a dimmed
// barrier (FloatingCard), and a popped one leaves the same way; pages
// removed from under the top just go.
class RouteStackItem : public QQuickItem {
    Q_OBJECT

public:
    explicit RouteStackItem(QQuickItem* parent = nullptr);
    ~RouteStackItem() override;

    // popConfig: where a leaving card takes its direction; may be null.
    void setPages(const QList<StackPage>& pages, PopConfig* popConfig = nullptr);
    // A stack over other content (the multi-panel layout's full-screen
    // pages) moves its first page in and its last page out too; a stack that
    // is all there is shows its first page at once.
    void setOverOtherContent(bool over) { m_overOtherContent = over; }
    const QList<StackPage>& pages() const { return m_pages; }
    // The transition running between the last two page lists (tests advance
    // it); finished when nothing moves.
    QAbstractAnimation& transition() { return m_transition; }

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    void enter(QQuickItem* item, PageKind kind);
    void leave(QQuickItem* item, PageKind kind, PopDirection direction);
    void place(QQuickItem* item) const;
    // Shows the top page and the pages seen through the overlays above them.
    void settle();
    // The lowest of the pages shown at rest.
    int firstShownIndex() const;

    QList<StackPage> m_pages;
    QList<QPointer<QQuickItem>> m_leaving;
    QQuickItem* m_barrier;
    QParallelAnimationGroup m_transition;
    bool m_overOtherContent = false;
};

} // namespace tavlo
