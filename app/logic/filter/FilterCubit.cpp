#include "logic/filter/FilterCubit.h"

#include <QDateTime>
#include <QHash>

namespace tavlo {

FilterCubit::FilterCubit(RecordBox<Filter>& box, QObject* parent)
    : Cubit<FilterState>(stateOf(box), parent)
    , m_box(box)
{
}

FilterState FilterCubit::createFilterState() const
{
    return stateOf(m_box);
}

FilterState FilterCubit::stateOf(const RecordBox<Filter>& box)
{
    QStringList statusIds;
    QStringList userIds;
    QStringList keywords;
    for (const Filter& filter : box.values()) {
        switch (filter.type) {
        case FilterType::Status:
            statusIds.append(filter.pattern);
            break;
        case FilterType::User:
            userIds.append(filter.pattern);
            break;
        case FilterType::Keyword:
            keywords.append(filter.pattern);
            break;
        }
    }
    return FilterState(std::move(statusIds), std::move(userIds), std::move(keywords));
}

void FilterCubit::flushState()
{
    emitState(createFilterState());
}

void FilterCubit::addFilters(const QList<Filter>& filters)
{
    QList<Filter> unique;
    QHash<QString, qsizetype> indexByKey;
    for (const Filter& filter : filters) {
        const QString key = filter.key();
        if (const auto found = indexByKey.constFind(key); found != indexByKey.cend()) {
            unique[*found] = filter;
        } else {
            indexByKey.insert(key, unique.size());
            unique.append(filter);
        }
    }
    m_box.putAll(unique);
}

void FilterCubit::deleteFilter(const Filter& filter)
{
    m_box.remove(filter.key());
}

void FilterCubit::toggleFilterUser(const UserProfile& user, bool add)
{
    const Filter rule {FilterType::User, user.id, QString::fromUtf8(user.toJson().toJsonText()),
        QDateTime::currentMSecsSinceEpoch()};
    if (add)
        m_box.put(rule);
    else
        m_box.remove(rule.key());
    flushState();
}

bool FilterCubit::isUserFiltered(const QString& userId) const
{
    return state().isUserFiltered(userId);
}

} // namespace tavlo
