#pragma once

#include "data/events/StatusActivityEvent.h"

#include <QString>

#include <optional>

namespace tavlo {

// What the shell shows for a change of a status's activity: a toast, the
// loading overlay, or the overlay's end before a toast.
struct StatusActivityNotice {
    enum class Overlay { Untouched, Show, Hide };
    struct Toast {
        bool isError = false;
        QString title;
        // The failure's sentence; empty for news.
        QString description;

        bool operator==(const Toast&) const = default;
    };

    Overlay overlay = Overlay::Untouched;
    QString overlayText;
    std::optional<Toast> toast;

    bool operator==(const StatusActivityNotice&) const = default;

    // Nothing for a post that is still running.
    static std::optional<StatusActivityNotice> of(const StatusActivityEvent& event);
};

} // namespace tavlo
