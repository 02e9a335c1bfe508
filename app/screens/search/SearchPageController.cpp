/*
 * Runs the search tab. It keeps the chip model in step with the search holder's state and the
 * starred users, and turns a submitted text or a tapped chip into a location pushed through the
 * router from the page item. It also builds the delete-history alert from AlertButtonItem objects.
 * Every service may be null, and each step that uses one checks it first.
 */
#include "screens/search/SearchPageController.h"

#include "core/errors/Detach.h"
#include "core/l10n/AppTexts.h"
#include "data/store/Preferences.h"
#include "logic/search/SearchCubit.h"
#include "logic/timeline/TimelineCubit.h"
#include "shell/router/LinkRoutes.h"
#include "shell/router/MainRouter.h"
#include "shell/router/WebPageLocation.h"
#include "shell/ui/dialogs/AlertButtonItem.h"

namespace tavlo {

SearchPageController::SearchPageController(Services services, QObject* parent)
    : QObject(parent)
    , m_services(services)
    , m_chips(new SearchChipModel(this))
{
    if (m_services.search)
        connect(m_services.search, &SearchCubit::stateChanged, this, &SearchPageController::updateChips);
    if (m_services.preferences) {
        connect(m_services.preferences, &Preferences::publicTimelineChanged, this,
            &SearchPageController::showsPublicTimelineChanged);
    }
    // Reads the starred users once here, which also builds the first chips; later reads happen
    // only through readFavoriteUsers.
    readFavoriteUsers();
}

SearchPageController::~SearchPageController() = default;

void SearchPageController::setPage(QQuickItem* page)
{
    // Setting the same page again emits nothing.
    if (page == m_page)
        return;
    m_page = page;
    emit pageChanged();
}

bool SearchPageController::showsPublicTimeline() const
{
    return m_services.preferences && m_services.preferences->publicTimeline();
}

void SearchPageController::start()
{
    if (m_services.search)
        m_services.search->fetch();
    // The public timeline loads only while it shows and has no posts yet, so returning to the tab
    // keeps what was already loaded.
    if (showsPublicTimeline() && m_services.publicTimeline) {
        const TimelineState& state = m_services.publicTimeline->state();
        if (!state.statusList || state.statusList->isEmpty())
            m_services.publicTimeline->load(false);
    }
}

bool SearchPageController::submit(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return false;
    // The browse-around words only switch the preference on and load; once the public timeline
    // shows, they are searched like any other text.
    if (trimmed == AppTexts::searchBrowseAround() && !showsPublicTimeline() && m_services.preferences) {
        m_services.preferences->setPublicTimeline(true);
        if (m_services.search)
            m_services.search->fetch();
        if (m_services.publicTimeline)
            m_services.publicTimeline->load(false);
        return true;
    }
    // The untrimmed text is searched and stored, so surrounding spaces stay part of the query.
    openResults(text);
    return true;
}

void SearchPageController::openChip(int row)
{
    const QList<SearchChip>& chips = m_chips->chips();
    // A row outside the chips does nothing.
    if (row < 0 || row >= chips.size())
        return;
    const SearchChip& chip = chips.at(row);
    if (chip.kind == SearchChip::Kind::FavoriteUser) {
        // A starred user's chip opens the web page location built from the host and the user id,
        // and is not added to the history.
        open(webPageLocation(m_services.router ? m_services.router->webHost() : QString(), {chip.value}));
        return;
    }
    openResults(chip.value);
}

void SearchPageController::askToDelete(const QString& query)
{
    auto* remove = new AlertButtonItem(AppTexts::commonDelete(), AlertButtonType::Destructive, this);
    // The query is captured by value, so the entry that was asked about is deleted even if the
    // chips change while the alert shows.
    connect(remove, &AlertButtonItem::triggered, this, [this, query] {
        if (m_services.search)
            m_services.search->deleteSearchHistory(query);
    });
    auto* clear = new AlertButtonItem(AppTexts::searchClearHistory(), AlertButtonType::Destructive, this);
    connect(clear, &AlertButtonItem::triggered, this, [this] {
        if (m_services.search)
            m_services.search->clearSearchHistory();
    });
    auto* cancel = new AlertButtonItem(AppTexts::commonCancel(), AlertButtonType::Normal, this);
    emit alertShown(AppTexts::searchDeleteTitle(), AppTexts::searchDeleteQuestion(),
        {QVariant::fromValue<QObject*>(remove), QVariant::fromValue<QObject*>(clear),
            QVariant::fromValue<QObject*>(cancel)});
}

void SearchPageController::reloadPublicTimeline()
{
    if (!m_services.publicTimeline)
        return;
    // Cleared first so the load starts from an empty timeline.
    m_services.publicTimeline->clearTimeline();
    m_services.publicTimeline->load(false);
}

void SearchPageController::readFavoriteUsers()
{
    try {
        m_favoriteUsers = m_services.favUsers ? m_services.favUsers->values() : QList<FavUser>();
    } catch (const std::exception&) {
        // The box reports its own failures; the chips go without the users.
        m_favoriteUsers.clear();
    }
    updateChips();
}

void SearchPageController::openResults(const QString& query)
{
    // Every opened search enters the history before its page is pushed.
    if (m_services.search)
        m_services.search->addSearchHistory(query);
    open(searchResultLocation(query));
}

void SearchPageController::open(const QString& location)
{
    if (m_services.router)
        m_services.router->pushPanelFrom(m_page, location);
    // Emitted even without a router, so listeners learn of the location either way.
    emit opened(location);
}

void SearchPageController::updateChips()
{
    // Without a search holder, the chips come from a default SearchState plus the starred users.
    m_chips->setChips(
        searchChipsOf(m_services.search ? m_services.search->state() : SearchState(), m_favoriteUsers));
}

} // namespace tavlo
