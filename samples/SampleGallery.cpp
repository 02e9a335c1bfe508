/*
 * Rebuilds the gallery and album controllers each time kind is set, over the profile-photos
 * fixture that SampleTimeline loads. "tall" uses one photo drawn into the temporary directory. Any
 * other kind takes the timeline's status list as the gallery items and opens on the second item
 * when there are at least two. The album is built over the timeline, the timeline is then closed,
 * and changed is emitted.
 */
#include "SampleGallery.h"

#include "SamplePhotos.h"
#include "shell/startup/AppServices.h"

#include <QJsonObject>

namespace tavlo::samples {

SampleGallery::SampleGallery(QObject* parent)
    : QObject(parent)
{
}

SampleGallery::~SampleGallery() = default;

QList<GalleryItem> SampleGallery::tallPhoto()
{
    // Draws a 600 by 12000 image and saves it as PNG. The status points at the file through
    // photo.filepath, with the LocalStore origin.
    const QString path = m_files.filePath(QStringLiteral("tall.png"));
    drawSamplePhoto(QSize(600, 12000)).save(path, "PNG");
    const QJsonObject json {{"id", "tall"}, {"rawid", 1}, {"text", "A long scroll of a photo"},
        {"created_at", "Fri Dec 11 10:00:00 +0000 2026"},
        {"user", QJsonObject {{"id", "ann"}, {"unique_id", "~ann"}, {"screen_name", "Ann Lee"}}},
        {"photo", QJsonObject {{"filepath", path}}}};
    return {GalleryItem {StatusListItem(Status::fromJson(json, StatusPhoto::Origin::LocalStore))}};
}

void SampleGallery::setKind(const QString& kind)
{
    m_kind = kind;
    // The controller is reset before the gallery is replaced, because the controller was given the
    // old gallery's pointer.
    m_controller.reset();
    m_album.reset();
    // The fixture is set for every kind, including "tall", so photos and album always have a
    // timeline.
    m_timeline.setFixture(QStringLiteral("profile_photos_sample.json"));
    QList<GalleryItem> items;
    QString statusId;
    if (kind == u"tall") {
        items = tallPhoto();
    } else if (m_timeline.timeline() && m_timeline.timeline()->state().statusList) {
        items = galleryItemsOf(*m_timeline.timeline()->state().statusList);
        // With one item or none, statusId stays empty.
        statusId = items.size() > 1 ? items.at(1).item.status().id : QString();
    }
    m_gallery = std::make_unique<GalleryCubit>(items, statusId);
    m_controller = std::make_unique<GalleryPageController>(m_gallery.get(),
        GalleryPageController::Services {
            .imageCache = &AppServices::running()->imageCache(), .repository = {}, .maxTextureSize = 0});
    m_album = std::make_unique<AlbumPageController>(m_timeline.timeline(), nullptr);
    // The album shows the fixture's photos and asks no service for more.
    if (m_timeline.timeline())
        m_timeline.timeline()->close();
    emit changed();
}

} // namespace tavlo::samples
