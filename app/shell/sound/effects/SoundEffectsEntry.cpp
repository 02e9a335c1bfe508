#include "shell/sound/effects/SoundEffectPool.h"

// What the sound service resolves once it has loaded this library.
extern "C" Q_DECL_EXPORT tavlo::SoundPlayer* tavloCreateSoundPlayer(const QUrl& source)
{
    return tavlo::SoundEffectPool::create(source).release();
}
