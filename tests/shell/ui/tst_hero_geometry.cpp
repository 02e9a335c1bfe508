/*
 * Tests HeroGeometry::flight, which decides whether a photo can fly from its tile into the gallery
 * viewport and where it lands. It also tests HeroFlight's per-frame rectangle and corner radius. A
 * flight exists only when the tile overlaps the area its list shows and the photo size, that area
 * and the viewport are all non-empty; otherwise no value comes back. The landing rectangle is the
 * photo fitted inside the viewport and centred, with small photos scaled up.
 */
#include "shell/ui/hero/HeroGeometry.h"

#include <QTest>

#include <optional>

using namespace tavlo;

// Needed so std::optional<QRectF> can be a QTest column and be read back with QFETCH.
Q_DECLARE_METATYPE(std::optional<QRectF>)

// Where a photo flies from its tile to the gallery, and each frame between.
class TestHeroGeometry : public QObject {
    Q_OBJECT
private slots:
    void flightEndsAtThePhotoFittedIntoTheGallery_data()
    {
        QTest::addColumn<QRectF>("tile");
        QTest::addColumn<QRectF>("seen");
        QTest::addColumn<QSizeF>("photo");
        QTest::addColumn<QRectF>("viewport");
        QTest::addColumn<std::optional<QRectF>>("gallery");

        const QRectF tile(16, 300, 468, 263);
        const QRectF window(0, 0, 500, 720);
        const QRectF below(0, 56, 800, 544);
        // A 2:1 photo in 800 × 544 is limited by width, giving 800 × 400, centred at y = 56 + (544
        // − 400) / 2 = 128.
        QTest::newRow("wide photo: bands above and below")
            << tile << window << QSizeF(2000, 1000) << below << std::optional(QRectF(0, 128, 800, 400));
        // A 1:2 photo in 800 × 600 is limited by height, giving 300 × 600, centred at x = (800 −
        // 300) / 2 = 250.
        QTest::newRow("tall photo: bands at the sides")
            << tile << window << QSizeF(1000, 2000) << QRectF(0, 0, 800, 600)
            << std::optional(QRectF(250, 0, 300, 600));
        // 1600 × 1088 has the same 800:544 ratio as the viewport, so it fills the viewport
        // exactly.
        QTest::newRow("the viewport's own shape fills it")
            << tile << window << QSizeF(1600, 1088) << below << std::optional(below);
        QTest::newRow("a small photo grows to fit")
            << tile << window << QSizeF(100, 50) << QRectF(0, 0, 800, 600)
            << std::optional(QRectF(0, 100, 800, 400));
        // A tile from y −200 with height 263 still reaches y 63 inside the window, so it flies. At
        // y −300 it ends at −37 and none of it shows.
        QTest::newRow("a tile partly scrolled away still flies") << QRectF(16, -200, 468,
            263) << window << QSizeF(2000, 1000) << below << std::optional(QRectF(0, 128, 800, 400));
        QTest::newRow("a tile scrolled away above: a fade")
            << QRectF(16, -300, 468, 263) << window << QSizeF(2000, 1000) << below << std::optional<QRectF>();
        // Here the list shows y 56 to 656, and the tile starts at 700.
        QTest::newRow("a tile below what its list shows: a fade")
            << QRectF(16, 700, 468, 263) << QRectF(0, 56, 500, 600) << QSizeF(2000, 1000) << below
            << std::optional<QRectF>();
        QTest::newRow("a hidden tile sees nothing: a fade")
            << tile << QRectF() << QSizeF(2000, 1000) << below << std::optional<QRectF>();
        QTest::newRow("photo size unknown: a fade")
            << tile << window << QSizeF() << below << std::optional<QRectF>();
        QTest::newRow("no viewport yet: a fade")
            << tile << window << QSizeF(2000, 1000) << QRectF() << std::optional<QRectF>();
    }

    void flightEndsAtThePhotoFittedIntoTheGallery()
    {
        QFETCH(QRectF, tile);
        QFETCH(QRectF, seen);
        QFETCH(QSizeF, photo);
        QFETCH(QRectF, viewport);
        QFETCH(std::optional<QRectF>, gallery);

        // 12 is the tile's corner radius, the radius the frames start from.
        const std::optional<HeroFlight> flight = HeroGeometry::flight(tile, seen, 12, photo, viewport);
        QCOMPARE(flight.has_value(), gallery.has_value());
        if (!flight)
            return;
        QCOMPARE(flight->gallery, *gallery);
        // The flight keeps the whole tile rectangle, even when part of the tile is scrolled away.
        QCOMPARE(flight->tile, tile);
    }

    void framesMoveFromTheTileToTheGallery_data()
    {
        QTest::addColumn<double>("t");
        QTest::addColumn<QRectF>("rect");
        QTest::addColumn<double>("radius");
        QTest::newRow("at the tile") << 0.0 << QRectF(100, 400, 200, 100) << 12.0;
        // Frames move linearly from tile to gallery. At t 0.5, x = 100 + 0.5 × (0 − 100) = 50 and
        // width = 200 + 0.5 × 600 = 500, and the radius of 12 halves to 6.
        QTest::newRow("half way") << 0.5 << QRectF(50, 250, 500, 250) << 6.0;
        QTest::newRow("in the gallery") << 1.0 << QRectF(0, 100, 800, 400) << 0.0;
        // At t 1.05 the rectangle extrapolates past the gallery: x = 100 − 105 = −5 and width =
        // 200 + 630 = 830. The radius, which would drop below zero, stays at 0.
        QTest::newRow("a spring's overshoot keeps square corners") << 1.05 << QRectF(-5, 85, 830, 415) << 0.0;
    }

    void framesMoveFromTheTileToTheGallery()
    {
        QFETCH(double, t);
        QFETCH(QRectF, rect);
        QFETCH(double, radius);
        const HeroFlight flight {
            .tile = QRectF(100, 400, 200, 100), .radius = 12, .gallery = QRectF(0, 100, 800, 400)};
        const QRectF at = flight.rectAt(t);
        QVERIFY2(qAbs(at.x() - rect.x()) < 1e-9 && qAbs(at.y() - rect.y()) < 1e-9
                && qAbs(at.width() - rect.width()) < 1e-9 && qAbs(at.height() - rect.height()) < 1e-9,
            qPrintable(
                QStringLiteral("%1 %2 %3 %4").arg(at.x()).arg(at.y()).arg(at.width()).arg(at.height())));
        QCOMPARE(flight.radiusAt(t), radius);
    }
};

QTEST_GUILESS_MAIN(TestHeroGeometry)
#include "tst_hero_geometry.moc"
