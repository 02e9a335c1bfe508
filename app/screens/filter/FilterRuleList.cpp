/*
 * Turns the stored filter rules into the rows of one kind for the filter page. setRules keeps the
 * rules of the list's type, orders them by creation time and decodes each through rowOf, leaving
 * out and counting those that do not decode. Keyword rules need no detail, while status and user
 * rules decode their JSON detail into a list item or a profile. The model roles then read each
 * row's key, pattern and profile, and itemAt gives the status of a status rule.
 */
#include "screens/filter/FilterRuleList.h"

#include "core/log/Logger.h"
#include "data/models/Status.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <exception>

namespace tavlo {

namespace {

// The detail as a JSON object; none when it is missing or no object.
std::optional<QJsonObject> detailObject(const Filter& rule)
{
    // No detail at all, or text that is not a JSON object (an array or unparsable text), gives
    // none, so the rule is left out.
    if (!rule.detail)
        return std::nullopt;
    const QJsonDocument document = QJsonDocument::fromJson(rule.detail->toUtf8());
    if (!document.isObject())
        return std::nullopt;
    return document.object();
}

} // namespace

FilterRuleList::FilterRuleList(FilterType type, QObject* parent)
    : QAbstractListModel(parent)
    , m_type(type)
{
}

std::optional<FilterRuleList::Row> FilterRuleList::rowOf(const Filter& rule) const
{
    // A keyword rule shows only its pattern, so it needs no detail and is always listed.
    if (m_type == FilterType::Keyword)
        return Row {.rule = rule};
    const std::optional<QJsonObject> detail = detailObject(rule);
    if (!detail)
        return std::nullopt;
    // A throw while decoding leaves the rule out, just like a detail that does not parse.
    try {
        if (m_type == FilterType::Status)
            return Row {.rule = rule, .item = StatusListItem(Status::fromJson(*detail))};
        return Row {.rule = rule, .profile = UserProfile::fromJson(*detail)};
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

void FilterRuleList::setRules(const QList<Filter>& rules)
{
    QList<Filter> ofType;
    std::copy_if(rules.cbegin(), rules.cend(), std::back_inserter(ofType),
        [this](const Filter& rule) { return rule.type == m_type; });
    // The sort is stable, so rules made at the same time keep their stored order and do not swap
    // between reloads.
    std::stable_sort(ofType.begin(), ofType.end(),
        [](const Filter& a, const Filter& b) { return a.createdAt < b.createdAt; });
    QList<Row> rows;
    int skipped = 0;
    for (const Filter& rule : ofType) {
        if (std::optional<Row> row = rowOf(rule))
            rows.append(std::move(*row));
        else
            ++skipped;
    }
    if (skipped > 0)
        logger().warning(
            QStringLiteral("Left out %1 filter rule(s) whose detail does not decode").arg(skipped));
    // Compared before the reset, so count only signals when the number of rows differs; three
    // rules replaced by three others reset the rows without countChanged.
    const bool countChanges = rows.size() != m_rows.size();
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
    if (countChanges)
        emit countChanged();
}

std::optional<Filter> FilterRuleList::ruleWithKey(const QString& key) const
{
    const auto found = std::find_if(
        m_rows.cbegin(), m_rows.cend(), [&key](const Row& row) { return row.rule.key() == key; });
    // The first row whose rule key matches; rules left out by setRules are never found.
    return found == m_rows.cend() ? std::nullopt : std::optional(found->rule);
}

StatusListItem FilterRuleList::itemAt(int row) const
{
    if (row < 0 || row >= m_rows.size() || !m_rows.at(row).item)
        return {};
    return *m_rows.at(row).item;
}

int FilterRuleList::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant FilterRuleList::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const Row& row = m_rows.at(index.row());
    switch (role) {
    case KeyRole:
        return row.rule.key();
    case PatternRole:
        return row.rule.pattern;
    case ProfileRole:
        // Rows without a profile (keyword and status rules) give an empty profile rather than no
        // value.
        return QVariant::fromValue(row.profile.value_or(UserProfile()));
    }
    return {};
}

QHash<int, QByteArray> FilterRuleList::roleNames() const
{
    return {{KeyRole, "ruleKey"}, {PatternRole, "pattern"}, {ProfileRole, "profile"}};
}

} // namespace tavlo
