/*
 * Drives the search results page from the holders it is given, any of which may be null and is
 * then skipped. start() loads the two status lists and the user list where they hold nothing yet,
 * and toggleSaved() flips the query between saved and unsaved through the search holder. submit()
 * records a new query and asks the router to open its results from the page that was set. The
 * saved flag is cached and read again on each state change of the search holder.
 */
#include "screens/search/SearchResultPageController.h"

#include "logic/search/SearchCubit.h"
#include "logic/timeline/TimelineCubit.h"
#include "logic/userlist/UserListCubit.h"
#include "shell/router/LinkRoutes.h"
#include "shell/router/MainRouter.h"

#include <utility>

namespace tavlo {

SearchResultPageController::SearchResultPageController(QString query, Holders holders, QObject* parent)
    : QObject(parent)
    , m_query(std::move(query))
    , m_holders(holders)
{
    if (m_holders.search) {
        m_saved = saved();
        connect(m_holders.search, &SearchCubit::stateChanged, this, [this] {
            // std::exchange stores the new value and returns the old one, so savedChanged fires
            // only on a flip, e.g. from false to true after saveQuery.
            if (std::exchange(m_saved, saved()) != m_saved)
                emit savedChanged();
        });
    }
}

SearchResultPageController::~SearchResultPageController() = default;

void SearchResultPageController::setPage(QQuickItem* page)
{
    if (page == m_page)
        return;
    m_page = page;
    emit pageChanged();
}

bool SearchResultPageController::saved() const
{
    return m_holders.search && m_holders.search->savedSearchForQuery(m_query).has_value();
}

void SearchResultPageController::start()
{
    for (TimelineCubit* timeline : {m_holders.results, m_holders.ownResults}) {
        // A list that was never loaded reads as absent, which counts as empty here, so it gets its
        // first load too.
        if (timeline && timeline->state().statusList.value_or(QList<StatusListItem>()).isEmpty())
            timeline->load(false);
    }
    if (m_holders.users && !m_holders.users->state().userList)
        m_holders.users->loadMore();
}

void SearchResultPageController::toggleSaved()
{
    if (!m_holders.search || m_query.trimmed().isEmpty())
        return;
    if (const std::optional<SavedSearch> search = m_holders.search->savedSearchForQuery(m_query))
        m_holders.search->deleteSaved(*search);
    else
        m_holders.search->saveQuery(m_query);
}

void SearchResultPageController::submit(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty() || trimmed == m_query.trimmed())
        return;
    // The untrimmed text goes into the history and the location; trimming only decides whether
    // anything happens at all.
    if (m_holders.search)
        m_holders.search->addSearchHistory(text);
    const QString location = searchResultLocation(text);
    if (m_holders.router)
        m_holders.router->pushPanelFrom(m_page, location);
    // Emitted even when there is no router to show the location.
    emit opened(location);
}

} // namespace tavlo
