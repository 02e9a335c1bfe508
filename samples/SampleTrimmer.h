#pragma once

#include "trimmer/TrimmerViewState.h"

#include <QObject>
#include <QTemporaryDir>
#include <QtQml/qqmlregistration.h>

namespace tavlo::samples {

// The GIF maker's state over a clip drawn by FFmpeg's test source: 8 s
// (the whole clip selected) or 60 s (the strip scrolls); optionally held
// mid-drag, its end handle pulled in.
class SampleTrimmer : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool longClip MEMBER m_longClip WRITE setLongClip NOTIFY viewStateChanged)
    Q_PROPERTY(bool midDrag MEMBER m_midDrag)
    Q_PROPERTY(tavlo::TrimmerViewState* viewState READ viewState NOTIFY viewStateChanged)

public:
    explicit SampleTrimmer(QObject* parent = nullptr);
    ~SampleTrimmer() override;

    void setLongClip(bool longClip);
    TrimmerViewState* viewState();

signals:
    void viewStateChanged();

private:
    bool m_longClip = false;
    bool m_midDrag = false;
    bool m_dragged = false;
    QTemporaryDir m_dir;
    TrimmerViewState* m_state = nullptr;
};

} // namespace tavlo::samples
