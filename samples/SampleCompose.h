#pragma once

#include "data/store/Preferences.h"
#include "logic/activity/OnScreenUserProfiles.h"
#include "logic/compose/ComposeCubit.h"
#include "screens/compose/ComposeController.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace tavlo::samples {

// A compose card's draft and decisions without a router or a service: a new
// post, a reply to a status mentioning others, a repost, or a draft with a
// drawn photo; users seen on screen for mention suggestions.
class SampleCompose : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    // "new", "reply", "repost" or "draft".
    Q_PROPERTY(QString kind MEMBER m_kind)
    Q_PROPERTY(bool fullRepostText MEMBER m_fullRepostText)
    // The settings, for the stitching tip.
    Q_PROPERTY(tavlo::Preferences* preferences MEMBER m_preferences)
    Q_PROPERTY(tavlo::ComposeCubit* compose READ compose NOTIFY built)
    Q_PROPERTY(tavlo::ComposeController* controller READ controller NOTIFY built)

public:
    explicit SampleCompose(QObject* parent = nullptr);
    ~SampleCompose() override;

    ComposeCubit* compose() const { return m_compose.get(); }
    ComposeController* controller() const { return m_controller.get(); }

    void classBegin() override { }
    void componentComplete() override;

    // Opens the attached photo's menu of the card under the item.
    Q_INVOKABLE static void openPhotoMenu(QQuickItem* page);
    // Opens the photo picker of the card under the item on a folder of two
    // drawn photos.
    Q_INVOKABLE void openPhotoPicker(QQuickItem* page);

signals:
    void built();

private:
    QString m_kind = QStringLiteral("new");
    bool m_fullRepostText = false;
    Preferences* m_preferences = nullptr;
    QTemporaryDir m_folder;
    OnScreenUserProfiles m_seen;
    std::unique_ptr<ComposeCubit> m_compose;
    std::unique_ptr<ComposeController> m_controller;
};

} // namespace tavlo::samples
