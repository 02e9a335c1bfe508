#pragma once

#include <QObject>
#include <QSize>
#include <QUrl>

namespace tavlo {

class ImageSizeCache;

// The remembered size of one picture of the image cache, for the view that
// shows it: read before the picture is decoded, told once it is. QML creates
// it over the application's cache:
//
//   CachedImageSize { id: known; source: photoUrl }
//   Image { onStatusChanged: if (status === Image.Ready) known.remember(Qt.size(implicitWidth, implicitHeight)) }
class CachedImageSize : public QObject {
    Q_OBJECT
    Q_PROPERTY(QUrl source READ source WRITE setSource NOTIFY sizeChanged)
    // Invalid (-1 x -1) while not known.
    Q_PROPERTY(QSize size READ size NOTIFY sizeChanged)

public:
    explicit CachedImageSize(ImageSizeCache& sizes, QObject* parent = nullptr);

    QUrl source() const { return m_source; }
    void setSource(const QUrl& source);
    QSize size() const;

    Q_INVOKABLE void remember(QSize size);

signals:
    void sizeChanged();

private:
    ImageSizeCache& m_sizes;
    QUrl m_source;
};

} // namespace tavlo
