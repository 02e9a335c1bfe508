/*
 * Plays one sound through a ring of kSize QSoundEffects loaded from the same source. play takes
 * the effects in turn, so with kSize 3 the fourth play reuses the first effect. An effect that
 * failed to load stays silent and is warned about once.
 */
#include "shell/sound/effects/SoundEffectPool.h"

#include "core/log/Logger.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>

namespace tavlo {

std::unique_ptr<SoundPlayer> SoundEffectPool::create(const QUrl& source)
{
    // Checked only when the pool is made.
    if (QMediaDevices::audioOutputs().isEmpty())
        return nullptr;
    return std::make_unique<SoundEffectPool>(source);
}

SoundEffectPool::SoundEffectPool(const QUrl& source)
{
    for (int i = 0; i < kSize; ++i) {
        auto effect = std::make_unique<QSoundEffect>();
        effect->setSource(source);
        m_effects.push_back(std::move(effect));
    }
}

SoundEffectPool::~SoundEffectPool() = default;

void SoundEffectPool::play()
{
    QSoundEffect& effect = *m_effects[m_next];
    // The index advances before the error check, so a failed effect is still stepped past: the
    // turn goes 0, 1, 2, 0.
    m_next = (m_next + 1) % m_effects.size();
    if (effect.status() == QSoundEffect::Error) {
        if (!m_failureLogged)
            logger().warning(QStringLiteral("The sound ") + effect.source().toString()
                + QStringLiteral(" could not be loaded; it stays silent"));
        m_failureLogged = true;
        return;
    }
    effect.play();
}

} // namespace tavlo
