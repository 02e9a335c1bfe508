/*
 * Holds the search tab's saved searches, trends and local query history in a hydrated cubit.
 * fetchSearches loads the saved searches and then the trends, and replaces both only when both
 * requests succeed. createSavedSearch and deleteSavedSearch send one change, call the callback and
 * then fetch again. History edits are local and take effect at once. The three lists are encoded
 * as JSON text fields and decoded from them; the busy flag and the error are not part of the
 * compared stored part.
 */
#include "logic/search/SearchCubit.h"

#include "core/errors/Checkpoint.h"
#include "core/errors/Detach.h"
#include "core/log/Logger.h"
#include "data/boxes/JsonText.h"
#include "logic/base/CubitGuard.h"

#include <QJsonArray>
#include <QJsonObject>

namespace tavlo {

namespace {

const QString kSavedKey = QStringLiteral("saved");
const QString kTrendsKey = QStringLiteral("trends");
const QString kHistoryKey = QStringLiteral("history");
const QString kCreateFailedText = QStringLiteral("Error creating saved search");
const QString kDeleteFailedText = QStringLiteral("Error deleting saved search");

QString jsonText(const QJsonValue& value)
{
    return QString::fromUtf8(JsonText::encode(value));
}

QJsonValue decodedText(const QJsonValue& text)
{
    return JsonText::decode(text.toString().toUtf8());
}

} // namespace

SearchCubit::SearchCubit(std::shared_ptr<ApiRepository> repository, std::shared_ptr<CubitStorage> storage,
    SavedSearchesChanged savedSearchesChanged, QObject* parent)
    : HydratedCubit<SearchState>(SearchState(), std::move(storage), parent)
    , m_repository(std::move(repository))
    , m_savedSearchesChanged(std::move(savedSearchesChanged))
{
    hydrate();
}

QCoro::Task<> SearchCubit::fetchSearches()
{
    // A fetch already running makes this return at once, with no request sent.
    if (isClosed() || state().isFetching)
        co_return;
    SearchState fetching = state();
    fetching.isFetching = true;
    fetching.searchError.reset();
    emitState(std::move(fetching));

    const CubitGuard alive = guard();
    // The local shared_ptr keeps the repository owned across both awaits, whatever happens to the
    // cubit.
    const std::shared_ptr<ApiRepository> repository = m_repository;
    ApiClient& api = repository->apiClient();
    QCoro::Task<QList<SavedSearch>> savedRequest = api.getSavedSearches();
    Outcome<QList<SavedSearch>> savedSearches = co_await checkpointAsync(std::move(savedRequest));
    std::optional<Failure> failure = savedSearches.failureIfAny();
    std::optional<Trends> trends;
    // Trends are asked for only after the saved searches succeed; when the saved searches fail,
    // failure stays theirs.
    if (savedSearches) {
        QCoro::Task<Trends> trendsRequest = api.getTrends();
        Outcome<Trends> fetchedTrends = co_await checkpointAsync(std::move(trendsRequest));
        // Replaces failure, which was empty here because the saved searches succeeded.
        failure = fetchedTrends.failureIfAny();
        trends = std::move(fetchedTrends).valueIfAny();
    }
    // Logged even when the cubit is gone by now.
    if (failure)
        logger().error(QStringLiteral("Error fetching saved searches and trends"), *failure);
    if (!alive)
        co_return;

    if (failure) {
        // No error is passed: a failed fetch ends the busy state with searchError still empty and
        // keeps the last lists.
        stopFetching(std::nullopt);
        co_return;
    }
    SearchState next = state();
    next.isFetching = false;
    next.searchError.reset();
    // Reached only with no failure, so both the saved searches and the trends hold values.
    next.savedSearches = std::move(savedSearches.value());
    next.trends = std::move(trends);
    emitState(std::move(next));
}

void SearchCubit::stopFetching(std::optional<Failure> error)
{
    SearchState next = state();
    next.isFetching = false;
    next.searchError = std::move(error);
    emitState(std::move(next));
}

void SearchCubit::fetch()
{
    // Unlike a failure returned by a request, one reported to this handler is stored as
    // searchError.
    detach(fetchSearches(), this, [this](const Failure& failure) { stopFetching(failure); });
}

void SearchCubit::addSearchHistory(const QString& query)
{
    QStringList history = state().searchHistory;
    // Removing and then appending keeps each query once with the newest last; for example [a, b,
    // c] with b gives [a, c, b].
    history.removeAll(query);
    history.append(query);
    setHistory(std::move(history));
}

void SearchCubit::deleteSearchHistory(const QString& query)
{
    QStringList history = state().searchHistory;
    history.removeAll(query);
    setHistory(std::move(history));
}

void SearchCubit::clearSearchHistory()
{
    setHistory({});
}

void SearchCubit::setHistory(QStringList history)
{
    SearchState next = state();
    next.searchHistory = std::move(history);
    // Every history change also clears searchError.
    next.searchError.reset();
    emitState(std::move(next));
}

QCoro::Task<> SearchCubit::createSavedSearch(QString query)
{
    // No busy flag is set here, so a change may overlap a fetch; the fetch that follows it then
    // returns early while the other fetch is still running.
    if (isClosed())
        co_return;
    const std::shared_ptr<ApiRepository> repository = m_repository;
    QCoro::Task<SavedSearch> request = repository->apiClient().createSavedSearch(std::move(query));
    co_await changeSavedSearches(std::move(request), kCreateFailedText);
}

QCoro::Task<> SearchCubit::deleteSavedSearch(SavedSearch search)
{
    if (isClosed())
        co_return;
    const std::shared_ptr<ApiRepository> repository = m_repository;
    // Only the search's id goes to the service.
    QCoro::Task<SavedSearch> request = repository->apiClient().deleteSavedSearch(search.id);
    co_await changeSavedSearches(std::move(request), kDeleteFailedText);
}

QCoro::Task<> SearchCubit::changeSavedSearches(QCoro::Task<SavedSearch> request, QString logText)
{
    const CubitGuard alive = guard();
    // The callback is copied before the await so that it can still be called when the cubit is
    // gone afterwards.
    const SavedSearchesChanged savedSearchesChanged = m_savedSearchesChanged;
    const Outcome<SavedSearch> changed = co_await checkpointAsync(std::move(request));
    if (!changed) {
        logger().error(logText, changed.failure());
        // The failure is always logged but goes into the state only while the cubit still exists.
        if (alive) {
            SearchState failed = state();
            failed.searchError = changed.failure();
            emitState(std::move(failed));
        }
        co_return;
    }
    // The callback runs whenever the change succeeded, even after the cubit is gone; the fetch
    // again runs only while the cubit exists.
    if (savedSearchesChanged)
        savedSearchesChanged();
    if (alive)
        co_await fetchSearches();
}

void SearchCubit::saveQuery(const QString& query)
{
    // createSavedSearch takes the query by value, so the coroutine keeps its own copy after this
    // call returns.
    detach(createSavedSearch(query), this, [this](const Failure& failure) { stopFetching(failure); });
}

void SearchCubit::deleteSaved(const SavedSearch& search)
{
    detach(deleteSavedSearch(search), this, [this](const Failure& failure) { stopFetching(failure); });
}

std::optional<SavedSearch> SearchCubit::savedSearchForQuery(const QString& query) const
{
    // A linear scan over the saved searches that returns a copy of the first whose query is equal.
    for (const SavedSearch& search : state().savedSearches) {
        if (search.query == query)
            return search;
    }
    return std::nullopt;
}

QVariant SearchCubit::savedSearchOf(const QString& query) const
{
    const std::optional<SavedSearch> search = savedSearchForQuery(query);
    // No match gives an invalid QVariant, which QML reads as undefined.
    return search ? QVariant::fromValue(*search) : QVariant();
}

QString SearchCubit::storagePrefix() const
{
    return QStringLiteral("SearchCubit");
}

QString SearchCubit::id() const
{
    return QStringLiteral("search");
}

HydratedCubit<SearchState>::Encoder SearchCubit::encoder() const
{
    return [](const SearchState& state) -> std::optional<QJsonValue> {
        QJsonArray saved;
        for (const SavedSearch& search : state.savedSearches)
            saved.append(search.toJson().toJsonObject());
        // Each list is stored as a string of JSON text, not as a nested array.
        QJsonObject stored {
            {kSavedKey, jsonText(saved)},
            {kHistoryKey, jsonText(QJsonArray::fromStringList(state.searchHistory))},
        };
        // With no trends the key is left out, and fromJson then restores no trends.
        if (state.trends)
            stored.insert(kTrendsKey, jsonText(state.trends->toJson().toJsonObject()));
        return stored;
    };
}

std::optional<SearchState> SearchCubit::fromJson(const QJsonValue& json) const
{
    const QJsonObject stored = json.toObject();
    // Starts from a default state rather than the current one, so a missing or non-string field
    // comes back empty.
    SearchState restored;
    if (const QJsonValue saved = stored.value(kSavedKey); saved.isString()) {
        for (const QJsonValue search : decodedText(saved).toArray())
            restored.savedSearches.append(SavedSearch::fromJson(search.toObject()));
    }
    if (const QJsonValue trends = stored.value(kTrendsKey); trends.isString())
        restored.trends = Trends::fromJson(decodedText(trends).toObject());
    if (const QJsonValue history = stored.value(kHistoryKey); history.isString()) {
        for (const QJsonValue query : decodedText(history).toArray())
            restored.searchHistory.append(query.toString());
    }
    return restored;
}

bool SearchCubit::storedPartChanged(const SearchState& previous, const SearchState& next) const
{
    // The busy flag and searchError are not compared, so a change of only those counts as no
    // change here.
    return previous.savedSearches != next.savedSearches || previous.trends != next.trends
        || previous.searchHistory != next.searchHistory;
}

} // namespace tavlo
