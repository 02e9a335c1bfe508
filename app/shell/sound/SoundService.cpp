/*
 * Holds the three interface sounds. init makes their players once through the injected factory,
 * and each play call forwards to its player.
 */
#include "shell/sound/SoundService.h"

#include "core/log/Logger.h"
#include "data/store/Preferences.h"

namespace tavlo {

SoundService::SoundService(Preferences& preferences, PlayerFactory makePlayer, QObject* parent)
    : QObject(parent)
    , m_preferences(preferences)
    , m_makePlayer(std::move(makePlayer))
{
}

SoundService::~SoundService() = default;

void SoundService::init()
{
    // A second init keeps the first players, so a repeated call neither reloads the sounds nor
    // logs twice.
    if (m_initialised)
        return;
    m_initialised = true;
    m_pullToRefresh = m_makePlayer(QUrl(QStringLiteral("qrc:/audio/1.wav")));
    m_newContent = m_makePlayer(QUrl(QStringLiteral("qrc:/audio/6.wav")));
    m_notification = m_makePlayer(QUrl(QStringLiteral("qrc:/audio/2.wav")));
    // One log line covers any missing player; the players that were made still play.
    if (!m_pullToRefresh || !m_newContent || !m_notification)
        logger().info(QStringLiteral("No audio output: sound effects stay silent"));
}

void SoundService::playPullToRefresh()
{
    play(m_pullToRefresh.get());
}

void SoundService::playNewContent()
{
    play(m_newContent.get());
}

void SoundService::playNotification()
{
    play(m_notification.get());
}

void SoundService::play(SoundPlayer* player)
{
    // The preference is read on every play, so turning it off silences the very next sound without
    // another init. A missing player is simply skipped.
    if (player && m_preferences.soundEffect())
        player->play();
}

} // namespace tavlo
