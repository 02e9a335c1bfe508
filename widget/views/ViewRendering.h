#pragma once

#include "BrowseProvider.h"

#include <QImage>
#include <QString>

#include <optional>

class QQmlEngine;

namespace tavlo {

class ThumbnailCache;

struct RenderedView {
    QImage image;
    // The content's dumpText() once the view chose its arrangement.
    QString dump;
};

// Draws the view of the entry in a window of its own once it has chosen its
// arrangement. With the software scene graph (useSoftwareRendering) the
// pixels depend on the fonts alone. Nothing when the view cannot be made.
std::optional<RenderedView> renderView(QQmlEngine& engine, WidgetFamily family, const BrowseEntry& entry,
    const ThumbnailCache& thumbnails, bool dark);

// Chooses the software scene graph; call before the first window exists.
void useSoftwareRendering();

} // namespace tavlo
