#pragma once

#include "logic/filter/FilterCubit.h"
#include "screens/gallery/GalleryCubit.h"
#include "screens/gallery/GalleryPageController.h"
#include "shell/router/MainRouter.h"
#include "shell/router/PageCatalog.h"

#include <QObject>

namespace tavlo {

// What GalleryPage.qml is made with: the gallery's own holder (made here from
// the items the link carried, owned here), its controller and the filter
// rules its status overlay follows.
class GalleryPageObject : public QObject {
    Q_OBJECT
    Q_PROPERTY(tavlo::MainRouter* router MEMBER m_router CONSTANT)
    Q_PROPERTY(QString pageKey MEMBER m_pageKey CONSTANT)
    Q_PROPERTY(tavlo::GalleryCubit* gallery MEMBER m_gallery CONSTANT)
    Q_PROPERTY(tavlo::GalleryPageController* controller MEMBER m_controller CONSTANT)
    Q_PROPERTY(tavlo::FilterCubit* filters MEMBER m_filters CONSTANT)

public:
    GalleryPageObject(const GalleryPageRequest& request, const PageContext& context);
    ~GalleryPageObject() override;

    // The items a link carried: a list of gallery items, else none.
    static QList<GalleryItem> itemsOf(const QVariant& extra);

private:
    MainRouter* m_router;
    QString m_pageKey;
    GalleryCubit* m_gallery;
    GalleryPageController* m_controller;
    FilterCubit* m_filters;
};

} // namespace tavlo
