/*
 * Checks that DroppedMedia::fromPaths keeps only the image and video paths, in their given order,
 * and tags each by its final extension whatever its case.
 */
#include "core/util/DroppedMedia.h"

#include <QTest>

using namespace tavlo;

class TestDroppedMedia : public QObject {
    Q_OBJECT
private slots:
    void classifyKeepsMediaInOrder()
    {
        // The text file and the path with no extension are dropped, and "e.tar.webm" counts as
        // video because only the last suffix matters.
        const auto media = DroppedMedia::fromPaths(
            {"/in/a.JPG", "/in/b.txt", "/in/c.mov", "/in/d.CR3", "/in/noext", "/in/e.tar.webm"});
        const QList<DroppedMedia> expected = {
            {"/in/a.JPG", DroppedMedia::Kind::Image},
            {"/in/c.mov", DroppedMedia::Kind::Video},
            {"/in/d.CR3", DroppedMedia::Kind::Image},
            {"/in/e.tar.webm", DroppedMedia::Kind::Video},
        };
        QCOMPARE(media, expected);
    }
};

QTEST_GUILESS_MAIN(TestDroppedMedia)
#include "tst_dropped_media.moc"
