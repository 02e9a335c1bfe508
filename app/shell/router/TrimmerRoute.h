#pragma once

#include "shell/router/RouteDefinition.h"

#include <QString>

namespace tavlo {

// "/trimmer?video=PATH", the GIF maker over the whole window, pushed for its
// result: the ExportedGif it wrote, or nothing.
RouteRef trimmerRoute();

// The location of the GIF maker for the video file.
QString trimmerLocation(const QString& videoPath);

} // namespace tavlo
