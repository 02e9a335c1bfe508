#pragma once

#include "core/list/CommonFooterStateMixin.h"

#include <QObject>
#include <QVariant>
#include <QtQml/qqml.h>

namespace tavlo {

// What the shared list footer shows for a list state, top to bottom: the
// error, or else the item count; the ring while loading; and once loading
// stopped, either the end of the list or the load-more icon.
class ListFooterTable : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // A list state gadget with the footer's properties (CommonFooterStateMixin).
    Q_PROPERTY(QVariant listState READ listState WRITE setListState NOTIFY changed)
    // How many items the list would show unfiltered; 0 when unknown.
    Q_PROPERTY(int expectedTotal READ expectedTotal WRITE setExpectedTotal NOTIFY changed)
    Q_PROPERTY(QString errorText READ errorText NOTIFY changed)
    // Below 0 when no count is shown.
    Q_PROPERTY(int count READ count NOTIFY changed)
    Q_PROPERTY(bool showsIndicator READ showsIndicator NOTIFY changed)
    Q_PROPERTY(End end READ end NOTIFY changed)
    Q_PROPERTY(bool showsLoadMore READ showsLoadMore NOTIFY changed)

public:
    enum class End {
        // The list goes on, or the footer shows an error.
        None,
        // The end, with fewer items than expected: filters hid some.
        FilteredEnd,
        // The end, everything shown.
        End,
    };
    Q_ENUM(End)

    struct Facts {
        int count = 0;
        bool loading = false;
        QString errorText;
        bool hasMore = false;
    };

    struct Rows {
        QString errorText;
        int count = -1;
        bool showsIndicator = false;
        End end = End::None;
        bool showsLoadMore = false;

        bool operator==(const Rows&) const = default;
    };

    explicit ListFooterTable(QObject* parent = nullptr);

    static Rows rowsFor(const Facts& facts, int expectedTotal);
    static Rows rowsFor(const CommonFooterStateMixin& state, int expectedTotal);
    // Reads the footer's properties from any gadget (or map) that has them.
    static Facts factsOf(const QVariant& listState);

    QVariant listState() const { return m_listState; }
    void setListState(const QVariant& state);
    int expectedTotal() const { return m_expectedTotal; }
    void setExpectedTotal(int total);

    QString errorText() const { return m_rows.errorText; }
    int count() const { return m_rows.count; }
    bool showsIndicator() const { return m_rows.showsIndicator; }
    End end() const { return m_rows.end; }
    bool showsLoadMore() const { return m_rows.showsLoadMore; }

signals:
    void changed();

private:
    void update();

    QVariant m_listState;
    int m_expectedTotal = 0;
    Rows m_rows;
};

} // namespace tavlo
