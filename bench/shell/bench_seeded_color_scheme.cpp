// A scheme from the default seed, built on the UI thread whenever the theme
// settings change and at start-up (goal: well under a frame, 16 ms). The
// variants that measure colour warmth around the hue circle are the slowest.

#include "shell/theme/SeededColorScheme.h"

#include <benchmark/benchmark.h>

using namespace tavlo;

namespace {

void schemeFromSeed(benchmark::State& state)
{
    const auto variant = static_cast<SchemeVariant>(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(seededColorScheme(QColor(0x00, 0xCC, 0xFF), variant, Brightness::Light));
}
BENCHMARK(schemeFromSeed)
    ->Arg(static_cast<int>(SchemeVariant::TonalSpot))
    ->Arg(static_cast<int>(SchemeVariant::Fidelity))
    ->Arg(static_cast<int>(SchemeVariant::Content))
    ->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
