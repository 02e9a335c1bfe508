/*
 * Creates and refreshes widget views from one QQmlComponent loaded at construction. create wraps a
 * new BrowseWidgetContent in a BrowseWidgetView item, and update feeds a new entry to that item's
 * content. All views of one engine share a single WidgetImageStore through the engine's image
 * provider. After each update, a zero-interval single-shot timer calls releaseFreedMemory once
 * control returns to the event loop, so a burst of updates triggers it only once.
 */
#include "QmlWidgetViewFactory.h"

#include "BrowseWidgetContent.h"
#include "WidgetImages.h"

#include "FreedMemory.h"

#include "common/DesktopAppearance.h"

#include <QQmlEngine>
#include <QQuickItem>

// Generated with the module; its file registers the module's types when it is
// linked, and naming the function is what links it out of the static library.
void qml_register_types_Tavlo_WidgetViews();
// A volatile pointer cannot be dropped as unused, so the registration function stays referenced.
[[maybe_unused]] static void (*volatile const linkModuleTypes)() = &qml_register_types_Tavlo_WidgetViews;

namespace tavlo {

QmlWidgetViewFactory::QmlWidgetViewFactory(
    QQmlEngine& engine, const ThumbnailCache& thumbnails, const DesktopAppearance* scheme)
    : m_engine(engine)
    , m_thumbnails(thumbnails)
    , m_scheme(scheme)
    , m_component(&engine)
{
    // Where the module's QML is, in the resources.
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    const QString providerName = QLatin1String(WidgetImageProvider::kName);
    // An engine that already has this provider keeps it and its store, so views from several
    // factories share images and the name is not registered twice.
    if (auto* provider = dynamic_cast<WidgetImageProvider*>(engine.imageProvider(providerName))) {
        m_images = provider->store();
    } else {
        m_images = std::make_shared<WidgetImageStore>();
        engine.addImageProvider(providerName, new WidgetImageProvider(m_images));
    }
    m_component.loadUrl(QUrl(QStringLiteral("qrc:/qt/qml/Tavlo/WidgetViews/BrowseWidgetView.qml")));
    m_releaseFreedMemory.setSingleShot(true);
    m_releaseFreedMemory.setInterval(0);
    QObject::connect(&m_releaseFreedMemory, &QTimer::timeout, &releaseFreedMemory);
}

QmlWidgetViewFactory::~QmlWidgetViewFactory() = default;

QQuickItem* QmlWidgetViewFactory::create(QQuickItem* parent, WidgetFamily family, const BrowseEntry& entry)
{
    // A component that failed to load, or has not finished loading, yields no view.
    if (!m_component.isReady())
        return nullptr;
    auto* content = new BrowseWidgetContent(family, m_thumbnails, m_images);
    content->setEntry(entry);
    QObject* made = m_component.createWithInitialProperties(
        {{QStringLiteral("content"), QVariant::fromValue(content)}}, m_engine.rootContext());
    auto* view = qobject_cast<QQuickItem*>(made);
    // On failure both objects are deleted here, since neither has a parent yet.
    if (!view) {
        delete made;
        delete content;
        return nullptr;
    }
    // The content lives as long as its view; the view is owned from C++ so the engine's collector
    // leaves it alone, and it is both drawn under and owned by parent.
    content->setParent(view);
    QQmlEngine::setObjectOwnership(view, QQmlEngine::CppOwnership);
    view->setParentItem(parent);
    view->setParent(parent);
    if (m_scheme) {
        setDark(view, m_scheme->prefersDark());
        // The view is the connection's context, so the connection ends when the view is deleted.
        QObject::connect(m_scheme, &DesktopAppearance::prefersDarkChanged, view,
            [view, scheme = m_scheme] { setDark(view, scheme->prefersDark()); });
    }
    return view;
}

void QmlWidgetViewFactory::update(QQuickItem* view, const BrowseEntry& entry)
{
    if (BrowseWidgetContent* content = contentOf(view))
        content->setEntry(entry);
    m_releaseFreedMemory.start();
}

BrowseWidgetContent* QmlWidgetViewFactory::contentOf(QQuickItem* view)
{
    return view ? view->property("content").value<BrowseWidgetContent*>() : nullptr;
}

void QmlWidgetViewFactory::setDark(QQuickItem* view, bool dark)
{
    if (view)
        view->setProperty("dark", dark);
}

} // namespace tavlo
