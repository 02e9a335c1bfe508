#pragma once

#include "trimmer/TrimSelection.h"
#include "trimmer/Trimmer.h"

#include <QCoroTask>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace tavlo {

// The GIF maker's state: the trimmer with its video, the selected range,
// playback, the drag in progress, and making the GIF. The page draws it and
// shows the alerts and the loading overlay it asks for.
class TrimmerViewState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The GIF maker's page object makes its state")
    Q_PROPERTY(tavlo::Trimmer* trimmer READ trimmer CONSTANT)
    Q_PROPERTY(tavlo::TrimSelection* selection READ selection CONSTANT)
    Q_PROPERTY(double start READ start NOTIFY rangeChanged)
    Q_PROPERTY(double end READ end NOTIFY rangeChanged)
    Q_PROPERTY(bool playing READ playing NOTIFY playingChanged)
    Q_PROPERTY(bool dragging READ dragging NOTIFY draggingChanged)
    Q_PROPERTY(double selectionCentre READ selectionCentre NOTIFY rangeChanged)
    // "mm:ss - mm:ss", read while dragging
    Q_PROPERTY(QString rangeLabel READ rangeLabel NOTIFY rangeChanged)
    // Where the playback stands on the strip, below 0 before the range.
    Q_PROPERTY(double scrubberPos READ scrubberPos NOTIFY scrubberChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)

public:
    // The GIF goes into this folder.
    TrimmerViewState(const QString& videoPath, const QString& outputFolder, QObject* parent = nullptr);

    Trimmer* trimmer() const { return m_trimmer; }
    TrimSelection* selection() const { return m_selection; }
    double start() const { return m_start; }
    double end() const { return m_end; }
    bool playing() const { return m_playing; }
    bool dragging() const { return m_dragging; }
    double selectionCentre() const { return m_centre; }
    QString rangeLabel() const;
    double scrubberPos() const;
    bool busy() const { return m_busy; }

    static QString timeLabel(qint64 ms);

    Q_INVOKABLE void togglePlayback();
    // Sharper keeps the resolution; Smoother keeps the motion.
    Q_INVOKABLE void saveVideo(bool keepResolution);
    QCoro::Task<void> makeGif(bool keepResolution);

signals:
    void rangeChanged();
    void playingChanged();
    void draggingChanged();
    void scrubberChanged();
    void busyChanged();
    // The page closes with this GIF.
    void gifReady(const QString& path);
    // The page shows an alert.
    void failed(const QString& title, const QString& message);

private:
    void setBusy(bool busy);

    Trimmer* m_trimmer;
    TrimSelection* m_selection;
    QString m_outputFolder;
    double m_start = 0;
    double m_end = 0;
    bool m_playing = false;
    bool m_dragging = false;
    double m_centre = 0.5;
    bool m_busy = false;
};

} // namespace tavlo
