/*
 * Finds a profile's background picture, shows it through the image cache, and works out on a
 * worker whether its top quarter is bright. show starts a new generation for each new address and
 * resets the brightness to unknown. analyse downloads and decodes the picture, then settles the
 * brightness only if that generation is still current, so a late answer for an earlier picture is
 * dropped.
 */
#include "screens/profile/ProfileBackground.h"

#include "core/errors/Detach.h"
#include "core/log/Logger.h"
#include "core/util/RunOnWorker.h"
#include "data/cache/CacheManager.h"
#include "screens/profile/BackgroundLuminance.h"

#include <QImageReader>
#include <QUrl>

namespace tavlo {

ProfileBackground::Pictures ProfileBackground::Pictures::cached(CacheManager* cache)
{
    // An Image item loads the picture through the cached image provider, with the whole address
    // percent-encoded into a single path segment.
    Pictures pictures {.fileOf = {}, .sourceOf = [](const QString& url) {
                           return QStringLiteral("image://cached/")
                               + QString::fromLatin1(QUrl::toPercentEncoding(url));
                       }};
    if (cache) {
        // The cache is held through a QPointer, so a cache deleted before the call yields an empty
        // path, which analyse treats as nothing to read.
        pictures.fileOf = [cache = QPointer(cache)](QString url) -> QCoro::Task<QString> {
            if (!cache)
                co_return QString();
            QCoro::Task<CachedFile> download = cache->getSingleFile(QUrl(url));
            const CachedFile file = co_await std::move(download);
            co_return file.path;
        };
    }
    return pictures;
}

ProfileBackground::ProfileBackground(Pictures pictures, QObject* parent)
    : QObject(parent)
    , m_pictures(std::move(pictures))
{
}

QString ProfileBackground::source() const
{
    return m_url.isEmpty() || !m_pictures.sourceOf ? QString() : m_pictures.sourceOf(m_url);
}

QString ProfileBackground::urlOf(const UserProfile& profile)
{
    const QString background = profile.profileBackgroundImageUrl.value_or(QString());
    if (!background.isEmpty())
        return background;
    return profile.profileImageUrlLarge.value_or(QString());
}

std::optional<bool> ProfileBackground::isFileBright(const QString& path)
{
    QImageReader reader(path);
    // Honours the file's orientation tag, so the top quarter is the top as the picture is shown.
    reader.setAutoTransform(true);
    const QImage image = reader.read();
    if (image.isNull())
        return std::nullopt;
    return BackgroundLuminance::isBright(BackgroundLuminance::topQuarterOf(image));
}

void ProfileBackground::show(const std::optional<UserProfile>& profile)
{
    const QString url = profile ? urlOf(*profile) : QString();
    if (url == m_url)
        return;
    m_url = url;
    m_brightness = Brightness::Unknown;
    const quint64 generation = ++m_generation;
    emit changed();
    if (!url.isEmpty() && m_pictures.fileOf)
        detach(analyse(url, generation));
}

QCoro::Task<> ProfileBackground::analyse(QString url, quint64 generation)
{
    const QPointer<ProfileBackground> self(this);
    QCoro::Task<QString> download = m_pictures.fileOf(url);
    const QString path = co_await std::move(download);
    // Checked after each await: the object may be gone, or show may have moved on to another
    // picture in the meantime.
    if (!self || generation != m_generation || path.isEmpty())
        co_return;
    QCoro::Task<std::optional<bool>> reading = runOnWorker(&ProfileBackground::isFileBright, path);
    const std::optional<bool> bright = co_await std::move(reading);
    if (!self || generation != m_generation)
        co_return;
    // A picture that cannot be decoded leaves the brightness unknown and only logs a warning.
    if (!bright) {
        logger().warning(QStringLiteral("The profile background could not be decoded"));
        co_return;
    }
    settle(*bright ? Brightness::Bright : Brightness::Dark);
}

void ProfileBackground::settle(Brightness brightness)
{
    m_brightness = brightness;
    emit changed();
}

} // namespace tavlo
