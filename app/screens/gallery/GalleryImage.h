#pragma once

#include "shell/ui/image/PhotoDisplay.h"

#include <QCoroTask>
#include <QObject>
#include <QSize>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace tavlo {

class CacheManager;
class CachedImageProgress;
class CancelHandle;
struct Failure;

// One photo of the gallery at its full size: downloaded through the image
// cache with its progress, its size and motion read from the file's header
// alone, and how it is drawn decided from them. Until the file is there (and
// for good when it fails) the page shows the smaller photo under a progress
// ring or an error mark. Leaving the page withdraws from the download.
class GalleryImage : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The gallery makes its images")
    Q_PROPERTY(QUrl fullSizeUrl READ fullSizeUrl CONSTANT)
    Q_PROPERTY(QString previewUrl READ previewUrl CONSTANT)
    Q_PROPERTY(Status status READ status NOTIFY changed)
    Q_PROPERTY(tavlo::CachedImageProgress* progress READ progress CONSTANT)
    Q_PROPERTY(QSize size READ size NOTIFY changed)
    // Drawn as an animation, or in strips (else as one decoded picture).
    Q_PROPERTY(bool animated READ animated NOTIFY changed)
    Q_PROPERTY(bool tiled READ tiled NOTIFY changed)
    Q_PROPERTY(QSize decodeSize READ decodeSize NOTIFY changed)
    // What the view of the mode draws: the cached-image provider's full-size
    // address for a whole or downscaled photo, the local file otherwise.
    Q_PROPERTY(QUrl source READ source NOTIFY changed)

public:
    enum class Status { Loading, Ready, Failed };
    Q_ENUM(Status)

    // previewUrl: the smaller photo shown meanwhile; maxTextureSize as for
    // PhotoDisplay.
    GalleryImage(CacheManager& cache, QUrl fullSizeUrl, QString previewUrl, int maxTextureSize,
        QObject* parent = nullptr);
    ~GalleryImage() override;

    QUrl fullSizeUrl() const { return m_fullSizeUrl; }
    QString previewUrl() const { return m_previewUrl; }
    Status status() const { return m_status; }
    CachedImageProgress* progress() const { return m_progress; }
    QSize size() const { return m_size; }
    PhotoDisplay::Mode mode() const { return m_display.mode; }
    bool animated() const { return m_display.mode == PhotoDisplay::Mode::Animated; }
    bool tiled() const { return m_display.mode == PhotoDisplay::Mode::Tiled; }
    QSize decodeSize() const { return m_display.decodeSize; }
    QUrl source() const;
    const QString& filePath() const { return m_filePath; }

    // Starts the download once; a failed one starts again.
    void load();

signals:
    void changed();

private:
    QCoro::Task<> fetch();
    void fail(const Failure& failure);

    CacheManager& m_cache;
    QUrl m_fullSizeUrl;
    QString m_previewUrl;
    int m_maxTextureSize;
    Status m_status = Status::Loading;
    bool m_started = false;
    CachedImageProgress* m_progress;
    std::shared_ptr<CancelHandle> m_withdrawal;
    QString m_filePath;
    QSize m_size;
    PhotoDisplay m_display;
};

} // namespace tavlo
