/*
 * Keeps prepared pictures under generated ids behind a mutex, and serves them, or one-colour
 * symbols drawn from bundled SVGs, to QML through the image provider. symbolUrl writes the symbol
 * URLs that the provider parses back, so both must agree on the lowercase RRGGBBAA colour form.
 */
#include "WidgetImages.h"

#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>

namespace tavlo {

namespace {

constexpr auto kStoredPrefix = "image://tavlowidget/";

QImage tintedSymbol(const QString& name, const QString& colorText, const QSize& requestedSize)
{
    static const QRegularExpression knownName(
        QStringLiteral("^(globe|magnifyingglass|person\\.fill|photo)$"));
    static const QRegularExpression hexColor(QStringLiteral("^[0-9a-f]{8}$"));
    // Only the four known names and exactly eight lowercase hex digits pass, so the resource path
    // is built from nothing else; any other input gives a null image.
    if (!knownName.match(name).hasMatch() || !hexColor.match(colorText).hasMatch())
        return {};
    QSvgRenderer renderer(QStringLiteral(":/widget/symbols/%1.svg").arg(name));
    if (!renderer.isValid())
        return {};
    const QSize size = requestedSize.isValid() ? requestedSize : renderer.defaultSize();
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    // SourceIn keeps the drawn shape's alpha and replaces its colour. Shifting right by 8 turns
    // RRGGBBAA into the 0xRRGGBB that qRed, qGreen and qBlue read, and the low byte is the alpha.
    const QRgb rgba = colorText.toUInt(nullptr, 16);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(image.rect(), QColor(qRed(rgba >> 8), qGreen(rgba >> 8), qBlue(rgba >> 8), rgba & 0xff));
    return image;
}

} // namespace

QString WidgetImageStore::put(const QImage& image)
{
    const QMutexLocker lock(&m_mutex);
    // Ids run p1, p2, and so on; the counter only grows, so a released id is not handed out again.
    const QString id = u'p' + QString::number(++m_next);
    m_images.insert(id, image);
    return QLatin1String(kStoredPrefix) + id;
}

void WidgetImageStore::release(const QString& url)
{
    const QMutexLocker lock(&m_mutex);
    // Drops as many leading characters as the prefix has and removes the rest as the id; an
    // unknown id changes nothing.
    m_images.remove(url.mid(qsizetype(qstrlen(kStoredPrefix))));
}

QImage WidgetImageStore::image(const QString& id) const
{
    const QMutexLocker lock(&m_mutex);
    return m_images.value(id);
}

WidgetImageProvider::WidgetImageProvider(std::shared_ptr<WidgetImageStore> store)
    : QQuickImageProvider(QQuickImageProvider::Image)
    , m_store(std::move(store))
{
}

QImage WidgetImageProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize)
{
    QImage image;
    const QStringList parts = id.split(u'/');
    // "symbol/globe/ff0000ff" splits into three parts and is drawn as a symbol. Any other id is
    // looked up in the store, which gives a null image when the id is unknown.
    if (parts.size() == 3 && parts[0] == u"symbol")
        image = tintedSymbol(parts[1], parts[2], requestedSize);
    else
        image = m_store->image(id);
    if (size)
        *size = image.size();
    return image;
}

QString symbolUrl(const QString& name, const QColor& color)
{
    const QRgb rgb = color.rgba();
    const quint32 rgba = (quint32(qRed(rgb)) << 24) | (quint32(qGreen(rgb)) << 16)
        | (quint32(qBlue(rgb)) << 8) | quint32(qAlpha(rgb));
    return QStringLiteral("image://tavlowidget/symbol/%1/%2").arg(name).arg(rgba, 8, 16, QLatin1Char('0'));
}

QImage roundedFill(const QImage& photo, const QSize& size, qreal radius)
{
    QImage out(size, QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    if (photo.isNull())
        return out;
    // Scaled to cover the size and then centred: a 200×100 photo put into 50×50 becomes 100×50,
    // shifted by (-25, 0).
    const QImage scaled = photo.scaled(size, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    // A brush, not a clip, so the corners are smoothed.
    QBrush brush(scaled);
    brush.setTransform(QTransform::fromTranslate(
        (size.width() - scaled.width()) / 2.0, (size.height() - scaled.height()) / 2.0));
    QPainter painter(&out);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(brush);
    painter.drawRoundedRect(QRectF(QPointF(0, 0), size), radius, radius);
    return out;
}

} // namespace tavlo
