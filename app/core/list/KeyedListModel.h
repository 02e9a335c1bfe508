#pragma once

#include <QAbstractListModel>

namespace tavlo {

// The QObject side of every keyed list adapter: the row count as a property
// QML can bind to. KeyedListAdapter does the work.
class KeyedListModel : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    using QAbstractListModel::QAbstractListModel;

    int count() const { return rowCount(); }

signals:
    void countChanged();
};

} // namespace tavlo
