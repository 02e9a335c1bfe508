// The cost of a log event on the calling thread, with frames named as they
// are logged (a running Tavlo names them in batches on a worker thread). Every
// event names the caller's stack frames, so the first event from a call path
// not seen before is the expensive one: it runs the helper program that reads
// the debug information. That is the first event of the process, the first
// event from each new call site, and the first event on a new thread. A warm
// event repeats a call site already named. Run the benchmarks in their order,
// without a filter; run it under heaptrack or "/usr/bin/time -v" for the
// memory the naming holds: the debug information never stays in it.

#include "core/log/Logger.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <thread>
#include <utility>

using namespace tavlo;

namespace {

constexpr int callSites = 16;

// Each instantiation is a call site of its own, with return addresses the
// logger has not resolved yet.
template<int Site> [[gnu::noinline]] void logFromSite()
{
    logger().info(QStringLiteral("event from site %1").arg(Site));
    // Keeps the call from becoming a tail call, so this frame stays on the stack.
    asm volatile("");
}

template<int... Sites>
constexpr std::array<void (*)(), sizeof...(Sites)> siteTable(std::integer_sequence<int, Sites...>)
{
    return {&logFromSite<Sites>...};
}

// Separate tables so that each benchmark meets only sites no other one logged from.
constexpr auto firstSite = siteTable(std::make_integer_sequence<int, 1> {});
constexpr auto coldSites = siteTable(std::integer_sequence<int, 100, 101, 102, 103, 104, 105, 106, 107, 108,
    109, 110, 111, 112, 113, 114, 115> {});
constexpr auto threadSites = siteTable(std::integer_sequence<int, 200, 201, 202, 203, 204, 205, 206, 207, 208,
    209, 210, 211, 212, 213, 214, 215> {});

void firstEventOfProcess(benchmark::State& state)
{
    for (auto _ : state)
        firstSite[0]();
}

void firstEventFromNewCallSite(benchmark::State& state)
{
    int next = 0;
    for (auto _ : state)
        coldSites[next++]();
}

void firstEventOnNewThread(benchmark::State& state)
{
    int next = 0;
    for (auto _ : state) {
        std::chrono::duration<double> elapsed {};
        std::thread worker([&] {
            const auto start = std::chrono::steady_clock::now();
            threadSites[next++]();
            elapsed = std::chrono::steady_clock::now() - start;
        });
        worker.join();
        state.SetIterationTime(elapsed.count());
    }
}

void warmEvent(benchmark::State& state)
{
    firstSite[0]();
    for (auto _ : state)
        firstSite[0]();
}

} // namespace

BENCHMARK(firstEventOfProcess)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(firstEventFromNewCallSite)->Unit(benchmark::kMillisecond)->Iterations(callSites);
BENCHMARK(firstEventOnNewThread)->Unit(benchmark::kMillisecond)->Iterations(callSites)->UseManualTime();
BENCHMARK(warmEvent)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
