// Photo preparation against ImageMagick doing the same job on the same files:
// compressImage of a 12-megapixel JPEG down to the upload budget, and
// compositeImages of three photos. ImageMagick is timed only when its
// "convert" is on PATH.

#include "core/util/PhotoPreparation.h"

#include "bench/CameraPhoto.h"

#include <QCoreApplication>
#include <QCoroTask>
#include <QDir>
#include <QImageReader>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>

using namespace tavlo;

namespace {

// Sums only the timed job runs, for the comparison printed after all benchmarks. mean() is 0
// before any run.
struct Timing {
    double totalSeconds = 0;
    int runs = 0;
    double mean() const { return runs ? totalSeconds / runs : 0; }
};

// Shared by all benchmarks through the global pointer below. The temporary folder holds the
// generated photos and every output folder.
struct Fixture {
    QTemporaryDir dir;
    QString photo;
    QStringList photos;
    QSize compressedSize;
    int compositeWidth = 0;
    Timing tavloCompress, magickCompress, tavloComposite, magickComposite;
};

Fixture* fixture = nullptr;

QString magick()
{
    return QStandardPaths::findExecutable("convert");
}

bool runMagick(const QStringList& arguments)
{
    QProcess process;
    process.start(magick(), arguments);
    // Counts as success only on a normal exit with code 0. A wait of -1 has no time limit.
    return process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit
        && process.exitCode() == 0;
}

// Times each run with its own clock, beside the library's timing, and stops the benchmark at the
// first failed job. A failed run is not added to the totals.
template<typename Job> void timed(benchmark::State& state, Timing& timing, Job job)
{
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        if (!job()) {
            state.SkipWithError("the job failed");
            return;
        }
        timing.totalSeconds
            += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ++timing.runs;
    }
}

// Emptied and recreated on every run, so each job writes into a fresh folder.
QString outputFolder(const char* name)
{
    QString folder = fixture->dir.filePath(name);
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    return folder;
}

void compressImage(benchmark::State& state)
{
    timed(state, fixture->tavloCompress, [] {
        const QString out = QCoro::waitFor(PhotoPreparation::compressImage(
            fixture->photo, outputFolder("tavlo-compress"), PhotoPreparation::uploadBudget, nullptr));
        // Records the compressed size, so the ImageMagick run resizes to exactly the same pixels.
        fixture->compressedSize = QImageReader(out).size();
        return double(QFileInfo(out).size()) <= PhotoPreparation::uploadBudget;
    });
}

void magickCompressImage(benchmark::State& state)
{
    if (magick().isEmpty()) {
        state.SkipWithError("ImageMagick is not installed");
        return;
    }
    // Reads the size recorded by compressImage, so this benchmark must run after it. It does in
    // registration order, unless a filter leaves compressImage out.
    const QSize size = fixture->compressedSize;
    timed(state, fixture->magickCompress, [size] {
        // The "!" forces ImageMagick to the exact width and height, ignoring the aspect ratio, to
        // match the size Tavlo produced.
        return runMagick({fixture->photo, "-auto-orient", "-strip", "-resize",
            QStringLiteral("%1x%2!").arg(size.width()).arg(size.height()), "-quality", "85",
            outputFolder("magick-compress") + "/out.jpg"});
    });
}

void compositeImages(benchmark::State& state)
{
    timed(state, fixture->tavloComposite, [] {
        const QString out = QCoro::waitFor(
            PhotoPreparation::compositeImages(fixture->photos, outputFolder("tavlo-composite"), nullptr));
        // The recorded width is reused by the ImageMagick run. The run passes only if the height
        // stays within maxCompositeHeight.
        fixture->compositeWidth = QImageReader(out).size().width();
        return QImageReader(out).size().height() <= PhotoPreparation::maxCompositeHeight;
    });
}

void magickCompositeImages(benchmark::State& state)
{
    if (magick().isEmpty()) {
        state.SkipWithError("ImageMagick is not installed");
        return;
    }
    const int width = fixture->compositeWidth;
    timed(state, fixture->magickComposite, [width] {
        QStringList arguments = fixture->photos;
        // Resizes each photo to the recorded width, stacks them vertically with -append, and
        // writes at quality 85.
        arguments << "-auto-orient"
                  << "-strip"
                  << "-resize" << QStringLiteral("%1x").arg(width) << "-append"
                  << "-quality"
                  << "85" << outputFolder("magick-composite") + "/out.jpg";
        return runMagick(arguments);
    });
}

void printComparison(const char* job, const Timing& tavlo, const Timing& magick)
{
    // ImageMagick has no runs when it is missing or when its benchmark failed before finishing a
    // job.
    if (magick.runs == 0) {
        std::printf("%s: Tavlo %.1f ms; ImageMagick not run\n", job, tavlo.mean() * 1000);
        return;
    }
    std::printf("%s: Tavlo %.1f ms, ImageMagick %.1f ms, Tavlo/ImageMagick %.2f\n", job, tavlo.mean() * 1000,
        magick.mean() * 1000, tavlo.mean() / magick.mean());
}

} // namespace

BENCHMARK(compressImage)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(magickCompressImage)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(compositeImages)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(magickCompositeImages)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    Fixture data;
    fixture = &data;
    // Points the data folder into the temporary folder before the photos and jobs run.
    qputenv("XDG_DATA_HOME", data.dir.filePath("data").toUtf8());
    data.photo = writeCameraPhoto({4000, 3000}, data.dir.filePath("photo-12mp.jpg"));
    data.photos = {
        writeCameraPhoto({4000, 3000}, data.dir.filePath("a.jpg")),
        writeCameraPhoto({3000, 4000}, data.dir.filePath("b.jpg")),
        writeCameraPhoto({4032, 3024}, data.dir.filePath("c.jpg")),
    };
    // Prints the input size against the budget, so the benchmark output shows how much
    // compressImage must shrink.
    std::printf("12-megapixel photo: %lld bytes, budget %.0f bytes\n", QFileInfo(data.photo).size(),
        PhotoPreparation::uploadBudget);

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    printComparison("compressImage", data.tavloCompress, data.magickCompress);
    printComparison("compositeImages", data.tavloComposite, data.magickComposite);
    return 0;
}
