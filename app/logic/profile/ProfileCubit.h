#pragma once

#include "data/http/ApiRepository.h"
#include "logic/base/HydratedCubit.h"
#include "logic/profile/ProfileState.h"

#include <QCoroTask>
#include <QString>

#include <memory>
#include <optional>

namespace tavlo {

// One user's profile, kept in the account's storage so that a profile page
// opens with what it showed last.
class ProfileCubit : public HydratedCubit<ProfileState> {
    Q_OBJECT
    Q_PROPERTY(tavlo::ProfileState state READ state NOTIFY stateChanged)

public:
    // initialProfile: what the opening page already knows of the user; a
    // stored profile wins over it.
    ProfileCubit(QString userId, std::shared_ptr<ApiRepository> repository,
        std::shared_ptr<CubitStorage> storage, std::optional<UserProfile> initialProfile = std::nullopt,
        QObject* parent = nullptr);

    const QString& userId() const { return m_userId; }
    // The key the profile of a user is stored under in the account's storage.
    static QString storageKey(const QString& userId);
    QString storageToken() const override;

    // Unless a fetch runs: fetches the profile; a failure is kept in the
    // state beside the last profile.
    QCoro::Task<> fetchUserProfile();
    Q_INVOKABLE void fetch();

protected:
    QString storagePrefix() const override;
    Encoder encoder() const override;
    std::optional<ProfileState> fromJson(const QJsonValue& json) const override;
    bool storedPartChanged(const ProfileState& previous, const ProfileState& next) const override;

private:
    // Ends a fetch that failed, keeping the profile shown.
    void stopFetching(const Failure& failure);
    QString m_userId;
    std::shared_ptr<ApiRepository> m_repository;
};

} // namespace tavlo
