#pragma once

#include "data/boxes/Filter.h"
#include "data/models/UserProfile.h"
#include "logic/timeline/StatusListItem.h"

#include <QAbstractListModel>
#include <QList>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace tavlo {

// The rules of one kind as the filter page lists them, oldest first. Status
// and user rules are drawn from the status or profile they keep; one whose
// detail is missing or does not decode is left out.
class FilterRuleList : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The filter page is given its lists")
    Q_PROPERTY(Kind kind READ kind CONSTANT)
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    // The kind of rule listed, for the page to choose its rows.
    enum class Kind {
        Status = int(FilterType::Status),
        User = int(FilterType::User),
        Keyword = int(FilterType::Keyword)
    };
    Q_ENUM(Kind)

    enum Role { KeyRole = Qt::UserRole + 1, PatternRole, ProfileRole };

    // One row: the rule, and what its detail decoded to.
    struct Row {
        Filter rule;
        std::optional<StatusListItem> item;
        std::optional<UserProfile> profile;
    };

    explicit FilterRuleList(FilterType type, QObject* parent = nullptr);

    FilterType type() const { return m_type; }
    Kind kind() const { return Kind(m_type); }
    int count() const { return int(m_rows.size()); }
    const QList<Row>& rows() const { return m_rows; }
    // Takes the rules of its kind out of all the stored ones.
    void setRules(const QList<Filter>& rules);
    std::optional<Filter> ruleWithKey(const QString& key) const;

    // The status a status rule keeps, for its tile.
    Q_INVOKABLE tavlo::StatusListItem itemAt(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

private:
    std::optional<Row> rowOf(const Filter& rule) const;

    FilterType m_type;
    QList<Row> m_rows;
};

} // namespace tavlo
