#pragma once

#include "core/util/DroppedMedia.h"
#include "screens/compose/ComposeNotices.h"

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

namespace tavlo {

class HostChannelClient;
class MainRouter;

// The one photo a post carries: picked photos made ready for upload (several
// stitched into one long image), the still or a GIF of a live or motion
// photo, a GIF made from a video, and what its menu offers (its size,
// compressing it further, saving a copy to Downloads, removing it). Every
// file it makes lies in the draft images folder. A step that fails tells the
// user and keeps the photo attached before it.
class ComposeAttachment : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The compose page is given its attachment")
    Q_PROPERTY(QString photoPath READ photoPath NOTIFY photoChanged)
    Q_PROPERTY(QUrl photoUrl READ photoUrl NOTIFY photoChanged)
    Q_PROPERTY(bool isGif READ isGif NOTIFY photoChanged)
    // "Photo size 1.25 MB" or "GIF size 2.50 MB"; empty without a photo
    // and until the file's size is known.
    Q_PROPERTY(QString sizeText READ sizeText NOTIFY sizeChanged)

public:
    struct Services {
        // Where the GIF maker is pushed; none: videos are refused.
        MainRouter* router = nullptr;
        // The converter of formats Qt cannot read; none where no host runs.
        HostChannelClient* host = nullptr;
        QString draftImagesFolder;
    };

    ComposeAttachment(ComposeNotices& notices, Services services, QObject* parent = nullptr);

    QString photoPath() const { return m_photoPath.value_or(QString()); }
    QUrl photoUrl() const { return m_photoPath ? QUrl::fromLocalFile(*m_photoPath) : QUrl(); }
    const std::optional<QString>& photo() const { return m_photoPath; }
    bool isGif() const;
    QString sizeText() const;
    // Attaches the file (none: detaches); what a draft brings.
    void setPhoto(std::optional<QString> path);

    // Picked photos: one is prepared (a live or motion photo offers its
    // GIF), several are stitched into one long image.
    void handleImages(const QStringList& paths);
    // A video opens the GIF maker.
    void handleVideo(const QString& path);
    // The file picker's choices (local files only).
    Q_INVOKABLE void imagesPicked(const QList<QUrl>& files);
    Q_INVOKABLE void videoPicked(const QUrl& file);
    // Dropped or opened files: the photos together, else the first video.
    void consumeMediaFiles(const QList<DroppedMedia>& media);
    // The size alert of the photo's menu; a photo offers compressing further.
    Q_INVOKABLE void showSizeInfo();
    Q_INVOKABLE void saveToDownloads();
    Q_INVOKABLE void remove();

    // A GIF the maker wrote: checked against the upload limit, then copied
    // into the draft images folder as <milliseconds>.gif and attached; the
    // maker's file is deleted in every case. The files are handled on a
    // worker.
    QCoro::Task<> receiveGif(QString path);

    // The running preparation, for tests to await.
    QCoro::Task<> prepareImages(QStringList paths);
    QCoro::Task<> compressFurther();

signals:
    void photoChanged();
    void sizeChanged();
    // The GIF maker pushed over the card is gone, with a GIF or without.
    void gifMakerLeft();

private:
    // The photo made ready within the budget, or none after telling why.
    QCoro::Task<std::optional<QString>> prepareImage(QString path, double byteBudget);
    QCoro::Task<> prepareOne(QString path);
    QCoro::Task<> stitch(QStringList paths);
    QCoro::Task<> save(QString path);
    QCoro::Task<> adoptGif(QString path);
    // Learns the attached file's size on a worker.
    QCoro::Task<> measure(QString path);
    void offerGifOfLivePhoto(const QString& videoPath);

    ComposeNotices& m_notices;
    Services m_services;
    std::optional<QString> m_photoPath;
    std::optional<qint64> m_photoBytes;
};

} // namespace tavlo
