#pragma once

#include "core/errors/Failure.h"
#include "screens/gallery/GalleryItem.h"

#include <QList>

#include <optional>

namespace tavlo {

// The photos a gallery shows and the one it opens on. A gallery opened from
// a link alone first looks its status up: meanwhile it is loading, and when
// the status has no photo or does not exist it is not found.
struct GalleryState {
    Q_GADGET
    Q_PROPERTY(int initialIndex MEMBER initialIndex CONSTANT)
    Q_PROPERTY(int count READ count CONSTANT)
    Q_PROPERTY(tavlo::GalleryState::Lookup lookup MEMBER lookup CONSTANT)

public:
    enum class Lookup { None, Loading, NotFound, Failed };
    Q_ENUM(Lookup)

    QList<GalleryItem> items;
    int initialIndex = 0;
    Lookup lookup = Lookup::None;
    // Why the lookup failed, when it did.
    std::optional<Failure> failure;

    int count() const { return int(items.size()); }
};

} // namespace tavlo

Q_DECLARE_METATYPE(tavlo::GalleryState)
