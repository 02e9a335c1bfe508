#pragma once

#include <QMetaType>
#include <QString>

namespace tavlo {

// What the GIF maker hands back to the page that pushed it: the GIF it wrote.
struct ExportedGif {
    QString path;
};

} // namespace tavlo

Q_DECLARE_METATYPE(tavlo::ExportedGif)
