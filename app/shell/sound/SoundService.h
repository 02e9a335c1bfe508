#pragma once

#include "shell/sound/SoundPlayer.h"

#include <QObject>
#include <QUrl>

#include <functional>
#include <memory>

namespace tavlo {

class Preferences;

// The three interface sounds (pull to refresh, new content, a toast), each
// played only while the "sound-effect" setting is on. Without an audio
// output the sounds stay silent, which is logged once.
class SoundService : public QObject {
    Q_OBJECT

public:
    // Makes the player of one sound; nothing when sound cannot be played.
    using PlayerFactory = std::function<std::unique_ptr<SoundPlayer>(const QUrl& source)>;

    explicit SoundService(Preferences& preferences, PlayerFactory makePlayer, QObject* parent = nullptr);
    ~SoundService() override;

    // Prepares the three sounds, once at start-up; playing before does nothing.
    void init();

    Q_INVOKABLE void playPullToRefresh();
    Q_INVOKABLE void playNewContent();
    Q_INVOKABLE void playNotification();

private:
    void play(SoundPlayer* player);

    Preferences& m_preferences;
    PlayerFactory m_makePlayer;
    bool m_initialised = false;
    std::unique_ptr<SoundPlayer> m_pullToRefresh;
    std::unique_ptr<SoundPlayer> m_newContent;
    std::unique_ptr<SoundPlayer> m_notification;
};

} // namespace tavlo
