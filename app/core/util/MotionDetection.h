#pragma once

#include <QCoroTask>
#include <QString>

namespace tavlo {

// A photo as picked: the still image, and the video of a live or motion
// photo (empty when there is none).
struct MotionDetection {
    QString stillPath;
    QString videoPath;

    // The still and, for a live-photo bundle (".pvt" folder) or a motion
    // photo, its video, extracted into the temporary folder.
    static QCoro::Task<MotionDetection> detect(QString path);

    // The still alone: the image inside a live-photo bundle, any other file
    // itself (a motion photo's still is the file, so nothing is extracted).
    static QCoro::Task<QString> stillOf(QString path);
};

} // namespace tavlo
