/*
 * A test sound player that counts each play under its file name in a shared PlayLog instead of
 * producing audio. countingFactory gives SoundService players that all write into one log.
 */
#pragma once

#include "shell/sound/SoundService.h"

#include <QMap>
#include <QString>
#include <QUrl>

#include <memory>

namespace tavlo {

// Counts the starts of each sound by its file name.
struct PlayLog {
    QMap<QString, int> starts;
};

class CountingSoundPlayer : public SoundPlayer {
public:
    CountingSoundPlayer(PlayLog& log, QString name)
        : m_log(log)
        , m_name(std::move(name))
    {
    }
    void play() override { ++m_log.starts[m_name]; }

private:
    // Held by reference, so the log must outlive every player and factory made from it.
    PlayLog& m_log;
    QString m_name;
};

inline SoundService::PlayerFactory countingFactory(PlayLog& log)
{
    return
        [&log](const QUrl& source) { return std::make_unique<CountingSoundPlayer>(log, source.fileName()); };
}

} // namespace tavlo
