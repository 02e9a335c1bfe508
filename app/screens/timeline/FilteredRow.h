#pragma once

#include "logic/filter/FilterState.h"
#include "logic/timeline/StatusListItem.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace tavlo {

// How a status row of a list looks under the user's filter rules: the status
// tile, nothing at all, or a short notice that a tap turns into the tile for
// the life of the row.
class FilteredRow : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tavlo::StatusListItem item READ item WRITE setItem NOTIFY changed)
    Q_PROPERTY(tavlo::FilterState filters READ filters WRITE setFilters NOTIFY changed)
    Q_PROPERTY(bool hideFilteredContent READ hideFilteredContent WRITE setHideFilteredContent NOTIFY changed)
    // Detail views show their status whatever the rules say.
    Q_PROPERTY(bool neverHide READ neverHide WRITE setNeverHide NOTIFY changed)
    Q_PROPERTY(bool revealed READ revealed NOTIFY changed)
    // Whether the rules match the status, whatever it looks like.
    Q_PROPERTY(bool filtered READ filtered NOTIFY changed)
    Q_PROPERTY(Look look READ look NOTIFY changed)
    Q_PROPERTY(QString noticeText READ noticeText NOTIFY changed)

public:
    enum class Look { Tile, Hidden, Notice };
    Q_ENUM(Look)

    using QObject::QObject;

    static Look lookOf(
        std::optional<FilterType> reason, bool hideFilteredContent, bool revealed, bool neverHide);
    // The notice's sentence: a filtered status or author, a mention of a
    // filtered user, or a filtered keyword.
    static QString noticeFor(FilterType reason, const Status& status, const FilterState& filters);

    const StatusListItem& item() const { return m_item; }
    void setItem(const StatusListItem& item);
    const FilterState& filters() const { return m_filters; }
    void setFilters(const FilterState& filters);
    bool hideFilteredContent() const { return m_hideFilteredContent; }
    void setHideFilteredContent(bool hide);
    bool neverHide() const { return m_neverHide; }
    void setNeverHide(bool neverHide);
    bool revealed() const { return m_revealed; }
    bool filtered() const { return m_reason.has_value(); }

    Look look() const;
    QString noticeText() const;

    Q_INVOKABLE void reveal();

signals:
    void changed();

private:
    void decide();

    StatusListItem m_item;
    FilterState m_filters;
    bool m_hideFilteredContent = false;
    bool m_neverHide = false;
    bool m_revealed = false;
    std::optional<FilterType> m_reason;
};

} // namespace tavlo
