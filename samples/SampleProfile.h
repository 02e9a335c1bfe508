#pragma once

#include "SampleTimeline.h"

#include "data/http/NetworkTransport.h"
#include "logic/friendship/FriendshipCubit.h"
#include "logic/profile/ProfileCubit.h"
#include "logic/userlist/UserListCubit.h"
#include "screens/profile/ProfilePageController.h"
#include "screens/userlist/UserListPageController.h"

#include <QObject>
#include <QTemporaryDir>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace tavlo::samples {

// A profile page's controller over fixture holders that never load: the
// user of profile_samples.json named by `kind` ("stranger", "self",
// "blocked", "protected"), their relationship with the signed-in user "me",
// fixture posts and photos, and a background drawn bright or dark.
class SampleProfile : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString kind READ kind WRITE setKind NOTIFY changed)
    Q_PROPERTY(tavlo::ProfilePageController* controller READ controller NOTIFY changed)
    Q_PROPERTY(tavlo::FilterCubit* filters READ filters NOTIFY changed)

public:
    explicit SampleProfile(QObject* parent = nullptr);
    ~SampleProfile() override;

    QString kind() const { return m_kind; }
    void setKind(const QString& kind);
    ProfilePageController* controller() const { return m_controller.get(); }
    FilterCubit* filters() const { return m_posts.filters(); }

signals:
    void changed();

private:
    QString backgroundFile(const QString& name);

    QString m_kind;
    QTemporaryDir m_pictures;
    NetworkTransport m_network;
    SampleTimeline m_posts;
    SampleTimeline m_photos;
    SampleTimeline m_oldestPosts;
    std::unique_ptr<ProfileCubit> m_profile;
    std::unique_ptr<FriendshipCubit> m_friendship;
    std::unique_ptr<ProfilePageController> m_controller;
};

// A user list page's controller over a fixture list that never loads: the
// followers, or the follow requests, of profile_samples.json.
class SampleUserList : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString kind READ kind WRITE setKind NOTIFY changed)
    Q_PROPERTY(tavlo::UserListCubit* list READ list NOTIFY changed)
    Q_PROPERTY(tavlo::UserListPageController* controller READ controller NOTIFY changed)

public:
    explicit SampleUserList(QObject* parent = nullptr);
    ~SampleUserList() override;

    QString kind() const { return m_kind; }
    void setKind(const QString& kind);
    UserListCubit* list() const { return m_list.get(); }
    UserListPageController* controller() const { return m_controller.get(); }

signals:
    void changed();

private:
    QString m_kind;
    NetworkTransport m_network;
    std::unique_ptr<UserListCubit> m_list;
    std::unique_ptr<UserListPageController> m_controller;
};

} // namespace tavlo::samples
