#pragma once

#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>

namespace tavlo {

// A file dropped on the window or opened with the application, classified as
// a photo or a video. The compose page takes a list of them.
struct DroppedMedia {
    Q_GADGET
    Q_PROPERTY(QString path MEMBER path CONSTANT)
    Q_PROPERTY(Kind kind MEMBER kind CONSTANT)

public:
    enum class Kind { Image, Video };
    Q_ENUM(Kind)

    QString path;
    Kind kind = Kind::Image;

    bool operator==(const DroppedMedia&) const = default;

    // The photos and videos among dropped or opened files, judged by file
    // extension, in their original order; other files are left out.
    static QList<DroppedMedia> fromPaths(const QStringList& paths);
};

} // namespace tavlo

Q_DECLARE_METATYPE(tavlo::DroppedMedia)
