#pragma once

#include "logic/base/Cubit.h"
#include "screens/gallery/GalleryState.h"

#include <QCoroTask>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace tavlo {

class ApiRepository;

// The gallery's photos and the one it opens on, made from what the link that
// opened it carried. Without photos, a gallery opened on a status id looks
// the status up once (lookUp) and shows its photo.
class GalleryCubit : public Cubit<GalleryState> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The gallery page is given its photos")
    Q_PROPERTY(tavlo::GalleryState state READ state NOTIFY stateChanged)

public:
    // Opens on the first item of the status statusId, else the first item.
    GalleryCubit(QList<GalleryItem> items, QString statusId, QObject* parent = nullptr);

    const QString& statusId() const { return m_statusId; }

    // Looks the status up when there are no items and a status id (does
    // nothing otherwise): the status and the statuses around it, the one way
    // the service gives one status with its photo.
    QCoro::Task<> lookUp(std::shared_ptr<ApiRepository> repository);

    static int indexOf(const QList<GalleryItem>& items, const QString& statusId);

private:
    QString m_statusId;
};

} // namespace tavlo
