#pragma once

#include "data/http/ApiRepository.h"
#include "logic/base/HydratedCubit.h"
#include "logic/search/SearchState.h"

#include <QCoroTask>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace tavlo {

// The search tab's data: the account's saved searches, the trends and the
// local history of queries, kept in the account's storage.
class SearchCubit : public HydratedCubit<SearchState> {
    Q_OBJECT
    Q_PROPERTY(tavlo::SearchState state READ state NOTIFY stateChanged)

public:
    // Tells the widget catalog that the saved searches changed, so that it
    // fetches them again (the catalog writer's catalogChanged with
    // refetchSearches true).
    using SavedSearchesChanged = std::function<void()>;

    SearchCubit(std::shared_ptr<ApiRepository> repository, std::shared_ptr<CubitStorage> storage,
        SavedSearchesChanged savedSearchesChanged, QObject* parent = nullptr);

    // Unless a fetch runs: fetches the saved searches, then the trends. A
    // failure is logged and keeps the last ones.
    QCoro::Task<> fetchSearches();
    Q_INVOKABLE void fetch();

    // Moves the query to the end of the history.
    Q_INVOKABLE void addSearchHistory(const QString& query);
    Q_INVOKABLE void deleteSearchHistory(const QString& query);
    Q_INVOKABLE void clearSearchHistory();

    // On success the catalog is told and the searches fetched again; a
    // failure is kept in the state.
    QCoro::Task<> createSavedSearch(QString query);
    QCoro::Task<> deleteSavedSearch(SavedSearch search);
    Q_INVOKABLE void saveQuery(const QString& query);
    Q_INVOKABLE void deleteSaved(const tavlo::SavedSearch& search);
    // The first saved search of the query.
    std::optional<SavedSearch> savedSearchForQuery(const QString& query) const;
    // The same for QML: the saved search, or undefined.
    Q_INVOKABLE QVariant savedSearchOf(const QString& query) const;

protected:
    QString storagePrefix() const override;
    QString id() const override;
    Encoder encoder() const override;
    std::optional<SearchState> fromJson(const QJsonValue& json) const override;
    bool storedPartChanged(const SearchState& previous, const SearchState& next) const override;

private:
    // Ends the busy state, showing the error when there is one.
    void stopFetching(std::optional<Failure> error);
    // Runs a create or delete; logText names it in the log.
    QCoro::Task<> changeSavedSearches(QCoro::Task<SavedSearch> request, QString logText);
    void setHistory(QStringList history);

    std::shared_ptr<ApiRepository> m_repository;
    SavedSearchesChanged m_savedSearchesChanged;
};

} // namespace tavlo
