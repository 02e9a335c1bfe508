/*
 * Loads the SoundEffects library beside the program and calls its exported factory for each sound;
 * when the symbol cannot be resolved, every call yields nothing.
 */
#include "shell/sound/SoundEffectsLibrary.h"

#include "common/LibraryBesideProgram.h"

namespace tavlo {

std::unique_ptr<SoundPlayer> SoundEffectsLibrary::create(const QUrl& source)
{
    using Create = SoundPlayer* (*)(const QUrl&);
    // The static is resolved once per process; only the first call pays for loading the library.
    static const auto createPlayer = reinterpret_cast<Create>(
        resolveBesideProgram(QStringLiteral("SoundEffects"), "tavloCreateSoundPlayer"));
    return std::unique_ptr<SoundPlayer>(createPlayer ? createPlayer(source) : nullptr);
}

} // namespace tavlo
