#include "shell/ui/icons/AppIconProvider.h"

#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QUrlQuery>

namespace tavlo {

namespace {

constexpr int defaultSide = 24;

} // namespace

AppIconProvider::AppIconProvider()
    : QQuickImageProvider(QQuickImageProvider::Image)
{
}

QImage AppIconProvider::render(const QString& name, const QColor& color, const QSize& size)
{
    // The name picks a file among ours, nothing else.
    static const QRegularExpression plainName(QStringLiteral("^[a-z][a-z-]*$"));
    // Only lowercase letters and hyphens, starting with a letter, pass, so no dot or slash ever
    // enters the resource path.
    if (!plainName.match(name).hasMatch())
        return {};
    QSvgRenderer renderer(QStringLiteral(":/icons/%1.svg").arg(name));
    if (!renderer.isValid())
        return {};
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    // SourceIn keeps each pixel's alpha from the rendered icon and takes its colour from the fill,
    // so the icon becomes one flat colour with its antialiased edges intact.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(image.rect(), color);
    return image;
}

QImage AppIconProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize)
{
    const qsizetype query = id.indexOf(QLatin1Char('?'));
    // With no '?', query is -1 and left(-1) returns the whole id.
    const QString name = id.left(query);
    QColor color(Qt::black);
    if (query >= 0) {
        const QString wanted
            = QUrlQuery(id.mid(query + 1)).queryItemValue(QStringLiteral("color"), QUrl::FullyDecoded);
        // A missing or unknown colour leaves black; the value is percent-decoded, so "#" may
        // arrive as "%23".
        if (QColor::isValidColorName(wanted))
            color = QColor::fromString(wanted);
    }
    // Each side falls back to 24 on its own, so a request of 48x0 renders at 48x24.
    const QSize side(requestedSize.width() > 0 ? requestedSize.width() : defaultSide,
        requestedSize.height() > 0 ? requestedSize.height() : defaultSide);
    QImage image = render(name, color, side);
    if (size)
        *size = image.size();
    return image;
}

} // namespace tavlo
