/*
 * Turns damaged-file reports into storage toasts. Each reported() signal, and the constructor
 * itself, drains the untold file names from DamagedFiles and shows them through CommonOverlays as
 * a failure outside any page.
 */
#include "shell/ui/StorageDamageNotice.h"

#include "core/errors/Failure.h"
#include "core/l10n/AppTexts.h"
#include "data/boxes/DamagedFiles.h"
#include "shell/ui/CommonOverlays.h"
#include "shell/ui/FailureNotice.h"

namespace tavlo {

StorageDamageNotice::StorageDamageNotice(
    DamagedFiles& damaged, CommonOverlays& overlays, QQuickItem* context, QObject* parent)
    : QObject(parent)
    , m_damaged(damaged)
    , m_overlays(overlays)
    , m_context(context)
{
    connect(&m_damaged, &DamagedFiles::reported, this, &StorageDamageNotice::tellUntold);
    // Files found before this object existed were reported before the connection was made, so they
    // are drained here once.
    tellUntold();
}

void StorageDamageNotice::tellUntold()
{
    const QStringList files = m_damaged.takeUntold();
    if (files.isEmpty() || !m_context)
        return;
    const Failure failure = Failure::withMessage(
        Failure::Kind::Storage, AppTexts::storageDamagedMessage(), files.join(QStringLiteral(", ")));
    m_overlays.showNotice(m_context, FailureNotice::outsidePage(failure, AppTexts::storageDamagedTitle()));
}

} // namespace tavlo
