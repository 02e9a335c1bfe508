#pragma once

#include "core/errors/Failure.h"
#include "data/boxes/Draft.h"
#include "data/boxes/RecordBox.h"
#include "data/models/Status.h"
#include "data/store/UserAccount.h"
#include "logic/activity/AccountActivityState.h"
#include "logic/activity/OnScreenUserProfiles.h"
#include "logic/base/HydratedCubit.h"

#include <QCoroTask>
#include <QHash>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

namespace tavlo {

class ApiClient;
class EventStreamService;
class HostChannelClient;
class NetworkTransport;

// The one application-wide holder of what the user does to statuses: saving
// drafts into "draft_box", posting them (with or without a photo) while the
// host keeps the machine awake, deleting statuses, and the unread counters
// of every signed-in account. Every change of a status's activity is also
// announced on the event bus as a StatusActivityEvent. Its state is stored
// in the process-wide storage; a post that was running when the process
// ended comes back as failed.
//
// The services it is given outlive it: a post the service accepted still
// leaves the draft box and ends its background task after the holder closed.
class AccountActivityCubit : public HydratedCubit<AccountActivityState> {
    Q_OBJECT
    Q_PROPERTY(tavlo::AccountActivityState state READ state NOTIFY stateChanged)

public:
    // draftImagesFolder is the only folder whose draft photos are read or deleted.
    AccountActivityCubit(RecordBox<Draft>& drafts, QString draftImagesFolder, EventStreamService& events,
        HostChannelClient& host, const NetworkTransport& network, std::shared_ptr<CubitStorage> storage,
        QObject* parent = nullptr);

    // Stores the status as a new draft, or into the existing one, and marks it
    // a draft; announced unless it is saved for posting. Returns the draft id.
    // Throws AppError when the box cannot be written.
    QString saveDraft(const Status& status, const UserAccount& account, const std::optional<Draft>& existing,
        bool fullRepostText, bool forPosting = false);
    // Saves the draft, then posts it (text, or the photo file with the text),
    // sending text instead of the status's own when given. A post the service
    // accepted is posted and its draft removed (a draft the box fails to
    // remove is left to the user); any other outcome leaves the draft marked
    // postFailed. The posted status, or nothing; never throws.
    QCoro::Task<std::optional<Status>> postStatus(Status status, UserAccount account,
        std::optional<Draft> existing, bool fullRepostText, std::optional<QString> text = std::nullopt);

    // Removes the draft and its photo; a photo that cannot be deleted is logged.
    [[nodiscard]] std::optional<Failure> deleteDraft(const Draft& draft);
    // Removes every draft of the account and their photos; a photo that
    // cannot be deleted is logged and does not stop the others.
    [[nodiscard]] std::optional<Failure> deleteAccountDrafts(const QString& accountId);
    // Puts the drafts into the box in one write, each under its uuid.
    [[nodiscard]] std::optional<Failure> importDrafts(const QList<Draft>& drafts);
    // Forgets the account's counters.
    void deleteAccountData(const QString& accountId);

    // Deletes the status on the service: announced as deleting, then deleted
    // (also when the service no longer has it) or deleteFailed. The service's
    // answer, or nothing; never throws.
    QCoro::Task<std::optional<Status>> deleteStatus(Status status, UserAccount account);

    // Fetches the counters of each account in turn and keeps each as it
    // comes; an account that fails is logged and the others still update.
    // Passes run the same whether the application is in front or not.
    QCoro::Task<> checkNotifications(QList<UserAccount> accounts);
    // Changes the given counters of an account whose counters are known.
    void updateNotification(const QString& accountId, std::optional<qint64> mentions,
        std::optional<qint64> directMessages = std::nullopt,
        std::optional<qint64> friendRequests = std::nullopt);

    // The one folder whose draft photos are read or deleted.
    const QString& draftImagesFolder() const { return m_draftImagesFolder; }

    // The authors of the statuses the timelines show, for mention suggestions.
    OnScreenUserProfiles& onScreenUserProfiles() { return m_onScreenUserProfiles; }

    static constexpr auto kStoragePrefix = "AccountActivityCubit";

protected:
    QString storagePrefix() const override;
    Encoder encoder() const override;
    std::optional<AccountActivityState> fromJson(const QJsonValue& json) const override;
    bool storedPartChanged(
        const AccountActivityState& previous, const AccountActivityState& next) const override;

private:
    // The post's request: the photo upload when the status has a photo file,
    // else the text. Throws AppError, also for a photo it may not read.
    QCoro::Task<Status> postRequest(
        ApiClient& api, const Status& status, const std::optional<QString>& text) const;
    // Throws when the draft does not decode or its photo cannot be deleted.
    void removePhotoOf(const Draft& draft) const;

    RecordBox<Draft>& m_drafts;
    QString m_draftImagesFolder;
    EventStreamService& m_events;
    HostChannelClient& m_host;
    const NetworkTransport& m_network;
    // Per account, the number of the newest counters request: an answer
    // overtaken by a newer request, or by the account's removal, is dropped.
    QHash<QString, quint64> m_notificationRequests;
    OnScreenUserProfiles m_onScreenUserProfiles;
};

} // namespace tavlo
