#include "ViewRendering.h"

#include "BrowseWidgetContent.h"
#include "QmlWidgetViewFactory.h"

#include <QEventLoop>
#include <QPainter>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTimer>

#include <memory>

namespace tavlo {

namespace {

// The view measures on the next turn of the event loop; a view that has not
// after this long will not.
constexpr int kArrangeTimeoutMilliseconds = 5000;

// An offscreen window keeps no alpha: the corners outside the widget's
// rounded container are made transparent again, as on the desktop.
QImage withRoundCorners(const QImage& grabbed)
{
    QImage image = grabbed.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage shape(image.size(), QImage::Format_ARGB32_Premultiplied);
    shape.fill(Qt::transparent);
    {
        QPainter painter(&shape);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        const qreal radius = BrowseWidgetContent::kCornerRadius;
        painter.drawRoundedRect(QRectF(image.rect()), radius, radius);
    }
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    painter.drawImage(0, 0, shape);
    return image;
}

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
    window.resize(widgetFamilySize(family));
    window.show();
    if (!content->arranged()) {
        QEventLoop waiting;
        QObject::connect(content, &BrowseWidgetContent::arrangedNow, &waiting, &QEventLoop::quit);
        QTimer::singleShot(kArrangeTimeoutMilliseconds, &waiting, &QEventLoop::quit);
        waiting.exec();
    }
    if (!content->arranged())
        return std::nullopt;
    RenderedView rendered {withRoundCorners(window.grabWindow()), content->dumpText()};
    view.reset();
    return rendered;
}

void useSoftwareRendering()
{
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
}

} // namespace tavlo
