/*
 * Checks the numbers behind GIF making: the size estimate, and how a clip is fitted to the byte
 * budget by frame rate and width. It also covers the even target size, the frame-time grid,
 * per-frame delays and lossy palette merging. Dithering and nearest-colour lookup are checked with
 * the NeuQuant quantiser and its cache. The rest covers the margin on a refit after an over-budget
 * result, the choice between decoding the grid with the samples or by seeks, and the output file
 * name. Most cases are data rows whose expected values pin the current results.
 */
#include "trimmer/GifDither.h"
#include "trimmer/GifFailure.h"
#include "trimmer/GifFrameTimes.h"
#include "trimmer/GifLossy.h"
#include "trimmer/GifMaking.h"
#include "trimmer/GifSizeModel.h"
#include "trimmer/NearestColourCache.h"
#include "trimmer/NeuQuant.h"

#include <QPainter>
#include <QTest>

using namespace tavlo;
using GifSizeModel::GifFit;

// Lets QTest keep a GifFit in a data column and fetch it again.
Q_DECLARE_METATYPE(GifFit)

class GifSizeModelTest : public QObject {
    Q_OBJECT

private slots:
    void theEstimateCountsTheFramesExtractionYields()
    {
        // One second at 10 fps is 11 frames (0, 100, ..., 1000 ms).
        QCOMPARE(GifSizeModel::frameCount(10, 1000), 11);
        const double estimate = GifSizeModel::estimateGifBytes({500, 500, 90, 11, 10.0});
        // The estimate is pinned exactly for these five inputs.
        QCOMPARE(estimate, 267412.5);
    }

    void fitting_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<double>("ratio");
        QTest::addColumn<int>("durationMs");
        QTest::addColumn<int>("quality");
        QTest::addColumn<bool>("keepResolution");
        QTest::addColumn<GifFit>("fit");

        // A high ratio leaves both the source size and 10 fps untouched.
        QTest::newRow("a short square clip fits at once")
            << 500 << 500 << 10.0 << 1000 << 90 << true << GifFit {10, 500, 500};
        // With keepResolution the rate drops first, to 2 fps for ten seconds, and the width
        // shrinks only once the rate reaches 1 fps. 120 px is the floor, but a source narrower
        // than that keeps its own width.
        QTest::newRow("sharper lowers the frame rate first")
            << 500 << 500 << 2.0 << 10000 << 90 << true << GifFit {2, 500, 500};
        QTest::newRow("sharper shrinks the width at one frame a second")
            << 500 << 500 << 2.0 << 60000 << 90 << true << GifFit {1, 310, 310};
        QTest::newRow("sharper never goes below 120 px")
            << 500 << 500 << 0.01 << 3600000 << 90 << true << GifFit {1, 120, 120};
        QTest::newRow("sharper keeps a narrow source's width")
            << 100 << 100 << 0.05 << 60000 << 90 << true << GifFit {1, 100, 100};
        // Without keepResolution, 10 fps is kept while the width shrinks down to 120 px; only then
        // does the rate drop, stopping at 1 fps.
        QTest::newRow("smoother keeps 10 fps and shrinks the width")
            << 400 << 400 << 2.0 << 10000 << 85 << false << GifFit {10, 250, 250};
        QTest::newRow("smoother lowers the rate at the minimum width")
            << 400 << 400 << 2.0 << 120000 << 85 << false << GifFit {3, 120, 120};
        QTest::newRow("smoother never goes below one frame a second")
            << 400 << 400 << 0.001 << 600000 << 85 << false << GifFit {1, 120, 120};
        // Odd source sides come out even: 501 and 301 give 500 and 300.
        QTest::newRow("odd sizes are made even")
            << 501 << 301 << 10.0 << 1000 << 90 << true << GifFit {10, 300, 500};
    }

    void fitting()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(double, ratio);
        QFETCH(int, durationMs);
        QFETCH(int, quality);
        QFETCH(bool, keepResolution);
        QFETCH(GifFit, fit);
        // The aspect is derived from the source sides, so the fit keeps their shape.
        const GifFit fitted = GifSizeModel::fitGifToBudget({.width = width,
            .height = height,
            .aspect = double(width) / height,
            .ratio = ratio,
            .durationMs = durationMs,
            .quality = quality,
            .keepResolution = keepResolution});
        QCOMPARE(fitted.fps, fit.fps);
        QCOMPARE(fitted.width, fit.width);
        QCOMPARE(fitted.height, fit.height);
    }

    void theTargetSizeIsEvenInTheVideosShape()
    {
        const auto square = GifSizeModel::targetSize(400, 1.0);
        QCOMPARE(square.width, 400);
        QCOMPARE(square.height, 400);
        // A 16:9 target at 400 gives 532 × 298, both even, while the square case keeps 400 × 400.
        const auto wide = GifSizeModel::targetSize(400, 16.0 / 9.0);
        QCOMPARE(wide.width, 532);
        QCOMPARE(wide.height, 298);
    }

    void theTimeGridTakesBothEnds()
    {
        QCOMPARE(GifFrameTimes::grid(0, 1000, 10),
            (QList<qint64> {0, 100, 200, 300, 400, 500, 600, 700, 800, 900, 1000}));
        // At 3 fps the step is 333⅓ ms, rounded for each entry: 500, 833, 1167, 1500.
        QCOMPARE(GifFrameTimes::grid(500, 1500, 3), (QList<qint64> {500, 833, 1167, 1500}));
        QCOMPARE(GifFrameTimes::grid(0, 1000, 30).size(), 31);
        // 30 fps is the highest rate grid accepts, and 31 throws a GifFailure with this message.
        try {
            GifFrameTimes::grid(0, 1000, 31);
            QFAIL("31 fps was accepted");
        } catch (const GifFailure& failure) {
            QCOMPARE(QString::fromUtf8(failure.what()), QStringLiteral("GIF FPS cannot be greater than 30."));
        }
    }

    void delays_data()
    {
        QTest::addColumn<QList<qint64>>("times");
        QTest::addColumn<int>("fps");
        QTest::addColumn<QList<int>>("delays");
        QTest::newRow("even steps") << QList<qint64> {0, 100, 200} << 10 << QList<int> {10, 10, 10};
        // Delays round cumulative times: 13.3 rounds to 13, then 26.7 rounds to 27, which gives
        // 14; the last frame gets 100 / fps = 10 hundredths.
        QTest::newRow("rounded cumulative times")
            << QList<qint64> {0, 133, 267} << 10 << QList<int> {13, 14, 10};
        // The 200 ms gap left by a missing frame at 100 becomes a delay of 20 hundredths on the
        // frame before it.
        QTest::newRow("a dropped frame's time goes to its neighbour")
            << QList<qint64> {0, 200, 300} << 10 << QList<int> {20, 10, 10};
        // The cumulative 0.2 and 0.4 hundredths both round to 0, so each delay is raised to 1; the
        // last frame gets 100 / 30, rounded to 3.
        QTest::newRow("never below one hundredth") << QList<qint64> {0, 2, 4} << 30 << QList<int> {1, 1, 3};
    }

    void delays()
    {
        QFETCH(QList<qint64>, times);
        QFETCH(int, fps);
        QFETCH(QList<int>, delays);
        QCOMPARE(GifFrameTimes::delays(times, fps), delays);
    }

    void lossyThresholds()
    {
        // A lower quality allows merging over a larger distance: 1800 at 85 against 800 at 90.
        QCOMPARE(LossyMaps::threshold(85), 1800.0);
        QCOMPARE(LossyMaps::threshold(90), 800.0);
    }

    void lossyMergingDoesNotFollowChains()
    {
        std::array<uint8_t, 256 * 3> palette;
        // The unused entries are white, far from the grey test colours.
        palette.fill(255);
        const auto set = [&](int i, uint8_t r, uint8_t g, uint8_t b) {
            palette[i * 3] = r;
            palette[i * 3 + 1] = g;
            palette[i * 3 + 2] = b;
        };
        // 0 and 1 are close, 1 and 2 are close, 0 and 2 are not.
        set(0, 100, 100, 100);
        set(1, 100, 110, 100);
        set(2, 100, 120, 100);
        set(3, 0, 0, 0);
        const LossyMaps maps = LossyMaps::build(palette, 90);
        // Index 1 takes 0 as its representative, but 2, which is close only to 1, stays its own,
        // so merging goes one step and does not chain.
        QCOMPARE(maps.representative[1], 0);
        QCOMPARE(maps.representative[2], 2);
        QCOMPARE(maps.representative[3], 3);
        QVERIFY(maps.similar[1][0]);
        QVERIFY(!maps.similar[3][0]);

        // A 4 × 1 frame with the indices 3, 1, 2, 3.
        IndexedFrame frame {4, 1, {3, 1, 2, 3}};
        maps.apply(frame);
        // 1 merges into 0; 2 is neither merged into 0 nor similar to it.
        QCOMPARE(frame.indices, (std::vector<uint8_t> {3, 0, 2, 3}));
    }

    void ditheringLeavesPaletteColoursUnchanged()
    {
        QImage learnt(64, 64, QImage::Format_RGB888);
        QPainter painter(&learnt);
        for (int i = 0; i < 8; ++i)
            painter.fillRect(i * 8, 0, 8, 64, QColor::fromHsv(i * 45, 200, 60 + i * 20));
        painter.end();
        const NeuQuant quantiser(learnt, 1);
        const auto& palette = quantiser.colorMap();

        // Each pixel is one of the palette's 256 entries, picked by (x × 7 + y × 31) mod 256, so
        // no pixel has a quantisation error to diffuse.
        QImage exact(32, 8, QImage::Format_RGB888);
        for (int y = 0; y < exact.height(); ++y) {
            for (int x = 0; x < exact.width(); ++x) {
                const int i = (x * 7 + y * 31) % 256;
                exact.setPixelColor(x, y, QColor(palette[i * 3], palette[i * 3 + 1], palette[i * 3 + 2]));
            }
        }
        const IndexedFrame frame = ditherFloydSteinberg(exact, quantiser);
        for (int y = 0; y < exact.height(); ++y) {
            for (int x = 0; x < exact.width(); ++x) {
                const int index = frame.indices[size_t(y) * exact.width() + x];
                const QColor drawn(palette[index * 3], palette[index * 3 + 1], palette[index * 3 + 2]);
                // The drawn colour is compared rather than the index, so duplicate palette entries
                // still pass.
                QCOMPARE(drawn, exact.pixelColor(x, y));
            }
        }
    }

    void theLookupFindsTheNearestPaletteColour()
    {
        QImage learnt(64, 64, QImage::Format_RGB888);
        QPainter painter(&learnt);
        for (int i = 0; i < 16; ++i)
            painter.fillRect(i * 4, 0, 4, 64, QColor::fromHsv(i * 22, 40 + i * 13, 250 - i * 9));
        painter.end();
        const NeuQuant quantiser(learnt, 1);
        const auto& palette = quantiser.colorMap();
        // The sum of the absolute channel differences between a palette entry and the given
        // colour.
        const auto distance = [&](int index, int red, int green, int blue) {
            return std::abs(palette[index * 3] - red) + std::abs(palette[index * 3 + 1] - green)
                + std::abs(palette[index * 3 + 2] - blue);
        };
        int wrong = 0;
        for (int red = 0; red < 256; red += 15) {
            for (int green = 0; green < 256; green += 5) {
                for (int blue = 0; blue < 256; blue += 15) {
                    int nearest = distance(0, red, green, blue);
                    // A brute-force pass over all netSize entries finds the least distance.
                    for (int i = 1; i < NeuQuant::netSize; ++i)
                        nearest = std::min(nearest, distance(i, red, green, blue));
                    // lookup takes blue, green, red. A miss counts only when its distance exceeds
                    // the least one, so ties between entries are allowed.
                    wrong += distance(quantiser.lookup(blue, green, red), red, green, blue) != nearest;
                }
            }
        }
        QCOMPARE(wrong, 0);
    }

    void theColourCacheAnswersAsTheQuantiser()
    {
        QImage learnt(64, 64, QImage::Format_RGB888);
        QPainter painter(&learnt);
        for (int i = 0; i < 8; ++i)
            painter.fillRect(i * 8, 0, 8, 64, QColor::fromHsv(i * 45, 200, 60 + i * 20));
        // White in one corner adds a colour far from the stripes.
        painter.fillRect(0, 0, 8, 8, Qt::white);
        painter.end();
        const NeuQuant quantiser(learnt, 1);
        NearestColourCache nearest(quantiser);
        int wrong = 0;
        // The second pass answers from the table, whose slots many colours
        // share; white and black are among them.
        for (int pass = 0; pass < 2; ++pass) {
            // The cache takes red, green, blue while the quantiser takes blue, green, red. The
            // first pass fills the cache and the second answers from it.
            for (int red = 0; red < 256; red += 3) {
                for (int green = 0; green < 256; green += 5) {
                    for (int blue = 0; blue < 256; blue += 5)
                        wrong += nearest.lookup(red, green, blue) != quantiser.lookup(blue, green, red);
                }
            }
        }
        QCOMPARE(wrong, 0);
    }

    void aGifOverTheBudgetIsFittedAgainWithAMargin()
    {
        // 2 % over: the refit's ratio is the measured one lowered by 2 %.
        const qint64 over = qint64(GifSizeModel::byteBudget * 1.02);
        const double measured = GifSizeModel::measuredRatio(over, 416, 234, 85, 101);
        QVERIFY(qAbs(GifSizeModel::refitRatio(over, 416, 234, 85, 101) - measured / 1.02) < 1e-6 * measured);
        // At 1,000,000 bytes the refit ratio equals the measured one, with no margin taken off.
        QCOMPARE(GifSizeModel::refitRatio(1000000, 416, 234, 85, 101),
            GifSizeModel::measuredRatio(1000000, 416, 234, 85, 101));
    }

    void theGridIsDecodedWithTheSamplesWhereTheyCostHalfTheClip_data()
    {
        QTest::addColumn<QList<qint64>>("keyFrames");
        QTest::addColumn<qint64>("startMs");
        QTest::addColumn<qint64>("endMs");
        QTest::addColumn<bool>("together");
        QList<qint64> everySecond;
        for (qint64 t = 0; t <= 10000; t += 1000)
            everySecond.append(t);
        // With no key frames known, decoding together with the samples is chosen.
        QTest::newRow("the key frames are not known")
            << QList<qint64>() << qint64(0) << qint64(10000) << true;
        // A key frame at every sample makes each seek cheap, so seeking is chosen.
        QTest::newRow("every sample on a key frame") << everySecond << qint64(0) << qint64(10000) << false;
        // The middle decodes from 0 and the end from 8333: 6667 of 10000 ms.
        QTest::newRow("two key frames") << QList<qint64> {0, 8333} << qint64(0) << qint64(10000) << true;
        // 1000 ms before each sample, where the clip decodes from 0 to 9000.
        QTest::newRow("a key frame every 2 s")
            << QList<qint64> {0, 2000, 4000, 6000, 8000} << qint64(1000) << qint64(9000) << false;
    }

    void theGridIsDecodedWithTheSamplesWhereTheyCostHalfTheClip()
    {
        QFETCH(QList<qint64>, keyFrames);
        QFETCH(qint64, startMs);
        QFETCH(qint64, endMs);
        QFETCH(bool, together);
        QCOMPARE(GifMaking::samplesCostHalfTheClip(keyFrames, {"clip.mp4", startMs, endMs}), together);
    }

    void theOutputNameIsOneFileName_data()
    {
        QTest::addColumn<QString>("video");
        QTest::addColumn<QString>("name");
        // A space becomes an underscore and only the name before the first dot is kept. Each
        // control character also becomes an underscore, so a\nb\x01 gives a_b_ before _trimmed.
        QTest::newRow("spaces") << "/videos/my clip.mov"
                                << "my_clip_trimmed:Dec15,2026-00:12:05";
        QTest::newRow("a name up to its first dot") << "/v/a.b.mp4"
                                                    << "a_trimmed:Dec15,2026-00:12:05";
        QTest::newRow("control characters")
            << QStringLiteral("/v/a\nb\x01.mp4") << "a_b__trimmed:Dec15,2026-00:12:05";
    }

    void theOutputNameIsOneFileName()
    {
        QFETCH(QString, video);
        QFETCH(QString, name);
        // A fixed local time makes the stamp in each expected name predictable.
        const QDateTime now(QDate(2026, 12, 15), QTime(0, 12, 5));
        QCOMPARE(GifMaking::outputFileName(video, now), name);
    }
};

QTEST_GUILESS_MAIN(GifSizeModelTest)
#include "tst_gif_size_model.moc"
