#pragma once

#include "shell/sound/SoundPlayer.h"

#include <QUrl>

#include <memory>

namespace tavlo {

// The players of the interface sounds (shell/sound/effects), from their own
// library, loaded when the sounds are prepared: Qt Multimedia and the sound
// server's client libraries stay out of the start.
class SoundEffectsLibrary {
public:
    SoundEffectsLibrary() = delete;

    // Nothing when the system has no audio output or the library cannot be
    // loaded.
    static std::unique_ptr<SoundPlayer> create(const QUrl& source);
};

} // namespace tavlo
