// widget/host/WidgetViewFactory.h
#pragma once

#include "BrowseProvider.h"

class QQuickItem;

namespace tavlo {

// Makes the item a placed widget draws, so the host can hold windows without
// knowing how a family is laid out.
class WidgetViewFactory {
public:
    virtual ~WidgetViewFactory() = default;
    // A new view of the entry, parented to parent; nothing when it cannot be made.
    virtual QQuickItem* create(QQuickItem* parent, WidgetFamily family, const BrowseEntry& entry) = 0;
    // Shows a newer entry in a view this factory made.
    virtual void update(QQuickItem* view, const BrowseEntry& entry) = 0;
};

} // namespace tavlo
