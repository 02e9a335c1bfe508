#pragma once

#include <QImage>
#include <QList>
#include <QQuickItem>
#include <QUrl>
#include <QtQml/qqml.h>

#include <QCoroTask>

namespace tavlo {

struct TiledImageSlices;

// An image too tall for one texture, decoded on a worker and drawn as
// strips of at most 4,096 pixels, one texture each, at its natural size.
// Until the strips are ready (or when the file does not decode or is too
// large) it draws nothing and its status says why; the QML around it shows
// a placeholder.
class TiledImage : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(Status status READ status NOTIFY statusChanged)
    Q_PROPERTY(int imageWidth READ imageWidth NOTIFY statusChanged)
    Q_PROPERTY(int imageHeight READ imageHeight NOTIFY statusChanged)

public:
    enum class Status { Null, Loading, Ready, Undecodable, TooLarge };
    Q_ENUM(Status)

    explicit TiledImage(QQuickItem* parent = nullptr);
    ~TiledImage() override;

    QUrl source() const { return m_source; }
    void setSource(const QUrl& source);
    Status status() const { return m_status; }
    int imageWidth() const { return m_width; }
    int imageHeight() const { return m_height; }

signals:
    void sourceChanged();
    void statusChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;

private:
    QCoro::Task<> load(QString path, int generation);
    void accept(TiledImageSlices slices);

    QUrl m_source;
    Status m_status = Status::Null;
    int m_width = 0;
    int m_height = 0;
    QList<QImage> m_strips;
    // The strips changed since the scene graph last took them.
    bool m_stripsChanged = false;
    // A newer load makes the answer of an older one stale.
    int m_generation = 0;
};

} // namespace tavlo
