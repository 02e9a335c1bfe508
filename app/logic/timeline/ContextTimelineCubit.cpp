/*
 * Loads a status's conversation by asking for the context of the status itself and, when known, of
 * the status it replies to. It then joins the answers without duplicates, newest id first.
 */
#include "logic/timeline/ContextTimelineCubit.h"

#include "logic/base/CubitGuard.h"
#include "logic/timeline/HttpStatusOf.h"

#include <QSet>

#include <algorithm>

namespace tavlo {

ContextTimelineCubit::ContextTimelineCubit(UserAccount account, std::shared_ptr<ApiRepository> repository,
    QString statusId, QString inReplyToStatusId, QObject* parent)
    : TimelineCubit(
        std::move(account), std::move(repository), std::move(statusId), std::nullopt, QString(), parent)
    , m_inReplyToStatusId(std::move(inReplyToStatusId))
{
}

QCoro::Task<QList<Status>> ContextTimelineCubit::fetchMore(int count)
{
    // getContextTimeline takes no count, so count goes unused.
    Q_UNUSED(count);
    const CubitGuard alive = guard();
    QStringList ids {userId()};
    if (!m_inReplyToStatusId.isEmpty())
        ids.append(m_inReplyToStatusId);

    QList<Status> statuses;
    QList<std::exception_ptr> failures;
    for (const QString& id : std::as_const(ids)) {
        try {
            statuses.append(co_await api().getContextTimeline(id));
        } catch (...) {
            failures.append(std::current_exception());
        }
        // Once the cubit is gone, whatever was fetched is dropped.
        if (!alive)
            co_return QList<Status>();
    }
    // One conversation is enough; only when every request failed is there
    // nothing to show. A refusal (403) of the first yields to the reason the
    // second failed.
    if (failures.size() == ids.size()) {
        if (failures.size() == 2 && httpStatusOf(failures.at(0)) == 403
            && httpStatusOf(failures.at(1)) != 403)
            std::rethrow_exception(failures.at(1));
        std::rethrow_exception(failures.at(0));
    }

    QSet<qint64> seen;
    QList<Status> unique;
    // The first copy of a rawId wins, so the status's own conversation is preferred over that of
    // the reply target.
    for (Status& status : statuses) {
        if (!seen.contains(status.rawId)) {
            seen.insert(status.rawId);
            unique.append(std::move(status));
        }
    }
    // Example: answers 5,3 and 3,7 merge to 5,3,7 and sort to 7,5,3.
    std::stable_sort(
        unique.begin(), unique.end(), [](const Status& a, const Status& b) { return a.rawId > b.rawId; });
    co_return unique;
}

} // namespace tavlo
