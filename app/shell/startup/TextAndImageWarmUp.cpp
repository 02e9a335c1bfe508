/*
 * Queues a single pool task that queries font families and image formats, throwing both results
 * away.
 */
#include "shell/startup/TextAndImageWarmUp.h"

#include <QFontDatabase>
#include <QImageReader>
#include <QThreadPool>

namespace tavlo {

void warmUpTextAndImagesInBackground()
{
    QThreadPool::globalInstance()->start([] {
        QFontDatabase::families();
        QImageReader::supportedImageFormats();
    });
}

} // namespace tavlo
