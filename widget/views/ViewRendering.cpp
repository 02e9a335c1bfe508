#include "ViewRendering.h"

#include "BrowseWidgetContent.h"
#include "QmlWidgetViewFactory.h"

#include <QCoreApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>

#include <memory>

namespace tavlo {

namespace {

// The view measures on the next turn of the event loop and may measure once
// more when its cells change height; this many turns is plenty.
constexpr int kSettleTurns = 20;

} // namespace

std::optional<RenderedView> renderView(QQmlEngine& engine, WidgetFamily family, const BrowseEntry& entry,
    const ThumbnailCache& thumbnails, bool dark)
{
    QmlWidgetViewFactory factory(engine, thumbnails);
    QQuickWindow window;
    window.setColor(Qt::transparent);
    std::unique_ptr<QQuickItem> view(factory.create(window.contentItem(), family, entry));
    BrowseWidgetContent* content = QmlWidgetViewFactory::contentOf(view.get());
    if (!content)
        return std::nullopt;
    QmlWidgetViewFactory::setDark(view.get(), dark);
    window.resize(BrowseWidgetContent::familySize(family));
    window.show();
    for (int turn = 0; turn < kSettleTurns; ++turn)
        QCoreApplication::processEvents();
    if (!content->empty() && !content->arranged())
        return std::nullopt;
    RenderedView rendered {window.grabWindow(), content->dumpText()};
    view.reset();
    return rendered;
}

void useSoftwareRendering()
{
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
}

} // namespace tavlo
