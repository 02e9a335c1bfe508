#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace tavlo {

class MainRouter;
class TimelineCubit;
class TimelineListModel;

// What the album decides over its photo timeline: the thumbnails' rows and
// photos, paging and refreshing, and opening the gallery over every photo
// loaded, on the one tapped.
class AlbumPageController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The album page is given its controller")
    Q_PROPERTY(tavlo::TimelineListModel* rows READ rows CONSTANT)

public:
    AlbumPageController(TimelineCubit* photos, MainRouter* router, QObject* parent = nullptr);
    ~AlbumPageController() override;

    TimelineListModel* rows() const { return m_rows.get(); }

    // The first page, unless the photos are there already.
    Q_INVOKABLE void start();
    Q_INVOKABLE void loadMore();
    // Forgets the photos and loads them again.
    Q_INVOKABLE void refresh();
    // The thumbnail of the row with this key (the tile decodes the photo at
    // its own size), or a photo not yet uploaded's file.
    Q_INVOKABLE QString thumbnailUrl(const QString& key) const;
    Q_INVOKABLE bool thumbnailIsLocal(const QString& key) const;
    // Opens the gallery on the row's photo, flying from its tile when given;
    // nothing while a photo is in flight.
    Q_INVOKABLE void open(const QString& key, QQuickItem* tile = nullptr);
    // Where a tap on the row with this key goes.
    Q_INVOKABLE QString photoLocation(const QString& key) const;

private:
    QPointer<TimelineCubit> m_photos;
    QPointer<MainRouter> m_router;
    std::unique_ptr<TimelineListModel> m_rows;
};

} // namespace tavlo
