#pragma once

#include "data/models/UserProfile.h"
#include "logic/parser/StatusLinkMetaData.h"

#include <QAbstractListModel>
#include <QHash>
#include <QList>
#include <QSet>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace tavlo {

// The users the filter sheet offers for a status: its author and the users
// it mentions, one row per link (the same text and link once), each with
// the profile once it is known and whether it is chosen. Rows of one link
// share one profile and one choice. A row can be chosen only once its
// profile is known, and never when its link leads off the web host: no
// user can be told from it.
class FilterUserChoices : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The filter sheet is given its users")

public:
    enum Role {
        TextRole = Qt::UserRole + 1,
        HrefRole,
        AvatarUrlRole,
        KnownRole,
        UsableRole,
        FailedRole,
        ChosenRole,
    };

    // A user chosen for a rule: the id its link names and its profile.
    struct Chosen {
        QString userId;
        UserProfile profile;
    };

    // links: the author's first, then the mentions in text order.
    FilterUserChoices(
        const QList<StatusLinkMetaData>& links, const QString& webHost, QObject* parent = nullptr);

    // The links, the same text and link kept once, first occurrence first.
    static QList<StatusLinkMetaData> distinctLinks(const QList<StatusLinkMetaData>& links);

    // Links whose profile is still to be fetched, each once, in row order,
    // with the id to fetch: not known, not failed, on the web host.
    QList<std::pair<QString, QString>> linksToLoad() const;
    void setProfile(const QString& href, const UserProfile& profile);
    void setFailed(const QString& href);
    // Forgets the failures, so the next pass fetches those profiles again.
    void clearFailures();
    bool hasFailures() const { return !m_failed.isEmpty(); }

    Q_INVOKABLE void choose(const QString& href, bool chosen);
    // The users chosen and known, in the order they were first switched.
    QList<Chosen> chosenUsers() const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    void changedLink(const QString& href);

    QList<StatusLinkMetaData> m_links;
    QHash<QString, QString> m_userIds;
    QHash<QString, UserProfile> m_profiles;
    QSet<QString> m_failed;
    QList<QString> m_choiceOrder;
    QHash<QString, bool> m_chosen;
};

} // namespace tavlo
