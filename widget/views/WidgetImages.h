#pragma once

#include <QColor>
#include <QHash>
#include <QImage>
#include <QMutex>
#include <QQuickImageProvider>

#include <memory>

namespace tavlo {

// The pictures the views draw, all made in memory from local files: the
// cells' photos and the small family's backdrop, already scaled and rounded
// (so every scene graph backend draws them alike), and the header symbols.
class WidgetImageStore {
public:
    // Keeps the picture and gives its image URL ("image://tavlowidget/p12").
    QString put(const QImage& image);
    void release(const QString& url);
    QImage image(const QString& id) const;

private:
    mutable QMutex m_mutex;
    QHash<QString, QImage> m_images;
    quint64 m_next = 0;
};

// "image://tavlowidget/…": stored pictures by id, and the symbols as
// "symbol/NAME/RRGGBBAA", drawn from our own SVGs in one colour.
class WidgetImageProvider : public QQuickImageProvider {
public:
    static constexpr auto kName = "tavlowidget";

    explicit WidgetImageProvider(std::shared_ptr<WidgetImageStore> store);
    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

    // Shared by every factory of the engine.
    const std::shared_ptr<WidgetImageStore>& store() const { return m_store; }

private:
    std::shared_ptr<WidgetImageStore> m_store;
};

// The URL of a symbol ("globe", "magnifyingglass", "person.fill", "photo") in a colour.
QString symbolUrl(const QString& name, const QColor& color);

// A photo scaled to fill size and cut to rounded corners of radius.
QImage roundedFill(const QImage& photo, const QSize& size, qreal radius);

} // namespace tavlo
