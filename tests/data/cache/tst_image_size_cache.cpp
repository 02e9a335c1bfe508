/*
 * Checks that the image size cache keeps one size per picture URL. A later remember replaces an
 * earlier one, and a size with zero width reads back as invalid. Once more than kCapacity pictures
 * are remembered, the oldest one is dropped first.
 */
#include "data/cache/ImageSizeCache.h"

#include <QTest>

using namespace tavlo;

namespace {

QUrl photo(int n)
{
    return QUrl(QStringLiteral("https://photo.example/%1.jpg").arg(n));
}

} // namespace

class TestImageSizeCache : public QObject {
    Q_OBJECT
private slots:
    void remembersTheLatestSizeOfEachPicture()
    {
        ImageSizeCache sizes;
        QVERIFY(!sizes.sizeOf(photo(1)).isValid());
        sizes.remember(photo(1), QSize(400, 300));
        sizes.remember(photo(2), QSize(10, 900));
        // Overwrites photo(1) after photo(2) was stored, so the read must see 800x600 and not the
        // first size.
        sizes.remember(photo(1), QSize(800, 600));
        QCOMPARE(sizes.sizeOf(photo(1)), QSize(800, 600));
        QCOMPARE(sizes.sizeOf(photo(2)), QSize(10, 900));
        // No shape is no size.
        sizes.remember(photo(3), QSize(0, 300));
        QVERIFY(!sizes.sizeOf(photo(3)).isValid());
    }

    // Memory stays bounded however long the session: the oldest go first.
    void keepsTheMostRecentPictures()
    {
        ImageSizeCache sizes;
        // Remembers kCapacity + 1 pictures, one past the bound. Widths are n + 1 so each size is
        // distinct and non-zero: photo(0) gets 1x1 and is the one evicted, and photo(1) gets 2x1
        // and survives.
        for (int n = 0; n <= ImageSizeCache::kCapacity; ++n)
            sizes.remember(photo(n), QSize(n + 1, 1));
        QVERIFY(!sizes.sizeOf(photo(0)).isValid());
        QCOMPARE(sizes.sizeOf(photo(1)), QSize(2, 1));
        QCOMPARE(sizes.sizeOf(photo(int(ImageSizeCache::kCapacity))), QSize(int(ImageSizeCache::kCapacity) + 1, 1));
    }
};

QTEST_GUILESS_MAIN(TestImageSizeCache)
#include "tst_image_size_cache.moc"
