#pragma once

#include <QCoroTask>
#include <QString>
#include <QStringList>

namespace tavlo {

class HostChannelClient;

// Photos made ready for upload: converted to a format the service takes,
// brought within the byte budget, or merged into one tall picture.
class PhotoPreparation {
public:
    PhotoPreparation() = delete;

    // The upload budget of one photo.
    static constexpr double uploadBudget = 4194304;
    // The tallest image the service takes.
    static constexpr int maxCompositeHeight = 8192;
    // The widest merged image, which bounds the canvas's memory.
    static constexpr int maxCompositeWidth = 8192;

    // A copy of the photo in the output folder that fits the byte budget:
    // formats other than JPEG, PNG and GIF are converted to JPEG first (HEIC
    // and camera RAW included, the host's converter as the last resort; none
    // where no host runs); a file over the budget is scaled down and
    // re-encoded as JPEG (quality 85), up to four times. Throws AppError when
    // the photo cannot be read or written.
    static QCoro::Task<QString> compressImage(
        QString sourcePath, QString outputDirectory, double byteBudget, HostChannelClient* hostConverter);

    // One tall JPEG in the output folder that stacks the photos top to bottom
    // at a common width, within the upload budget and never taller or wider
    // than 8,192 pixels. The still of a live or motion photo stands for it. Throws
    // AppError for an empty list or when no photo can be read.
    static QCoro::Task<QString> compositeImages(
        QStringList paths, QString outputDirectory, HostChannelClient* hostConverter);
};

} // namespace tavlo
