/*
 * Starts the gallery state from the given items, opening on the item of the given status. When no
 * items came, lookUp fetches the status's context timeline and replaces the state: Loading first,
 * then a single photo, NotFound or Failed. Each step emits a whole new GalleryState.
 */
#include "screens/gallery/GalleryCubit.h"

#include "core/errors/Checkpoint.h"
#include "core/log/FailureLogging.h"
#include "data/http/ApiRepository.h"
#include "logic/base/CubitGuard.h"

namespace tavlo {

GalleryCubit::GalleryCubit(QList<GalleryItem> items, QString statusId, QObject* parent)
    : Cubit<GalleryState>(
        GalleryState {.items = items, .initialIndex = indexOf(items, statusId), .lookup = {}, .failure = {}},
        parent)
    , m_statusId(std::move(statusId))
{
}

// A linear search by status id that returns 0 when nothing matches or the list is empty; for
// example, ids a, b, c searched for b give 1.
int GalleryCubit::indexOf(const QList<GalleryItem>& items, const QString& statusId)
{
    for (qsizetype index = 0; index < items.size(); ++index) {
        if (items.at(index).item.status().id == statusId)
            return int(index);
    }
    return 0;
}

QCoro::Task<> GalleryCubit::lookUp(std::shared_ptr<ApiRepository> repository)
{
    // After a successful lookup the items are filled, so a later call returns here; after a
    // failure the items stay empty, so a call tries again.
    if (isClosed() || !state().items.isEmpty() || m_statusId.isEmpty() || !repository)
        co_return;
    emitState(GalleryState {
        .items = {}, .initialIndex = 0, .lookup = GalleryState::Lookup::Loading, .failure = {}});

    const CubitGuard alive = guard();
    QCoro::Task<QList<Status>> request = repository->apiClient().getContextTimeline(m_statusId);
    const Outcome<QList<Status>> statuses = co_await checkpointAsync(std::move(request));
    // The guard taken before the await is checked so that no state is emitted once it no longer
    // holds.
    if (!alive)
        co_return;

    if (!statuses) {
        logUnlessHttp(QStringLiteral("Looking up the gallery's status failed"), statuses.failure());
        // A 404 reads as NotFound, and any other failure as Failed, with its Failure kept for the
        // message.
        const bool gone = statuses.failure().httpStatus == 404;
        emitState(GalleryState {.items = {},
            .initialIndex = 0,
            .lookup = gone ? GalleryState::Lookup::NotFound : GalleryState::Lookup::Failed,
            .failure = statuses.failure()});
        co_return;
    }
    // Only the status whose id matches and that carries a photo is taken; the other statuses of
    // the context are skipped, and no match yields NotFound.
    for (const Status& status : statuses.value()) {
        if (status.id == m_statusId && status.photo) {
            emitState(GalleryState {.items = {GalleryItem {StatusListItem(status)}},
                .initialIndex = 0,
                .lookup = {},
                .failure = {}});
            co_return;
        }
    }
    emitState(GalleryState {
        .items = {}, .initialIndex = 0, .lookup = GalleryState::Lookup::NotFound, .failure = {}});
}

} // namespace tavlo
