#pragma once

#include "data/http/ApiRepository.h"
#include "logic/base/Cubit.h"
#include "logic/friendship/FriendshipAction.h"
#include "logic/friendship/FriendshipOutcome.h"
#include "logic/friendship/FriendshipState.h"

#include <QCoroTask>
#include <QString>

#include <memory>

namespace tavlo {

// The signed-in account's relationships with the users it looks at, and the
// follow and block actions. An operation on a user whose entry is loading is
// ignored; every operation ends with the entry no longer loading.
class FriendshipCubit : public Cubit<FriendshipState> {
    Q_OBJECT
    Q_PROPERTY(tavlo::FriendshipState state READ state NOTIFY stateChanged)

public:
    // accountUserId: the signed-in account's user, the source side of every
    // relationship.
    FriendshipCubit(
        QString accountUserId, std::shared_ptr<ApiRepository> repository, QObject* parent = nullptr);

    // Fetches the relationship with the user; a failure comes back in the
    // outcome and the entry keeps its last relationship.
    QCoro::Task<FriendshipOutcome> fetchFriendship(QString userId);
    // Runs the action, then fetches the relationship whether or not the
    // action failed. The outcome carries the fetched relationship and the
    // action's failure, or the failure of the fetch.
    QCoro::Task<FriendshipOutcome> changeFriendship(FriendshipAction action, QString userId);

    Q_INVOKABLE void fetch(const QString& userId);
    // The outcome of a failed change is announced by changeFailed.
    Q_INVOKABLE void change(tavlo::FriendshipAction action, const QString& userId);

signals:
    void changeFailed(const QString& userId, const tavlo::FriendshipOutcome& outcome);

private:
    QCoro::Task<FriendshipOutcome> readFriendship(QString userId);
    QCoro::Task<> changeAndAnnounce(FriendshipAction action, QString userId);
    // Ends the entry's loading, keeping the relationship it shows.
    void stopLoading(const QString& userId);
    void setEntry(const QString& userId, FriendshipState::Entry entry);

    QString m_accountUserId;
    std::shared_ptr<ApiRepository> m_repository;
};

} // namespace tavlo
