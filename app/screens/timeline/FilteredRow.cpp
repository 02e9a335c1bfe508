/*
 * Decides how a status row looks, from its item, the filter state and two flags. setItem and
 * setFilters rerun decide, which stores the matched filter reason. look and noticeText are derived
 * from that reason and the flags on each read, so the flag setters and reveal only emit changed. A
 * reveal holds until setItem takes a different item.
 */
#include "screens/timeline/FilteredRow.h"

#include "core/l10n/AppTexts.h"

namespace tavlo {

FilteredRow::Look FilteredRow::lookOf(
    std::optional<FilterType> reason, bool hideFilteredContent, bool revealed, bool neverHide)
{
    // A missing reason, a reveal or neverHide each beat hideFilteredContent.
    if (!reason || revealed || neverHide)
        return Look::Tile;
    return hideFilteredContent ? Look::Hidden : Look::Notice;
}

QString FilteredRow::noticeFor(FilterType reason, const Status& status, const FilterState& filters)
{
    switch (reason) {
    case FilterType::Status:
        return AppTexts::timelinePostFiltered();
    case FilterType::User: {
        // A user rule matched. When the author or the reposting user is filtered, the row reads as
        // a filtered post; otherwise it reads as a mention of a filtered user.
        const bool authorFiltered = filters.isUserFiltered(status.user.id)
            || (status.repostUserId && filters.isUserFiltered(*status.repostUserId));
        return authorFiltered ? AppTexts::timelinePostFiltered()
                              : AppTexts::timelinePostMentionsFilteredUser();
    }
    case FilterType::Keyword:
        return AppTexts::timelinePostContainsFilteredKeyword();
    }
    // Reached only for a FilterType value outside the listed cases.
    return AppTexts::timelinePostFiltered();
}

void FilteredRow::setItem(const StatusListItem& item)
{
    if (item.isSameItem(m_item))
        return;
    // A row shows one item for its life; another item starts folded again.
    m_item = item;
    m_revealed = false;
    decide();
}

void FilteredRow::setFilters(const FilterState& filters)
{
    m_filters = filters;
    decide();
}

void FilteredRow::setHideFilteredContent(bool hide)
{
    if (hide == m_hideFilteredContent)
        return;
    m_hideFilteredContent = hide;
    emit changed();
}

void FilteredRow::setNeverHide(bool neverHide)
{
    if (neverHide == m_neverHide)
        return;
    m_neverHide = neverHide;
    emit changed();
}

FilteredRow::Look FilteredRow::look() const
{
    return lookOf(m_reason, m_hideFilteredContent, m_revealed, m_neverHide);
}

QString FilteredRow::noticeText() const
{
    return m_reason ? noticeFor(*m_reason, m_item.status(), m_filters) : QString();
}

void FilteredRow::reveal()
{
    if (m_revealed)
        return;
    m_revealed = true;
    emit changed();
}

void FilteredRow::decide()
{
    // An item with an empty key is treated as no item and is never filtered.
    m_reason = m_item.key().isEmpty() ? std::nullopt : m_item.filter(m_filters);
    emit changed();
}

} // namespace tavlo
