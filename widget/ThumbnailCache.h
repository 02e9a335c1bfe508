#pragma once

#include "BrowseFeed.h"

#include <QCoroTask>
#include <QImage>
#include <QList>
#include <QString>
#include <QUrl>

#include <optional>

class QNetworkAccessManager;

namespace tavlo {

// The photos of shown statuses, as the image server sent them, in the
// "thumbs" folder beside the feed files, named by status id, so the views
// draw them without the network.
class ThumbnailCache {
public:
    static constexpr int kMaxDownloads = 16;
    static constexpr int kKeptFiles = 120;
    static constexpr qint64 kMaxBytes = 524288;
    static constexpr int kTimeoutMilliseconds = 8000;

    struct Job {
        QUrl url;
        QString path;

        bool operator==(const Job&) const = default;
    };

    // folder: the "thumbs" folder, or nothing without a container.
    // allowLoopbackHttp: plain http to a loopback host is fetched too, for a
    // service pointed at a local stand-in.
    ThumbnailCache(QNetworkAccessManager& network, std::optional<QString> folder, bool allowLoopbackHttp);

    // Trims, then downloads the photos of the statuses that have none yet,
    // at most 16 at once, and returns when all have finished.
    QCoro::Task<> prefetchThumbnails(const QList<BrowseStatus>& statuses) const;

    // What a prefetch downloads: in list order, one per status id, only ids
    // that can name a file, only URLs it may fetch, only missing files.
    QList<Job> selectJobs(const QList<BrowseStatus>& statuses) const;

    // Stores the body of a 200 answer of 1 to 524,288 bytes atomically; stops
    // the transfer once it is announced or grows larger. Failures leave no file.
    QCoro::Task<> downloadThumbnail(QUrl url, QString destination) const;

    // Keeps the 120 most recently written files; never touches a write in progress.
    void trimThumbnails() const;

    // Nothing when there is no file, or it does not decode. With a size, the
    // photo is decoded only as large as it needs to be to fill it.
    std::optional<QImage> loadThumbnail(const QString& statusId, QSize filled = {}) const;

    // Status ids name files only when they are [A-Za-z0-9_-]{1,64}.
    static bool isSafeFileName(const QString& statusId);
    bool mayFetch(const QUrl& url) const;

private:
    QNetworkAccessManager& m_network;
    std::optional<QString> m_folder;
    bool m_allowLoopbackHttp;
};

} // namespace tavlo
