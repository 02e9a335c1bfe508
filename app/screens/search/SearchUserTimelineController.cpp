/*
 * Runs searches within one user's timeline: start() searches for the query the page opened with,
 * and search() sets the trimmed text on the timeline holder, loads it when its list is empty, and
 * marks that a search ran.
 */
#include "screens/search/SearchUserTimelineController.h"

#include "logic/timeline/TimelineCubit.h"

#include <utility>

namespace tavlo {

SearchUserTimelineController::SearchUserTimelineController(
    TimelineCubit* timeline, QString name, QString query, QObject* parent)
    : QObject(parent)
    , m_timeline(timeline)
    , m_name(std::move(name))
    , m_query(std::move(query))
{
}

SearchUserTimelineController::~SearchUserTimelineController() = default;

// A query of spaces only counts as none.
bool SearchUserTimelineController::start()
{
    if (m_query.trimmed().isEmpty())
        return false;
    search(m_query);
    return true;
}

void SearchUserTimelineController::search(const QString& text)
{
    const QString trimmed = text.trimmed();
    // The holder is held through a QPointer, so a destroyed holder reads as null and the search is
    // dropped.
    if (trimmed.isEmpty() || !m_timeline)
        return;
    m_timeline->updateSearch(trimmed);
    // Another query started over with an empty list; the same one keeps its statuses.
    if (m_timeline->state().statusList.value_or(QList<StatusListItem>()).isEmpty())
        m_timeline->load(false);
    // searchedChanged fires on the first search only; later searches leave the flag true.
    if (!std::exchange(m_searched, true))
        emit searchedChanged();
}

} // namespace tavlo
