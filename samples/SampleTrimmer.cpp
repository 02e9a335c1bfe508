/*
 * Offers QML a trimmer view state over a clip drawn by a test source. viewState builds the state
 * lazily, making the clip file first if it is missing. setLongClip drops the state and signals, so
 * the next read builds over the other clip. With midDrag set, the first laid-out geometry change
 * presses and pulls the end handle.
 */
#include "SampleTrimmer.h"

#include "tests/common/TestClip.h"

namespace tavlo::samples {

SampleTrimmer::SampleTrimmer(QObject* parent)
    : QObject(parent)
{
}

SampleTrimmer::~SampleTrimmer() = default;

void SampleTrimmer::setLongClip(bool longClip)
{
    // Without a state yet, the signal is still sent even for an unchanged value.
    if (m_longClip == longClip && m_state)
        return;
    m_longClip = longClip;
    delete std::exchange(m_state, nullptr);
    emit viewStateChanged();
}

TrimmerViewState* SampleTrimmer::viewState()
{
    if (m_state)
        return m_state;
    const QString clip
        = m_dir.filePath(m_longClip ? QStringLiteral("long.mp4") : QStringLiteral("short.mp4"));
    if (!QFile::exists(clip))
        makeTestClip(clip,
            m_longClip ? QStringLiteral("testsrc2=size=320x180:rate=10")
                       : QStringLiteral("testsrc2=size=640x360:rate=25"),
            m_longClip ? 60 : 8);
    m_state = new TrimmerViewState(clip, m_dir.filePath(QStringLiteral("Trimmer")), this);
    TrimSelection* selection = m_state->selection();
    connect(selection, &TrimSelection::geometryChanged, this, [this, selection] {
        // Nothing resets m_dragged, so the pull happens at most once per object.
        if (!m_midDrag || m_dragged || !selection->laidOut())
            return;
        m_dragged = true;
        // Hold the end handle and pull it in by a fifth of the selection.
        const double end = TrimGeometry::handlePadding + selection->endPos();
        // With start 100 and end 600 the pull is 100, pressed just inside the end handle.
        const double pull = (selection->endPos() - selection->startPos()) / 5;
        selection->press(end - 4);
        selection->move(-pull, end - 4 - pull);
    });
    return m_state;
}

} // namespace tavlo::samples
