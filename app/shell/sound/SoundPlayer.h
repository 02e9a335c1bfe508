#pragma once

namespace tavlo {

// One interface sound, ready to start; a new start may overlap the last.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    virtual void play() = 0;
};

} // namespace tavlo
