#pragma once

#include "core/list/KeyedListModel.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

namespace tavlo {

// Presents an immutable list of items to QML. Each new list is compared with
// the shown one by item key and applied as row removals, insertions, moves and
// data changes, never as a model reset, so views keep their scroll position
// and delegates of unchanged rows survive.
template<typename Item> class KeyedListAdapter : public KeyedListModel {
public:
    using KeyedListModel::KeyedListModel;

    int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : m_items.size();
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
            return {};
        return roleData(m_items.at(index.row()), role);
    }

    const QList<Item>& items() const { return m_items; }

    // Of several items with one key only the first is shown.
    void setItems(const QList<Item>& items)
    {
        const qsizetype oldCount = m_items.size();
        QSet<QString> nextKeys;
        nextKeys.reserve(items.size());
        QList<Item> next;
        next.reserve(items.size());
        for (const Item& item : items) {
            const QString key = keyOf(item);
            if (!nextKeys.contains(key)) {
                nextKeys.insert(key);
                next.append(item);
            }
        }

        removeRowsNotIn(nextKeys);

        QSet<QString> shownKeys;
        shownKeys.reserve(m_items.size());
        for (const Item& item : std::as_const(m_items))
            shownKeys.insert(keyOf(item));

        QList<bool> changed(next.size(), false);
        qsizetype row = 0;
        while (row < next.size()) {
            const QString key = keyOf(next.at(row));
            if (!shownKeys.contains(key)) {
                row = insertRun(next, row, shownKeys);
                continue;
            }
            if (keyOf(m_items.at(row)) != key)
                moveIntoPlace(key, row);
            if (!sameContent(m_items.at(row), next.at(row))) {
                m_items[row] = next.at(row);
                changed[row] = true;
            }
            ++row;
        }
        announceChanges(changed);
        if (m_items.size() != oldCount)
            emit countChanged();
    }

protected:
    virtual QString keyOf(const Item& item) const = 0;
    // Whether a row needs no dataChanged when its item is replaced by other.
    virtual bool sameContent(const Item& shown, const Item& other) const = 0;
    virtual QVariant roleData(const Item& item, int role) const = 0;

private:
    void removeRowsNotIn(const QSet<QString>& keep)
    {
        qsizetype last = m_items.size() - 1;
        while (last >= 0) {
            if (keep.contains(keyOf(m_items.at(last)))) {
                --last;
                continue;
            }
            qsizetype first = last;
            while (first > 0 && !keep.contains(keyOf(m_items.at(first - 1))))
                --first;
            beginRemoveRows({}, int(first), int(last));
            m_items.remove(first, last - first + 1);
            endRemoveRows();
            last = first - 1;
        }
    }

    // Inserts the run of items from row on whose keys are not shown yet and
    // returns the row after the run.
    qsizetype insertRun(const QList<Item>& next, qsizetype row, QSet<QString>& shownKeys)
    {
        qsizetype end = row;
        while (end < next.size() && !shownKeys.contains(keyOf(next.at(end))))
            ++end;
        beginInsertRows({}, int(row), int(end - 1));
        QList<Item> items = m_items.first(row);
        items.reserve(m_items.size() + end - row);
        items.append(next.sliced(row, end - row));
        items.append(m_items.sliced(row));
        m_items = std::move(items);
        endInsertRows();
        for (qsizetype i = row; i < end; ++i)
            shownKeys.insert(keyOf(next.at(i)));
        return end;
    }

    // Rows before `row` are already in their final place, so the item is below.
    void moveIntoPlace(const QString& key, qsizetype row)
    {
        qsizetype from = row + 1;
        while (keyOf(m_items.at(from)) != key)
            ++from;
        beginMoveRows({}, int(from), int(from), {}, int(row));
        m_items.move(from, row);
        endMoveRows();
    }

    void announceChanges(const QList<bool>& changed)
    {
        qsizetype row = 0;
        while (row < changed.size()) {
            if (!changed.at(row)) {
                ++row;
                continue;
            }
            qsizetype end = row;
            while (end + 1 < changed.size() && changed.at(end + 1))
                ++end;
            emit dataChanged(index(int(row)), index(int(end)));
            row = end + 1;
        }
    }

    QList<Item> m_items;
};

} // namespace tavlo
