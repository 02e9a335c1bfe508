#pragma once

#include "core/errors/Failure.h"
#include "logic/import/Tavlo2ImportPhase.h"
#include "shell/ui/FailureNotice.h"
#include "shell/ui/dialogs/SnackBarContentType.h"

#include <QString>

#include <optional>

namespace tavlo {

// What the welcome page shows for one phase of an archive import: the
// loading overlay's text while it runs, and the toast that ends it, or for a
// failed import the failure's notice.
struct ArchiveImportNotice {
    // The overlay's text; empty once the import ended.
    QString overlayText;
    bool ended = false;
    // The import failed: the user waited for it behind the overlay.
    std::optional<FailureNotice> failure;
    SnackBarContentType::Type toastType = SnackBarContentType::Info;
    QString toastTitle;
    QString toastDescription;

    static ArchiveImportNotice of(Tavlo2ImportPhase phase, const std::optional<Failure>& failure);
};

} // namespace tavlo
