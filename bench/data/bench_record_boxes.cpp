// The draft and filter paths of the record boxes as the UI thread sees them:
// saving, reading and counting drafts, adding a filter rule and checking the
// rules. Each benchmark reports how many SQLite calls per operation ran on
// the UI thread (ui_sqlite).

#include "data/boxes/RecordBoxes.h"
#include "data/boxes/SqliteDatabase.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace tavlo;

namespace {

constexpr int kDrafts = 50;

QString draftKey(int i)
{
    return QStringLiteral("draft-%1").arg(i);
}

Draft draft(int i, qint64 modified)
{
    return {draftKey(i), QStringLiteral("~account"), 1700000000000, modified,
        QStringLiteral(R"({"id":"%1","text":"a draft that is being written"})").arg(draftKey(i)), false};
}

// A folder of boxes holding kDrafts drafts and a few filter rules.
struct Boxes {
    QTemporaryDir dir;
    RecordBoxes boxes {dir.path()};

    Boxes()
    {
        for (int i = 0; i < kDrafts; ++i)
            boxes.drafts().put(draft(i, i));
        for (int i = 0; i < 20; ++i)
            boxes.filters().put({FilterType::Keyword, QStringLiteral("word%1").arg(i), std::nullopt, i});
    }
};

// Counts the UI thread's SQLite calls over the benchmark's loop.
class UiThreadUses {
public:
    explicit UiThreadUses(benchmark::State& state)
        : m_state(state)
        , m_before(SqliteDatabase::uiThreadUseCount())
    {
    }
    ~UiThreadUses()
    {
        m_state.counters["ui_sqlite"] = benchmark::Counter(
            double(SqliteDatabase::uiThreadUseCount() - m_before), benchmark::Counter::kAvgIterations);
    }

private:
    benchmark::State& m_state;
    quint64 m_before;
};

void BM_SaveDraft(benchmark::State& state)
{
    Boxes boxes;
    qint64 modified = kDrafts;
    const UiThreadUses uses(state);
    for (auto _ : state) {
        boxes.boxes.drafts().put(draft(int(modified % kDrafts), modified));
        ++modified;
    }
}
BENCHMARK(BM_SaveDraft)->Unit(benchmark::kMicrosecond);

void BM_ReadDraft(benchmark::State& state)
{
    Boxes boxes;
    int i = 0;
    const UiThreadUses uses(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(boxes.boxes.drafts().get(draftKey(i++ % kDrafts)));
}
BENCHMARK(BM_ReadDraft)->Unit(benchmark::kMicrosecond);

void BM_CountDrafts(benchmark::State& state)
{
    Boxes boxes;
    const UiThreadUses uses(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(boxes.boxes.drafts().count());
}
BENCHMARK(BM_CountDrafts)->Unit(benchmark::kMicrosecond);

void BM_AddFilter(benchmark::State& state)
{
    Boxes boxes;
    qint64 i = 0;
    const UiThreadUses uses(state);
    for (auto _ : state) {
        boxes.boxes.filters().put({FilterType::User, QStringLiteral("user%1").arg(i % 100), std::nullopt, i});
        ++i;
    }
}
BENCHMARK(BM_AddFilter)->Unit(benchmark::kMicrosecond);

// What a filter check reads: every rule, as the filter state is made.
void BM_CheckFilters(benchmark::State& state)
{
    Boxes boxes;
    const UiThreadUses uses(state);
    for (auto _ : state) {
        bool found = false;
        for (const Filter& filter : boxes.boxes.filters().values())
            found = found || filter.pattern == QStringLiteral("word19");
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_CheckFilters)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
