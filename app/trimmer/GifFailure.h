#pragma once

#include <QString>

#include <stdexcept>

namespace tavlo {

// Why the GIF pipeline stopped; the sentence goes to the log and decides
// which alert the GIF maker shows (the checkpoint keeps it as the detail).
class GifFailure : public std::runtime_error {
public:
    explicit GifFailure(const QString& message)
        : std::runtime_error(message.toStdString())
    {
    }
};

} // namespace tavlo
