/*
 * Keeps a folder of downloaded status photos, one file per status id, and reads them back as
 * images. A prefetch creates the folder and trims it to the newest files. It then picks the photos
 * still missing through selectJobs and starts one download per pick, so all of them run together
 * before it awaits each. Each download watches size and status as it goes and writes the body
 * through AtomicFile, so a reader sees a whole file or none. Without a folder, every method does
 * nothing or returns nothing.
 */
#include "ThumbnailCache.h"

#include "common/AtomicFile.h"
#include "common/ImageFileDecoder.h"
#include "common/PrivateFolder.h"

#include <QCoroSignal>
#include <QDir>
#include <QFileInfo>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <exception>
#include <memory>
#include <vector>

namespace tavlo {

namespace {

// The service's photo host is the one host served over plain http.
constexpr auto kPhotoHost = "photo.fanfou.com";

bool isLoopback(const QString& host)
{
    if (host == u"localhost")
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

} // namespace

ThumbnailCache::ThumbnailCache(
    QNetworkAccessManager& network, std::optional<QString> folder, bool allowLoopbackHttp)
    : m_network(network)
    , m_folder(std::move(folder))
    , m_allowLoopbackHttp(allowLoopbackHttp)
{
}

bool ThumbnailCache::isSafeFileName(const QString& statusId)
{
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z0-9_-]{1,64}$"));
    return pattern.match(statusId).hasMatch();
}

// Any https host is allowed. Plain http is allowed only for the photo host constant, or for a
// loopback host when the constructor allowed it. A URL without a host is refused first.
bool ThumbnailCache::mayFetch(const QUrl& url) const
{
    if (!url.isValid() || url.host().isEmpty())
        return false;
    if (url.scheme() == u"https")
        return true;
    if (url.scheme() != u"http")
        return false;
    return url.host() == QLatin1String(kPhotoHost) || (m_allowLoopbackHttp && isLoopback(url.host()));
}

QList<ThumbnailCache::Job> ThumbnailCache::selectJobs(const QList<BrowseStatus>& statuses) const
{
    QList<Job> jobs;
    if (!m_folder)
        return jobs;
    const QDir folder(*m_folder);
    QSet<QString> seen;
    for (const BrowseStatus& status : statuses) {
        // The cap counts jobs, not statuses: a status skipped below does not use up one of the 16
        // places.
        if (jobs.size() == kMaxDownloads)
            break;
        if (status.photo.isEmpty() || seen.contains(status.id))
            continue;
        // An id is marked seen before its name and URL are checked, so a later status with the
        // same id is skipped even when the first one's photo was refused.
        seen.insert(status.id);
        // In strict mode a malformed photo address gives an invalid URL, which mayFetch refuses.
        const QUrl url(status.photo, QUrl::StrictMode);
        if (!isSafeFileName(status.id) || !mayFetch(url))
            continue;
        const QString path = folder.filePath(status.id);
        if (QFileInfo::exists(path))
            continue;
        jobs.append({url, path});
    }
    return jobs;
}

QCoro::Task<> ThumbnailCache::prefetchThumbnails(const QList<BrowseStatus>& statuses) const
{
    if (!m_folder)
        co_return;
    makePrivateFolder(*m_folder);
    // Trimming runs before the downloads, so the folder can hold up to 120 + 16 = 136 files until
    // the next prefetch trims it again.
    trimThumbnails();
    const QList<Job> jobs = selectJobs(statuses);
    // Tasks start at once; awaiting them in turn waits for all of them.
    std::vector<QCoro::Task<>> downloads;
    downloads.reserve(jobs.size());
    for (const Job& job : jobs)
        downloads.push_back(downloadThumbnail(job.url, job.path));
    for (QCoro::Task<>& download : downloads)
        co_await download;
}

QCoro::Task<> ThumbnailCache::downloadThumbnail(QUrl url, QString destination) const
{
    QNetworkRequest request(url);
    request.setTransferTimeout(kTimeoutMilliseconds);
    // A redirect could lead to a host the checks above refuse.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    // The reply is released through deleteLater on every way out of the coroutine, including each
    // early return below.
    const std::unique_ptr<QNetworkReply, void (*)(QNetworkReply*)> reply(
        m_network.get(request), [](QNetworkReply* r) { r->deleteLater(); });
    bool tooLarge = false;
    QNetworkReply* const raw = reply.get();
    QObject::connect(
        raw, &QNetworkReply::downloadProgress, raw, [raw, &tooLarge](qint64 received, qint64 total) {
            // total is -1 when the server sends no length, so in that case only the received count
            // can trip the limit. abort ends the reply with an error, which the check below also
            // catches.
            if (received > kMaxBytes || total > kMaxBytes) {
                tooLarge = true;
                raw->abort();
            }
        });
    // A reply that has already finished will not emit finished again, so awaiting the signal would
    // never return.
    if (!reply->isFinished())
        co_await qCoro(raw, &QNetworkReply::finished);
    // Only status 200 is kept. A redirect, left unfollowed under the manual policy, arrives as a
    // 3xx and is dropped.
    if (tooLarge || reply->error() != QNetworkReply::NoError
        || reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() != 200)
        co_return;
    const QByteArray body = reply->readAll();
    // An empty body is no photo. The size is checked once more on the whole body.
    if (body.isEmpty() || body.size() > kMaxBytes)
        co_return;
    try {
        AtomicFile::write(destination, body);
    } catch (const std::exception&) {
        // A photo missing is drawn as none; the next refresh tries again.
    }
}

void ThumbnailCache::trimThumbnails() const
{
    if (!m_folder)
        return;
    QFileInfoList files;
    for (const QFileInfo& entry : QDir(*m_folder).entryInfoList(QDir::Files | QDir::Hidden, QDir::NoSort)) {
        // Files being written under a temporary name are neither counted nor removed.
        if (!AtomicFile::isTemporaryName(entry.fileName()))
            files.append(entry);
    }
    if (files.size() <= kKeptFiles)
        return;
    // Oldest first, and stable_sort keeps directory order among equal times. With 130 files, the
    // first 10 in this order are removed.
    std::stable_sort(files.begin(), files.end(),
        [](const QFileInfo& a, const QFileInfo& b) { return a.lastModified() < b.lastModified(); });
    for (qsizetype i = 0; i < files.size() - kKeptFiles; ++i)
        QFile::remove(files[i].filePath());
}

std::optional<QImage> ThumbnailCache::loadThumbnail(const QString& statusId, QSize filled) const
{
    // An id such as "../x" fails the pattern, so the path always stays inside the folder.
    if (!m_folder || !isSafeFileName(statusId))
        return std::nullopt;
    const QImage image = ImageFileDecoder::decodeCovering(QDir(*m_folder).filePath(statusId), filled);
    if (image.isNull())
        return std::nullopt;
    return image;
}

} // namespace tavlo
