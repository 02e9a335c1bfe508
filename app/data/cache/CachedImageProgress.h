#pragma once

#include <QObject>
#include <QUrl>

#include <memory>

namespace tavlo {

class CacheManager;
class DownloadProgress;

// The download progress of one URL of an image cache, for a progress ring
// beside the Image that shows it (image responses carry no progress in Qt
// 6.4). QML creates it over the application's cache:
//
//   Image { source: "image://cached/" + encodeURIComponent(photoUrl) }
//   CachedImageProgress { id: progress; source: photoUrl }
//
// Every view of one URL reads the same DownloadProgress of the cache.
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
    ~CachedImageProgress() override;

    QUrl source() const { return m_source; }
    void setSource(const QUrl& source);
    bool downloading() const;
    qint64 received() const;
    qint64 total() const;
    double fraction() const;

    // What this view reads; none without a source.
    const DownloadProgress* shared() const { return m_progress.get(); }

signals:
    void sourceChanged();
    void progressChanged();

private:
    CacheManager& m_cache;
    QUrl m_source;
    std::shared_ptr<DownloadProgress> m_progress;
};

} // namespace tavlo
