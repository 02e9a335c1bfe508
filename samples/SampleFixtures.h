#pragma once

#include <QStringList>
#include <QVariantMap>

namespace tavlo::samples {

// The data a page draws, by fixture file name without ".json". A list of
// service statuses becomes the statuses parsed for drawing (the parser's
// spans, as the timelines get them); any other JSON stays plain JSON. A file
// that is not JSON (an image) is handed over as its file URL.
QVariantMap loadFixtures(const QStringList& files, QString* error);

} // namespace tavlo::samples
