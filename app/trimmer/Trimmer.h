#pragma once

#include "trimmer/GifMaking.h"

#include <QCoroTask>
#include <QImage>
#include <QMediaPlayer>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace tavlo {

// The video being trimmed: what it is (length, shape), its preview player
// and the GIF made from a range of it.
class Trimmer : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The GIF maker's state makes its trimmer")
    Q_PROPERTY(bool loaded READ loaded NOTIFY initialized)
    Q_PROPERTY(qint64 durationMs READ durationMs NOTIFY initialized)
    Q_PROPERTY(double aspect READ aspect NOTIFY initialized)
    Q_PROPERTY(qint64 positionMs READ positionMs NOTIFY positionChanged)
    Q_PROPERTY(bool playing READ playing NOTIFY playingChanged)

public:
    explicit Trimmer(QObject* parent = nullptr);
    ~Trimmer() override;

    // Reads the video; once it is known (and has a length) `initialized` is
    // emitted. A missing or unreadable file leaves it unloaded.
    QCoro::Task<void> loadVideo(QString path);

    QString videoPath() const { return m_path; }
    bool loaded() const { return m_durationMs > 0; }
    qint64 durationMs() const { return m_durationMs; }
    // width / height as shown, 1.0 while nothing is loaded.
    double aspect() const { return m_aspect; }
    qint64 positionMs() const;
    bool playing() const;
    // The video's first frame, read by our own decoder: the preview shows it
    // until the player draws, and instead of the player when it cannot.
    QImage still() const { return m_still; }

    // Pauses (false) or plays the range from its start when the preview
    // stands at or past its end (true).
    Q_INVOKABLE bool videoPlaybackControl(qint64 startMs, qint64 endMs);
    Q_INVOKABLE void seekTo(qint64 timeMs);
    // The preview draws into this VideoOutput.
    Q_INVOKABLE void showIn(QObject* videoOutput);

    // The GIF of the range, written into the folder; its path. Throws GifFailure.
    QCoro::Task<QString> saveTrimmedVideo(
        qint64 startMs, qint64 endMs, GifMaking::Choice choice, QString folder);

    void dispose();

signals:
    void initialized();
    void positionChanged();
    void playingChanged();

private:
    QMediaPlayer* m_player;
    QString m_path;
    qint64 m_durationMs = 0;
    double m_aspect = 1.0;
    QImage m_still;
    qint64 m_playEndMs = -1;
};

} // namespace tavlo
