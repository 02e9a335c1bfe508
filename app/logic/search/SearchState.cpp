/*
 * Turns the search state into values for QML: the search history minus queries already shown as
 * saved searches or trends, and the saved searches wrapped as variants.
 */
#include "logic/search/SearchState.h"

#include <QSet>

namespace tavlo {

QStringList SearchState::displaySearchHistory() const
{
    // Duplicates within the history itself stay; only queries found among saved searches or trends
    // are dropped.
    QSet<QString> shown;
    for (const SavedSearch& search : savedSearches)
        shown.insert(search.query);
    // Without fetched trends, only saved searches filter the history.
    if (trends) {
        for (const TrendSearch& trend : trends->trends)
            shown.insert(trend.query);
    }
    QStringList display;
    for (const QString& query : searchHistory) {
        if (!shown.contains(query))
            display.append(query);
    }
    return display;
}

QVariantList SearchState::savedSearchesValue() const
{
    QVariantList list;
    for (const SavedSearch& search : savedSearches)
        list.append(QVariant::fromValue(search));
    return list;
}

} // namespace tavlo
