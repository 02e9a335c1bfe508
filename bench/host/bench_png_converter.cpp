// The host's converter on a 12-megapixel camera photo: decoding it and
// writing the intermediate PNG the library reads back (goal: under 1.5 s).

#include "PngConverter.h"

#include "bench/CameraPhoto.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace tavlo;

namespace {

void convertTwelveMegapixelPhoto(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString photo = writeCameraPhoto({4000, 3000}, dir.filePath("photo.jpg"));
    const QString output = dir.filePath("photo.png");
    for (auto _ : state) {
        QFile::remove(output);
        if (!convertToPNG(photo, output)) {
            state.SkipWithError("the conversion failed");
            return;
        }
    }
    state.counters["png_bytes"] = double(QFileInfo(output).size());
}
BENCHMARK(convertTwelveMegapixelPhoto)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
