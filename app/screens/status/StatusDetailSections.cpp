/*
 * Splits a timeline's status list around the status whose id is centredId and keeps the counts and
 * captions the detail page shows. setTimeline, setCentredId and every stateChanged of the held
 * timeline all run update, which recomputes the split from the current list. mainItem and
 * itemWithKey read the list again from the timeline and do not keep a copy.
 */
#include "screens/status/StatusDetailSections.h"

#include "core/l10n/AppLocalizations.h"
#include "core/l10n/AppTexts.h"

namespace tavlo {

StatusDetailSections::StatusDetailSections(QObject* parent)
    : QObject(parent)
{
    // The captions are made here, in the language of the moment.
    connect(&AppLocalizations::global(), &AppLocalizations::languageChanged, this,
        &StatusDetailSections::captionsChanged);
}

StatusDetailSections::Split StatusDetailSections::split(
    const QList<StatusListItem>& items, const QString& centredId)
{
    Split split;
    // The search stops at the first match. An empty centredId skips it, so mainIndex stays -1.
    for (qsizetype index = 0; index < items.size() && !centredId.isEmpty(); ++index) {
        if (items.at(index).status().id == centredId) {
            split.mainIndex = int(index);
            break;
        }
    }
    // Rows above the main status are replies. Example: 5 items with the main status at 2 give 2
    // replies and 5-2-1 = 2 in thread; with no match they give 0 replies and 5 in thread.
    split.replyCount = std::max(split.mainIndex, 0);
    split.threadCount = int(items.size()) - split.replyCount - (split.mainIndex >= 0 ? 1 : 0);
    return split;
}

void StatusDetailSections::setTimeline(TimelineCubit* timeline)
{
    if (timeline == m_timeline)
        return;
    // Cuts every connection from the old timeline to this object, so its later state changes no
    // longer trigger update.
    if (m_timeline)
        disconnect(m_timeline, nullptr, this, nullptr);
    m_timeline = timeline;
    if (timeline)
        connect(timeline, &TimelineCubit::stateChanged, this, &StatusDetailSections::update);
    emit timelineChanged();
    update();
}

void StatusDetailSections::setCentredId(const QString& id)
{
    if (id == m_centredId)
        return;
    m_centredId = id;
    emit centredIdChanged();
    update();
}

QList<StatusListItem> StatusDetailSections::items() const
{
    if (!m_timeline || !m_timeline->state().statusList)
        return {};
    return *m_timeline->state().statusList;
}

void StatusDetailSections::update()
{
    m_split = split(items(), m_centredId);
    emit changed();
    // Captions are also re-signalled, because their counts come from the new split.
    emit captionsChanged();
}

StatusListItem StatusDetailSections::mainItem() const
{
    return m_split.mainIndex >= 0 ? items().value(m_split.mainIndex) : StatusListItem();
}

QString StatusDetailSections::repliesCaption() const
{
    return AppTexts::statusDetailReplies(m_split.replyCount);
}

QString StatusDetailSections::threadCaption() const
{
    return AppTexts::statusDetailInThread(m_split.threadCount);
}

StatusListItem StatusDetailSections::itemWithKey(const QString& key) const
{
    const QList<StatusListItem> all = items();
    for (const StatusListItem& item : all) {
        if (item.key() == key)
            return item;
    }
    return {};
}

bool StatusDetailSections::takeNudge()
{
    // Refuses while there are no replies without using up the nudge, so a later call still gets
    // true once replies arrive.
    if (m_nudged || m_split.replyCount == 0)
        return false;
    m_nudged = true;
    return true;
}

} // namespace tavlo
