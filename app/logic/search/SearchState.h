#pragma once

#include "core/errors/Failure.h"
#include "data/models/SavedSearch.h"
#include "data/models/Trends.h"

#include <QList>
#include <QObject>
#include <QStringList>
#include <QVariant>

#include <optional>

namespace tavlo {

// The account's saved searches and the service's trends as last fetched,
// and the queries the user searched for, oldest first.
class SearchState {
    Q_GADGET
    Q_PROPERTY(QVariantList savedSearches READ savedSearchesValue CONSTANT)
    Q_PROPERTY(QVariant trends READ trendsValue CONSTANT)
    Q_PROPERTY(QStringList searchHistory MEMBER searchHistory CONSTANT)
    Q_PROPERTY(QStringList displaySearchHistory READ displaySearchHistory CONSTANT)
    Q_PROPERTY(bool isFetching MEMBER isFetching CONSTANT)
    Q_PROPERTY(QString searchErrorText READ searchErrorText CONSTANT)

public:
    QList<SavedSearch> savedSearches;
    std::optional<Trends> trends;
    QStringList searchHistory;
    bool isFetching = false;
    // The last failure of creating or deleting a saved search.
    std::optional<Failure> searchError;

    // The history without the queries that a saved search or a trend shows
    // already, in stored order.
    QStringList displaySearchHistory() const;

    QVariantList savedSearchesValue() const;
    QVariant trendsValue() const { return trends ? QVariant::fromValue(*trends) : QVariant(); }
    QString searchErrorText() const { return searchError ? searchError->message : QString(); }
};

} // namespace tavlo

Q_DECLARE_METATYPE(tavlo::SearchState)
