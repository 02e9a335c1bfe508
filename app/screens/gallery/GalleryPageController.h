#pragma once

#include "logic/timeline/StatusListItem.h"
#include "shell/ui/dialogs/SnackBarContentType.h"

#include <QAbstractItemModel>
#include <QCoroTask>
#include <QHash>
#include <QObject>
#include <QSizeF>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace tavlo {

class ApiRepository;
class CacheManager;
class GalleryCubit;
class GalleryImage;
class GalleryStatusModel;

// What the gallery page decides: the photo shown and its title, each photo's
// full-size image, how far it zooms, whether it can be saved yet, whether
// the status shows over it, and saving it into Downloads.
class GalleryPageController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The gallery page is given its controller")
    Q_PROPERTY(int count READ count NOTIFY itemsChanged)
    // While a gallery opened from a link alone looks its status up.
    Q_PROPERTY(bool loading READ loading NOTIFY itemsChanged)
    // Why there is no photo to show, once that is known.
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY itemsChanged)
    Q_PROPERTY(int currentIndex READ currentIndex WRITE setCurrentIndex NOTIFY currentChanged)
    Q_PROPERTY(QString title READ title NOTIFY currentChanged)
    Q_PROPERTY(bool canSave READ canSave NOTIFY currentChanged)
    Q_PROPERTY(bool overlayShown READ overlayShown WRITE setOverlayShown NOTIFY overlayShownChanged)
    // The status of the photo shown, for the overlay.
    Q_PROPERTY(QAbstractItemModel* statusRows READ statusRows CONSTANT)
    // How soon a second click makes a double click, as the desktop says.
    Q_PROPERTY(int doubleClickInterval READ doubleClickInterval CONSTANT)

public:
    struct Services {
        CacheManager* imageCache = nullptr;
        std::shared_ptr<ApiRepository> repository;
        // The renderer's largest texture side; 0 when not known.
        int maxTextureSize = 0;
    };

    GalleryPageController(GalleryCubit* gallery, Services services, QObject* parent = nullptr);
    ~GalleryPageController() override;

    int count() const;
    bool loading() const;
    QString emptyText() const;
    int currentIndex() const { return m_currentIndex; }
    void setCurrentIndex(int index);
    // "(2/3)" with two photos or more, else nothing.
    QString title() const;
    static QString titleOf(int index, int count);
    bool canSave() const { return canSaveAt(m_currentIndex); }
    bool overlayShown() const { return m_overlayShown; }
    QAbstractItemModel* statusRows() const;
    static int doubleClickInterval();
    void setOverlayShown(bool shown);

    // Looks the status up when the gallery came without its photos.
    Q_INVOKABLE void start();
    Q_INVOKABLE tavlo::StatusListItem itemAt(int index) const;
    // The photo's image, made and started on first use, kept while the page lives.
    Q_INVOKABLE tavlo::GalleryImage* imageAt(int index);
    // How far a photo of this size zooms (an invalid size: not known yet).
    Q_INVOKABLE static double maxScale(QSize photo, QSizeF viewport, double devicePixelRatio);
    // Whether a fitted photo dragged down this far, in a view this high, is
    // let go to close the gallery (else it settles back).
    Q_INVOKABLE static bool dragCloses(double dragDown, double viewHeight);
    Q_INVOKABLE bool canSaveAt(int index) const;
    // Saves the photo: "Saved to Downloads" or "Save failed".
    Q_INVOKABLE void save(int index);
    // A long press saves only a photo whose file is there.
    Q_INVOKABLE void saveIfReady(int index);

    // The saving itself, answered once the file is written or refused.
    QCoro::Task<bool> saveNow(int index);

signals:
    void itemsChanged();
    void currentChanged();
    void overlayShownChanged();
    void snackBarShown(const QString& title, tavlo::SnackBarContentType::Type contentType);

private:
    void followImage(GalleryImage* image);
    void showCurrentStatus();

    GalleryCubit* m_gallery;
    Services m_services;
    int m_currentIndex = 0;
    bool m_overlayShown = true;
    QHash<int, GalleryImage*> m_images;
    GalleryStatusModel* m_statusRows;
};

} // namespace tavlo
