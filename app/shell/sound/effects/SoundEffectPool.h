#pragma once

#include "shell/sound/SoundPlayer.h"

#include <QUrl>

#include <memory>
#include <vector>

class QSoundEffect;

namespace tavlo {

// A few QSoundEffects of one sound, so quick repeats overlap instead of
// cutting each other off.
class SoundEffectPool : public SoundPlayer {
public:
    static constexpr int kSize = 3;

    // Nothing when the system has no audio output.
    static std::unique_ptr<SoundPlayer> create(const QUrl& source);

    explicit SoundEffectPool(const QUrl& source);
    ~SoundEffectPool() override;

    void play() override;

private:
    std::vector<std::unique_ptr<QSoundEffect>> m_effects;
    std::size_t m_next = 0;
    bool m_failureLogged = false;
};

} // namespace tavlo
