#pragma once

#include <QObject>
#include <QPointer>
#include <QtQml/qqml.h>

#include <optional>

class QQuickItem;

namespace tavlo {

// Where a page lies among the panels of the multi-panel layout. The layout
// sets PanelScope.depth and PanelScope.branch on each panel's item; any item
// inside reads them (its nearest panel's), -1 outside panels:
//
//   Item { PanelScope.depth: 1; PanelScope.branch: 0; TimelinePage { ... } }
//   ... inside the page: if (PanelScope.depth >= 0) ...
class PanelScope : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Attached to items only")
    // Qualified: the linter finds the attached type by its C++ name.
    QML_ATTACHED(tavlo::PanelScope)
    Q_PROPERTY(int depth READ depth WRITE setDepth NOTIFY changed)
    Q_PROPERTY(int branch READ branch WRITE setBranch NOTIFY changed)
    Q_PROPERTY(bool inPanel READ inPanel NOTIFY changed)

public:
    struct Info {
        int depth = 0;
        int branch = 0;
        bool operator==(const Info&) const = default;
    };

    explicit PanelScope(QObject* object);
    static PanelScope* qmlAttachedProperties(QObject* object);

    // The panel of the item or its nearest ancestor set as a panel.
    static std::optional<Info> maybeInfoOf(const QQuickItem* item);
    static std::optional<int> maybeDepthOf(const QQuickItem* item);
    static std::optional<int> maybeBranchOf(const QQuickItem* item);

    int depth() const;
    int branch() const;
    bool inPanel() const { return resolved().has_value(); }
    void setDepth(int depth);
    void setBranch(int branch);

signals:
    void changed();

private:
    std::optional<Info> resolved() const;
    // Follows the nearest panel above the item, which may change with its parent.
    void followAncestor();

    QQuickItem* m_item;
    std::optional<Info> m_own;
    QPointer<PanelScope> m_ancestor;
    QMetaObject::Connection m_ancestorChanged;
};

} // namespace tavlo
