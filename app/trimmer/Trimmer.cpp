/*
 * Loads a video for trimming and runs its preview. loadVideo reads the length, shape and first
 * frame through runOnWorker, then points a QMediaPlayer at the file and pauses it.
 * videoPlaybackControl records the range's end. The player's position handler pauses there and
 * forwards every position as positionChanged. Saving hands the clip and the shown aspect to
 * GifMaking, and dispose and the destructor stop the player.
 */
#include "trimmer/Trimmer.h"

#include "core/log/Logger.h"
#include "core/util/RunOnWorker.h"
#include "trimmer/VideoFrameReader.h"

#include <QFileInfo>
#include <QUrl>

#include <optional>

namespace tavlo {

namespace {

// The preview's still is no larger than this.
constexpr QSize stillBounds(1280, 1280);

struct ReadVideo {
    VideoInfo info;
    QImage still;
};

// Every std::exception is caught and logged as a warning. An unreadable video becomes nullopt, and
// an unreadable first frame only leaves the still empty.
std::optional<ReadVideo> readQuietly(const QString& path)
{
    try {
        VideoFrameReader reader(path);
        ReadVideo read {reader.info(), {}};
        try {
            read.still = reader.frameAt(0, stillBounds);
        } catch (const std::exception& error) {
            logger().warning(
                QStringLiteral("The video's first frame cannot be read: ") + QString::fromUtf8(error.what()));
        }
        return read;
    } catch (const std::exception& error) {
        logger().warning(QStringLiteral("The video cannot be read: ") + QString::fromUtf8(error.what()));
        return std::nullopt;
    }
}

} // namespace

Trimmer::Trimmer(QObject* parent)
    : QObject(parent)
    , m_player(new QMediaPlayer(this))
{
    connect(m_player, &QMediaPlayer::positionChanged, this, [this](qint64 position) {
        // The preview stops at the end of the selection.
        if (m_playEndMs >= 0 && position >= m_playEndMs && playing()) {
            m_player->pause();
            m_playEndMs = -1;
        }
        emit positionChanged();
    });
    connect(m_player, &QMediaPlayer::playbackStateChanged, this, &Trimmer::playingChanged);
}

Trimmer::~Trimmer()
{
    // The player's pipeline runs on threads of its own; it stops before the
    // player and its output go.
    m_player->stop();
    m_player->setVideoOutput(nullptr);
}

QCoro::Task<void> Trimmer::loadVideo(QString path)
{
    QPointer<Trimmer> self(this);
    m_path = path;
    if (!QFileInfo::exists(path))
        co_return;
    const std::optional<ReadVideo> read = co_await runOnWorker(&readQuietly, path);
    // The pointer is checked first because the object may be destroyed while the file is read. A
    // zero length or an empty size leaves it unloaded, and initialized is not emitted.
    if (!self || !read || read->info.durationMs <= 0 || read->info.displaySize.isEmpty())
        co_return;
    const VideoInfo& info = read->info;
    m_durationMs = info.durationMs;
    // For example, 1920 × 1080 gives 1.78. The shown size is used, so the GIF keeps the preview's
    // shape.
    m_aspect = double(info.displaySize.width()) / info.displaySize.height();
    m_still = read->still;
    m_player->setSource(QUrl::fromLocalFile(path));
    // A stopped player draws nothing; a paused one shows its frame.
    m_player->pause();
    emit initialized();
}

qint64 Trimmer::positionMs() const
{
    return m_player->position();
}

bool Trimmer::playing() const
{
    return m_player->playbackState() == QMediaPlayer::PlayingState;
}

bool Trimmer::videoPlaybackControl(qint64 startMs, qint64 endMs)
{
    if (playing()) {
        m_player->pause();
        return false;
    }
    // Playing from at or past the range's end would stop at once, so playback restarts at the
    // range's start. Anywhere earlier, it resumes in place.
    if (m_player->position() >= endMs)
        m_player->setPosition(startMs);
    m_playEndMs = endMs;
    m_player->play();
    return true;
}

void Trimmer::seekTo(qint64 timeMs)
{
    // A stopped player is paused first so the frame at the new position is shown.
    if (m_player->playbackState() == QMediaPlayer::StoppedState)
        m_player->pause();
    m_player->setPosition(timeMs);
}

void Trimmer::showIn(QObject* videoOutput)
{
    m_player->setVideoOutput(videoOutput);
}

QCoro::Task<QString> Trimmer::saveTrimmedVideo(
    qint64 startMs, qint64 endMs, GifMaking::Choice choice, QString folder)
{
    logger().debug(QStringLiteral("Start: %1 & End: %2").arg(startMs).arg(endMs));
    logger().debug(QStringLiteral("Trimmer folder ") + folder);
    // Named, not a temporary of the co_await: g++ 12 destroys those twice.
    const GifMaking::Clip clip {m_path, startMs, endMs};
    QString path = co_await GifMaking::makeGif(clip, choice, m_aspect, folder);
    co_return path;
}

void Trimmer::dispose()
{
    m_player->stop();
    // The empty source leaves the player with no media.
    m_player->setSource({});
}

} // namespace tavlo
