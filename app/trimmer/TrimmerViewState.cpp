/*
 * Joins the trimmer and the selection for the trim screen. When the video loads, the selection
 * gets its path and length, its times come back as the range in ms, and its seek requests go to
 * the player. Start, end, centre, dragging and playing are kept as copies for bindings. Player
 * positions become a scrubber position inside the frame. GIF making runs under a busy flag that
 * turns away a second save. Loading starts at the end of the constructor, after every connection
 * is made.
 */
#include "trimmer/TrimmerViewState.h"

#include "core/errors/Checkpoint.h"
#include "core/errors/Detach.h"
#include "core/l10n/AppTexts.h"
#include "core/log/Logger.h"

namespace tavlo {

TrimmerViewState::TrimmerViewState(const QString& videoPath, const QString& outputFolder, QObject* parent)
    : QObject(parent)
    , m_trimmer(new Trimmer(this))
    , m_selection(new TrimSelection(this))
    , m_outputFolder(outputFolder)
{
    connect(m_trimmer, &Trimmer::initialized, this,
        [this] { m_selection->setVideo(m_trimmer->videoPath(), m_trimmer->durationMs()); });
    connect(m_selection, &TrimSelection::startChanged, this, [this](qint64 ms) {
        m_start = double(ms);
        emit rangeChanged();
    });
    connect(m_selection, &TrimSelection::endChanged, this, [this](qint64 ms) {
        m_end = double(ms);
        emit rangeChanged();
    });
    connect(
        m_selection, &TrimSelection::centreChanged, this, [this](double fraction) { m_centre = fraction; });
    connect(m_selection, &TrimSelection::draggingChanged, this, [this] {
        m_dragging = m_selection->dragging();
        emit draggingChanged();
    });
    connect(m_selection, &TrimSelection::seekRequested, m_trimmer, &Trimmer::seekTo);
    connect(m_trimmer, &Trimmer::playingChanged, this, [this] {
        // The player may report the state togglePlayback already stored, and the comparison then
        // spares a second playingChanged.
        if (m_playing != m_trimmer->playing()) {
            m_playing = m_trimmer->playing();
            emit playingChanged();
        }
    });
    connect(m_trimmer, &Trimmer::positionChanged, this, &TrimmerViewState::scrubberChanged);
    detach(m_trimmer->loadVideo(videoPath), this, {});
}

QString TrimmerViewState::timeLabel(qint64 ms)
{
    // Minutes wrap at 60 and hours are dropped. For example, 3725000 ms is 3725 s, so the label is
    // 02:05.
    const qint64 seconds = ms / 1000;
    return QStringLiteral("%1:%2")
        .arg((seconds / 60) % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

QString TrimmerViewState::rangeLabel() const
{
    return timeLabel(qint64(m_start)) + QStringLiteral(" - ") + timeLabel(qint64(m_end));
}

// Returns -1 to hide the scrubber for an empty range or before the range starts. For range
// 2000..6000 ms over pixels 40..140 at position 3000, it gives 40 + 0.25 × 100 = 65. Positions
// past the end stay on the end handle.
double TrimmerViewState::scrubberPos() const
{
    const qint64 position = m_trimmer->positionMs();
    if (m_end <= m_start || position <= m_start)
        return -1;
    const double fraction = std::min(1.0, (position - m_start) / (m_end - m_start));
    return m_selection->startPos() + fraction * (m_selection->endPos() - m_selection->startPos());
}

void TrimmerViewState::togglePlayback()
{
    // The return value tells whether the player now plays, so the stored state follows the toggle
    // at once.
    m_playing = m_trimmer->videoPlaybackControl(qint64(m_start), qint64(m_end));
    emit playingChanged();
}

void TrimmerViewState::saveVideo(bool keepResolution)
{
    if (m_busy)
        return;
    // If makeGif itself fails, the handler clears the busy flag so a save can be tried again.
    detach(makeGif(keepResolution), this, [this](const Failure&) { setBusy(false); });
}

QCoro::Task<void> TrimmerViewState::makeGif(bool keepResolution)
{
    QPointer<TrimmerViewState> self(this);
    setBusy(true);
    const GifMaking::Choice choice
        = keepResolution ? GifMaking::Choice::sharper() : GifMaking::Choice::smoother();
    // The range, choice and folder are copied when the lambda is built, so moving the selection
    // during making does not change what is saved.
    const auto save
        = [trimmer = m_trimmer, start = qint64(m_start), end = qint64(m_end), choice,
              folder = m_outputFolder] { return trimmer->saveTrimmedVideo(start, end, choice, folder); };
    const Outcome<QString> made = co_await checkpointAsync(save);
    // The view state may be destroyed while the GIF is made, and then nothing more is touched.
    if (!self)
        co_return;
    setBusy(false);
    if (made) {
        emit gifReady(made.value());
        co_return;
    }
    logger().debug(QStringLiteral("GIF generation failed: ") + made.failure().detail);
    // A failure detail mentioning "No frames" picks the HDR message. Any other failure gets the
    // general one.
    const bool noFrames = made.failure().detail.contains(QStringLiteral("No frames"));
    emit failed(AppTexts::trimmerGifFailed(),
        noFrames ? AppTexts::trimmerGifFailedHdr() : AppTexts::trimmerGifFailedMessage());
}

void TrimmerViewState::setBusy(bool busy)
{
    if (m_busy == busy)
        return;
    m_busy = busy;
    emit busyChanged();
}

} // namespace tavlo
