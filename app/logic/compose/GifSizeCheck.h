#pragma once

#include <QString>

namespace tavlo {

// Whether a GIF made for a post fits the service's 3 MiB upload limit, and
// what to tell the user when it does not.
class GifSizeCheck {
public:
    GifSizeCheck() = delete;

    static constexpr qint64 kLimitBytes = 3145728;

    enum class Verdict {
        // Within the limit: used without a question.
        Fits,
        // Over it, but less than 3.1 MiB: the size is not worth telling.
        SlightlyOver,
        // 3.1 MiB or more: the message names the size.
        TooLarge,
    };

    static Verdict verdict(qint64 bytes);
    // The warning for a GIF over the limit; empty when it fits.
    static QString message(qint64 bytes);
};

} // namespace tavlo
