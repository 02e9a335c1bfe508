#pragma once

#include "logic/timeline/TimelineCubit.h"
#include "screens/gallery/AlbumPageController.h"
#include "shell/router/MainRouter.h"
#include "shell/router/PageCatalog.h"

#include <QObject>

namespace tavlo {

// What AlbumPage.qml is made with: the user's photo timeline (owned here)
// and the controller over it.
class AlbumPageObject : public QObject {
    Q_OBJECT
    Q_PROPERTY(tavlo::MainRouter* router MEMBER m_router CONSTANT)
    Q_PROPERTY(QString pageKey MEMBER m_pageKey CONSTANT)
    Q_PROPERTY(tavlo::TimelineCubit* photos MEMBER m_photos CONSTANT)
    Q_PROPERTY(tavlo::AlbumPageController* controller MEMBER m_controller CONSTANT)

public:
    AlbumPageObject(const AlbumPageRequest& request, const PageContext& context);
    ~AlbumPageObject() override;

private:
    MainRouter* m_router;
    QString m_pageKey;
    TimelineCubit* m_photos;
    AlbumPageController* m_controller;
};

} // namespace tavlo
