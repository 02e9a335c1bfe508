// Parsing a page of statuses and merging a page into a timeline, in
// microseconds per status (the "per_status" counter). The parser's time is
// printed beside gumbo's bare parse of the same HTML (goal: at most 1.5
// times), deeply nested markup shows the parser's bound, and a status of
// 350,000 characters what its tile costs to build.
#include "core/l10n/AppLocalizations.h"
#include "logic/parser/StatusParser.h"
#include "logic/timeline/TimelineMerge.h"

#include <QCoreApplication>
#include <QJsonObject>

#include <benchmark/benchmark.h>
#include <gumbo.h>

#include <chrono>
#include <cstdio>

using namespace tavlo;

namespace {

QJsonObject userJson(const QString& id)
{
    return {{"id", id}, {"unique_id", "~" + id}, {"screen_name", id}, {"statuses_count", 5321}};
}

QString mention(const QString& id)
{
    return QStringLiteral("<a href=\"http://fanfou.com/%1\" class=\"former\">%1</a>").arg(id);
}

// Statuses like the service's: mentions, tags, links, and reposts two levels deep.
Status realisticStatus(int rawId)
{
    static const QStringList texts {
        "@" + mention("lanzhou") + " @" + mention("sakura_k")
            + " 周末一起去 #<a href=\"/q/798艺术区\">798艺术区</a># "
              "看展？详情 <a href=\"http://fanfou.com/statuses/Ff2kLp9WmQa\" title=\"x\" rel=\"nofollow\" "
              "target=\"_blank\">http://fanfou.com/statuses/Ff2kLp9WmQa</a>",
        "收藏了 转@" + mention("wangxing") + " 太美了 转@" + mention("sakura_k")
            + " 今天的晚霞像一幅油画 #<a href=\"/q/晚霞\">晚霞</a>#",
        "有人用过 <a href=\"https://example.org/fanfou-api\" rel=\"nofollow\" target=\"_blank\">"
        "https://example.org/fanfou-api</a> 里的新接口吗？ &amp; 转义 &lt;b&gt;",
        "第一次用 #<a href=\"/q/Tavlo\">Tavlo</a># 发消息【审核中】",
    };
    QJsonObject json {
        {"id", QStringLiteral("s%1").arg(rawId)},
        {"rawid", rawId},
        {"text", texts.at(rawId % texts.size())},
        {"created_at", "Sat Dec 12 08:00:00 +0000 2026"},
        {"source", "<a href=\"https://github.com/orvane/tavlo\" target=\"_blank\">Tavlo</a>"},
        {"in_reply_to_status_id", rawId % 3 == 0 ? "s1" : ""},
        {"location", "39.9,116.4"},
        {"user", userJson("lanzhou")},
    };
    if (rawId % texts.size() == 1) {
        json.insert("repost_status",
            QJsonObject {{"id", "r1"}, {"rawid", 1},
                {"text", "太美了 转@" + mention("sakura_k") + " 今天的晚霞"},
                {"user", userJson("wangxing")}});
    }
    return Status::fromJson(json);
}

QList<Status> statusesFrom(int newest, int count)
{
    QList<Status> statuses;
    for (int rawId = newest; rawId > newest - count; --rawId)
        statuses.append(realisticStatus(rawId));
    return statuses;
}

struct Timing {
    double totalSeconds = 0;
    qint64 statuses = 0;
    double microsecondsPerStatus() const { return statuses ? totalSeconds * 1e6 / double(statuses) : 0; }
};

Timing parserTiming;
Timing gumboTiming;

// Times job(prepare()) per round; prepare() runs untimed.
template<typename Prepare, typename Job>
void timedPerStatus(benchmark::State& state, Timing& timing, qsizetype statuses, Prepare prepare, Job job)
{
    for (auto _ : state) {
        state.PauseTiming();
        decltype(auto) input = prepare();
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        job(input);
        timing.totalSeconds
            += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        timing.statuses += statuses;
    }
    state.counters["per_status"] = benchmark::Counter(
        double(statuses), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void parseSixtyStatuses(benchmark::State& state)
{
    const QList<Status> statuses = statusesFrom(1000, 60);
    // Items keep what they parsed, so each round gets new ones, made before
    // the clock starts: the timeline makes them when a page arrives.
    timedPerStatus(
        state, parserTiming, statuses.size(), [&statuses] { return TimelineMerge::itemsOf(statuses); },
        [](const QList<StatusListItem>& items) {
            for (const StatusListItem& item : items) {
                StatusParser parser {item};
                benchmark::DoNotOptimize(parser.parse(false).contentSpans.size());
            }
        });
}
BENCHMARK(parseSixtyStatuses)->Unit(benchmark::kMicrosecond);

// Every piece of HTML the parser reads for a status: its text and client
// line, and those of the repost it embeds.
QList<QByteArray> htmlOf(const Status& status)
{
    QList<QByteArray> html {
        status.text.value_or(QString()).toUtf8(), status.source.value_or(QString()).toUtf8()};
    if (status.repostStatus)
        html += htmlOf(*status.repostStatus);
    return html;
}

void gumboParseSixtyStatuses(benchmark::State& state)
{
    QList<QList<QByteArray>> pages;
    for (const Status& status : statusesFrom(1000, 60))
        pages.append(htmlOf(status));
    timedPerStatus(
        state, gumboTiming, pages.size(), [&pages]() -> const auto& { return pages; },
        [](const QList<QList<QByteArray>>& pages) {
            for (const QList<QByteArray>& page : pages) {
                for (const QByteArray& html : page) {
                    GumboOutput* output = gumbo_parse_with_options(
                        &kGumboDefaultOptions, html.constData(), size_t(html.size()));
                    benchmark::DoNotOptimize(output->root);
                    gumbo_destroy_output(&kGumboDefaultOptions, output);
                }
            }
        });
}
BENCHMARK(gumboParseSixtyStatuses)->Unit(benchmark::kMicrosecond);

// A hostile status: 65 KB of nested elements.
void parseDeeplyNestedStatus(benchmark::State& state)
{
    const Status status = Status::fromJson({{"id", "s1"}, {"rawid", 1},
        {"text", QString("<div>").repeated(13000)}, {"user", userJson("lanzhou")}});
    for (auto _ : state) {
        StatusParser parser {StatusListItem(status)};
        benchmark::DoNotOptimize(parser.parse(false).contentSpans.size());
    }
}
BENCHMARK(parseDeeplyNestedStatus)->Unit(benchmark::kMillisecond);

// A hostile status of 350,000 characters: its tile's spans and markup, which
// hold only the first characters its tile shows.
void buildHugeStatusTile(benchmark::State& state)
{
    const Status status = Status::fromJson({{"id", "s1"}, {"rawid", 1},
        {"text", QStringLiteral("long word ").repeated(35000)}, {"user", userJson("lanzhou")}});
    for (auto _ : state) {
        StatusParser parser {StatusListItem(status)};
        benchmark::DoNotOptimize(parser.parse(false).contentMarkup().size());
    }
}
BENCHMARK(buildHugeStatusTile)->Unit(benchmark::kMillisecond);

void mergeSixtyIntoThreeHundred(benchmark::State& state)
{
    const QList<StatusListItem> timeline = TimelineMerge::itemsOf(statusesFrom(1000, 300));
    const QList<Status> page = statusesFrom(1030, 60);
    for (auto _ : state) {
        QList<StatusListItem> merged
            = TimelineMerge::newerPage(timeline, TimelineMerge::itemsOf(page), page.constLast(), false);
        benchmark::DoNotOptimize(merged.size());
    }
    state.counters["per_status"] = benchmark::Counter(
        double(page.size()), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(mergeSixtyIntoThreeHundred)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    AppLocalizations::global().setLanguage(AppLanguage::English);
    // The logger resolves each code address of its stack traces once per
    // process; the first page pays for that, not the parser.
    for (const Status& status : statusesFrom(1000, 60))
        StatusParser(StatusListItem(status)).parse(false);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (parserTiming.statuses > 0 && gumboTiming.statuses > 0) {
        std::printf("status parser %.2f us per status, gumbo's bare parse %.2f us, parser/gumbo %.2f\n",
            parserTiming.microsecondsPerStatus(), gumboTiming.microsecondsPerStatus(),
            parserTiming.microsecondsPerStatus() / gumboTiming.microsecondsPerStatus());
    }
    return 0;
}
