/*
 * Keeps the users offered by the filter sheet as a list model keyed by link. The constructor drops
 * repeated links and reads a user id from each link on the web host. The controller asks
 * linksToLoad for the profiles to fetch and reports each back through setProfile or setFailed.
 * choose marks known users and chosenUsers hands them to apply, and every change signals
 * dataChanged for each row with that link.
 */
#include "screens/filter/FilterUserChoices.h"

#include "logic/filter/ProfileLink.h"

namespace tavlo {

FilterUserChoices::FilterUserChoices(
    const QList<StatusLinkMetaData>& links, const QString& webHost, QObject* parent)
    : QAbstractListModel(parent)
    , m_links(distinctLinks(links))
{
    for (const StatusLinkMetaData& link : std::as_const(m_links)) {
        // Links off the web host get no id, so their rows stay unusable, are never fetched and
        // cannot be chosen.
        if (const std::optional<QString> userId = userIdOfProfileLink(link.href, webHost))
            m_userIds.insert(link.href, *userId);
    }
}

QList<StatusLinkMetaData> FilterUserChoices::distinctLinks(const QList<StatusLinkMetaData>& links)
{
    QList<StatusLinkMetaData> distinct;
    for (const StatusLinkMetaData& link : links) {
        // Equal entries are kept once, the first in its place; the same href under other text
        // stays as a second row that shares its profile and choice.
        if (!distinct.contains(link))
            distinct.append(link);
    }
    return distinct;
}

QList<std::pair<QString, QString>> FilterUserChoices::linksToLoad() const
{
    QList<std::pair<QString, QString>> toLoad;
    QSet<QString> seen;
    for (const StatusLinkMetaData& link : m_links) {
        const auto userId = m_userIds.constFind(link.href);
        // An href on two rows is fetched once because seen skips the second: links A, B, A give A
        // then B.
        if (userId == m_userIds.cend() || m_profiles.contains(link.href) || m_failed.contains(link.href)
            || seen.contains(link.href))
            continue;
        seen.insert(link.href);
        toLoad.append({link.href, *userId});
    }
    return toLoad;
}

void FilterUserChoices::setProfile(const QString& href, const UserProfile& profile)
{
    m_profiles.insert(href, profile);
    // A profile arriving for a link that failed earlier clears its failure.
    m_failed.remove(href);
    changedLink(href);
}

void FilterUserChoices::setFailed(const QString& href)
{
    m_failed.insert(href);
    changedLink(href);
}

void FilterUserChoices::clearFailures()
{
    // The set is emptied first, so the notified rows already read as not failed.
    const QSet<QString> failed = std::exchange(m_failed, {});
    for (const QString& href : failed)
        changedLink(href);
}

void FilterUserChoices::choose(const QString& href, bool chosen)
{
    // Unknown or unusable links cannot be chosen; the call then does nothing and signals nothing.
    if (!m_profiles.contains(href) || !m_userIds.contains(href))
        return;
    // The place is fixed the first time a link is switched: after choosing B, then A, then
    // switching B off and on again, B still comes before A.
    if (!m_chosen.contains(href))
        m_choiceOrder.append(href);
    m_chosen.insert(href, chosen);
    changedLink(href);
}

QList<FilterUserChoices::Chosen> FilterUserChoices::chosenUsers() const
{
    QList<Chosen> users;
    for (const QString& href : m_choiceOrder) {
        const QString userId = m_userIds.value(href);
        // Choices switched off are skipped, and the id and profile checks repeat the rules of
        // choose.
        if (m_chosen.value(href) && !userId.isEmpty() && m_profiles.contains(href))
            users.append({userId, m_profiles.value(href)});
    }
    return users;
}

int FilterUserChoices::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_links.size());
}

QVariant FilterUserChoices::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_links.size())
        return {};
    const StatusLinkMetaData& link = m_links.at(index.row());
    switch (role) {
    case TextRole:
        return link.text;
    case HrefRole:
        return link.href;
    case AvatarUrlRole:
        // A link without a profile, or a profile without a large image, gives an empty url.
        return m_profiles.value(link.href).profileImageUrlLarge.value_or(QString());
    case KnownRole:
        return m_profiles.contains(link.href);
    case UsableRole:
        return m_userIds.contains(link.href);
    case FailedRole:
        return m_failed.contains(link.href);
    case ChosenRole:
        return m_chosen.value(link.href);
    }
    return {};
}

QHash<int, QByteArray> FilterUserChoices::roleNames() const
{
    return {{TextRole, "linkText"}, {HrefRole, "href"}, {AvatarUrlRole, "avatarUrl"}, {KnownRole, "known"},
        {UsableRole, "usable"}, {FailedRole, "failed"}, {ChosenRole, "chosen"}};
}

void FilterUserChoices::changedLink(const QString& href)
{
    // Every row with this href is signalled, since repeated links share one profile and one
    // choice.
    for (qsizetype row = 0; row < m_links.size(); ++row) {
        if (m_links.at(row).href == href)
            emit dataChanged(index(int(row)), index(int(row)));
    }
}

} // namespace tavlo
