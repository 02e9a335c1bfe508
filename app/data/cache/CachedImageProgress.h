#pragma once

#include <QObject>
#include <QUrl>

namespace tavlo {

class CacheManager;

// The download progress of one URL of an image cache, for a progress ring
// beside the Image that shows it (image responses carry no progress in Qt
// 6.4). QML creates it over the application's cache:
//
//   Image { source: "image://cached/" + encodeURIComponent(photoUrl) }
//   CachedImageProgress { id: progress; source: photoUrl }
class CachedImageProgress : public QObject {
    Q_OBJECT
    Q_PROPERTY(QUrl source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(bool downloading READ downloading NOTIFY progressChanged)
    Q_PROPERTY(qint64 received READ received NOTIFY progressChanged)
    // -1 while the size is unknown.
    Q_PROPERTY(qint64 total READ total NOTIFY progressChanged)
    // 0 to 1, or -1 while the size is unknown.
    Q_PROPERTY(double fraction READ fraction NOTIFY progressChanged)

public:
    explicit CachedImageProgress(CacheManager& cache, QObject* parent = nullptr);

    QUrl source() const { return m_source; }
    void setSource(const QUrl& source);
    bool downloading() const { return m_downloading; }
    qint64 received() const { return m_received; }
    qint64 total() const { return m_total; }
    double fraction() const;

signals:
    void sourceChanged();
    void progressChanged();

private:
    void reset();

    QUrl m_source;
    bool m_downloading = false;
    qint64 m_received = 0;
    qint64 m_total = -1;
};

} // namespace tavlo
