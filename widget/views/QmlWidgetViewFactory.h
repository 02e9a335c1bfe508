#pragma once

#include "WidgetViewFactory.h"

#include <QQmlComponent>
#include <QTimer>

#include <memory>

class QQmlEngine;

namespace tavlo {

class BrowseWidgetContent;
class DesktopAppearance;
class ThumbnailCache;
class WidgetImageStore;

// Makes the widget's views from the "Tavlo.WidgetViews" QML module: a
// BrowseWidgetView item whose content object holds the entry.
class QmlWidgetViewFactory final : public WidgetViewFactory {
public:
    // Adds the views' image provider to the engine; the engine and the
    // thumbnails (and the scheme, when given) must outlive the views. With a
    // scheme, every view is dark or light as the desktop prefers.
    QmlWidgetViewFactory(
        QQmlEngine& engine, const ThumbnailCache& thumbnails, const DesktopAppearance* scheme = nullptr);
    ~QmlWidgetViewFactory() override;

    QQuickItem* create(QQuickItem* parent, WidgetFamily family, const BrowseEntry& entry) override;
    void update(QQuickItem* view, const BrowseEntry& entry) override;

    // The content of a view this factory made; nothing for another item.
    static BrowseWidgetContent* contentOf(QQuickItem* view);
    // Dark text on light, or light on dark; for the host to follow the desktop.
    static void setDark(QQuickItem* view, bool dark);

private:
    QQmlEngine& m_engine;
    const ThumbnailCache& m_thumbnails;
    const DesktopAppearance* m_scheme;
    std::shared_ptr<WidgetImageStore> m_images;
    QQmlComponent m_component;
    // Once the views have taken a burst of updates and dropped what they drew before.
    QTimer m_releaseFreedMemory;
};

} // namespace tavlo
