// What a state change of a stored 300-status timeline costs the UI thread:
// a busy flag that flips (nothing stored changes) and a refresh that puts a
// new status on top (the stored list changes). Goal: under 1 ms each.
#include "data/boxes/CubitStorage.h"
#include "data/events/EventStreamService.h"
#include "data/http/ApiRepository.h"
#include "data/http/NetworkTransport.h"
#include "logic/timeline/TimelineCubit.h"

#include <QCoreApplication>
#include <QJsonObject>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>

using namespace tavlo;

namespace {

// Builds a status whose id and text both carry rawId, so every status in the list differs; rawId
// 1300 gives id "s1300".
Status statusWithId(int rawId)
{
    return Status::fromJson(QJsonObject {
        {"id", QStringLiteral("s%1").arg(rawId)},
        {"rawid", rawId},
        {"text",
            QStringLiteral("状态 %1 周末一起去 #<a href=\"/q/798艺术区\">798艺术区</a># 看展？").arg(rawId)},
        {"created_at", "Sat Dec 12 08:00:00 +0000 2026"},
        {"source", "<a href=\"https://github.com/orvane/tavlo\" target=\"_blank\">Tavlo</a>"},
        {"location", "39.9,116.4"},
        {"user",
            QJsonObject {{"id", "lanzhou"}, {"unique_id", "~lanzhou"}, {"screen_name", "lanzhou"},
                {"statuses_count", 5321}}},
    });
}

// The home timeline, with its state changes in the benchmark's hands.
class StoredTimeline : public TimelineCubit {
public:
    using TimelineCubit::TimelineCubit;
    // Lets a step push a state straight into the cubit through emitState, with no request or event
    // behind it.
    void change(TimelineState next) { emitState(std::move(next)); }
};

// Each call of timed builds its own fixture, with storage in a fresh temporary directory, so one
// benchmark's stored states never reach the other.
struct Fixture {
    QTemporaryDir directory;
    std::shared_ptr<CubitStorage> storage = CubitStorage::build(directory.path());
    EventStreamService events;
    NetworkTransport network;
    UserAccount account = [] {
        UserAccount me;
        me.uniqueId = "~me";
        me.profile.id = "me";
        return me;
    }();
    StoredTimeline timeline {account, std::make_shared<ApiRepository>(Credentials {"t", "s"}, network),
        events, storage, {.operation = TimelineSource::Operation::HomeTimeline, .userId = "me"},
        [] {
            QList<StatusListItem> items;
            // Counts down from 1300 to 1001: 300 items, newest first, the timeline size the
            // printed goal speaks of.
            for (int rawId = 1300; rawId > 1000; --rawId)
                items.append(StatusListItem(statusWithId(rawId)));
            return items;
        }(),
        "homeTimeline"};
};

// Sums over every run the library makes of a benchmark, so main's average covers all of its
// rounds.
struct Timing {
    const char* change;
    double totalMilliseconds = 0;
    qint64 changes = 0;
};

Timing busyFlagTiming {"a busy flag flips"};
Timing newStatusTiming {"a new status on top"};

template<typename Step> void timed(benchmark::State& state, Timing& timing, Step step)
{
    Fixture fixture;
    int round = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        // round starts at 1, so steps see 1, 2, 3 and so on, and each round's change differs from
        // the one before.
        step(fixture.timeline, ++round);
        timing.totalMilliseconds
            += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        // Only the step is measured here; building the fixture and closing storage lie outside
        // this clock.
        ++timing.changes;
    }
    // Not timed: the writer takes the last state in.
    fixture.storage->close();
}

void busyFlagFlips(benchmark::State& state)
{
    timed(state, busyFlagTiming, [](StoredTimeline& timeline, int round) {
        TimelineState next = timeline.state().copyWithoutErrors();
        // Odd rounds set the flag, even rounds clear it, so every change flips it.
        next.isRefreshing = round % 2 == 1;
        timeline.change(std::move(next));
    });
}
BENCHMARK(busyFlagFlips)->Unit(benchmark::kMicrosecond);

void newStatusOnTop(benchmark::State& state)
{
    timed(state, newStatusTiming, [](StoredTimeline& timeline, int round) {
        TimelineState next = timeline.state().copyWithoutErrors();
        // Prepending status 1300 + round and dropping the last keeps the list at 300; round 1 puts
        // s1301 above s1300, and later rounds never repeat an id.
        next.statusList->prepend(StatusListItem(statusWithId(1300 + round)));
        next.statusList->removeLast();
        timeline.change(std::move(next));
    });
}
BENCHMARK(newStatusOnTop)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (const Timing& timing : {busyFlagTiming, newStatusTiming}) {
        // A benchmark left out by a filter has no changes, so it is skipped rather than divided by
        // zero.
        if (timing.changes > 0)
            std::printf(
                "UI thread, %s in a stored 300-status timeline: %.4f ms per change (goal: under 1 ms)\n",
                timing.change, timing.totalMilliseconds / double(timing.changes));
    }
    return 0;
}
