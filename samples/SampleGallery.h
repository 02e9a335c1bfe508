#pragma once

#include "SampleTimeline.h"
#include "screens/gallery/AlbumPageController.h"
#include "screens/gallery/GalleryCubit.h"
#include "screens/gallery/GalleryPageController.h"

#include <QObject>
#include <QTemporaryDir>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace tavlo::samples {

// The gallery and the album over sample photos drawn into files: "photos"
// opens on the second of the profile fixture's photos, "tall" is one photo
// too tall for one texture, "album" is the fixture's photos as the album.
class SampleGallery : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString kind READ kind WRITE setKind NOTIFY changed)
    Q_PROPERTY(tavlo::GalleryCubit* gallery READ gallery NOTIFY changed)
    Q_PROPERTY(tavlo::GalleryPageController* controller READ controller NOTIFY changed)
    Q_PROPERTY(tavlo::TimelineCubit* photos READ photos NOTIFY changed)
    Q_PROPERTY(tavlo::AlbumPageController* album READ album NOTIFY changed)
    Q_PROPERTY(tavlo::FilterCubit* filters READ filters NOTIFY changed)

public:
    explicit SampleGallery(QObject* parent = nullptr);
    ~SampleGallery() override;

    QString kind() const { return m_kind; }
    void setKind(const QString& kind);
    GalleryCubit* gallery() const { return m_gallery.get(); }
    GalleryPageController* controller() const { return m_controller.get(); }
    TimelineCubit* photos() const { return m_timeline.timeline(); }
    AlbumPageController* album() const { return m_album.get(); }
    FilterCubit* filters() const { return m_timeline.filters(); }

signals:
    void changed();

private:
    QList<GalleryItem> tallPhoto();

    QString m_kind;
    QTemporaryDir m_files;
    SampleTimeline m_timeline;
    std::unique_ptr<GalleryCubit> m_gallery;
    std::unique_ptr<GalleryPageController> m_controller;
    std::unique_ptr<AlbumPageController> m_album;
};

} // namespace tavlo::samples
