#include "benchsupport.h"

#include "contactmodel.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define RUNNING_ON_VALGRIND 0
#define CALLGRIND_TOGGLE_COLLECT
#define CALLGRIND_DUMP_STATS_AT(name) ((void)(name))
#endif

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace benchSupport {

QString phoneRoot()
{
    static QTemporaryDir dir;
    static const bool made = [] {
        qputenv("PHONE_ROOT", QFile::encodeName(dir.path()));
        return QDir().mkpath(dir.path() + QStringLiteral("/rundata/data"));
    }();
    Q_UNUSED(made);
    return dir.path();
}

void fillStore(contactManager& store)
{
    store.m_listContact.clear();
    store.m_listGroup.clear();
    for (int g = 0; g < 20; ++g) {
        contactGroup model;
        contactGroup* group = store.AllocGroup(&model);
        group->m_strName = chStringA(QByteArray("Group ") + QByteArray::number(g));
        group->m_strRing = "Default Ring";
        group->m_bEditable = g < 3 ? 0 : 1;
    }
    auto group = store.m_listGroup.begin();
    for (int i = 0; i < 300; ++i, ++group) {
        if (group == store.m_listGroup.end())
            group = store.m_listGroup.begin();
        store.m_listContact.emplace_back();
        contactItem& c = store.m_listContact.back();
        c.m_strName = chStringA(QByteArray("Contact Ünïcode ") + QByteArray::number(i));
        c.m_strOfficeNumber = chStringA(QByteArray::number(100000 + i));
        c.m_strMobileNumber = chStringA(QByteArray("0171 ") + QByteArray::number(5550000 + i));
        c.m_strRing = "Default Ring";
        c.m_strImage = "icon_contact_b.png";
        group->AddContact(&c);
    }
}

namespace {

// Runs of each side in a round: long enough that settling the heap between
// rounds costs little, short enough that both sides see the same machine.
constexpr int kRoundRuns = 4;

struct Comparison {
    std::string name;
    std::string path;
    std::string floor;
    double target;
};

std::vector<Comparison>& comparisons()
{
    static std::vector<Comparison> list;
    return list;
}

// The comparisons the command line selected.
std::set<std::string>& ran()
{
    static std::set<std::string> names;
    return names;
}

// Frees what glibc keeps in its fast bins and hands spare pages back, so the
// next allocations do not pay for tidying chunks freed before.
void settleHeap()
{
    malloc_trim(0);
}

using Clock = std::chrono::steady_clock;

void beginRound(const Side& side)
{
    if (side.begin)
        side.begin();
    settleHeap();
}

double runOnce(const Side& side)
{
    const Clock::time_point start = Clock::now();
    side.run();
    const Clock::time_point end = Clock::now();
    if (side.tidy)
        side.tidy();
    return std::chrono::duration<double, std::micro>(end - start).count();
}

int callgrindRuns()
{
    const QByteArray runs = qgetenv("BENCH_CALLGRIND_RUNS");
    return runs.isEmpty() ? 3 : std::max(1, runs.toInt());
}

// Each side warmed up once, then counted over a few runs; the dump's name
// carries the number of runs, so that the script can divide.
void countInstructions(const std::string& name, const Side& path, const Side& floor)
{
    beginRound(floor);
    runOnce(floor);
    beginRound(path);
    runOnce(path);
    const int runs = callgrindRuns();
    for (const auto& [label, side] : {std::pair<const char*, const Side*>{"floor", &floor}, {"path", &path}}) {
        beginRound(*side);
        for (int i = 0; i < runs; ++i) {
            CALLGRIND_TOGGLE_COLLECT;
            side->run();
            CALLGRIND_TOGGLE_COLLECT;
            if (side->tidy)
                side->tidy();
        }
        const std::string dump = name + "/" + label + " runs=" + std::to_string(runs);
        CALLGRIND_DUMP_STATS_AT(dump.c_str());
    }
}

}  // namespace

bool underCallgrind()
{
    return RUNNING_ON_VALGRIND;
}

void compare(const char* name, const char* path, const char* floor, double target,
             std::function<Side()> makePath, std::function<Side()> makeFloor)
{
    comparisons().push_back({name, path, floor, target});
    const std::string benchmarkName = name;
    benchmark::RegisterBenchmark(name, [benchmarkName, makePath, makeFloor](benchmark::State& state) {
        ran().insert(benchmarkName);
        const Side floorSide = makeFloor();
        const Side pathSide = makePath();
        if (RUNNING_ON_VALGRIND) {
            // Counted once, whatever the repetitions.
            static std::set<std::string> counted;
            if (counted.insert(benchmarkName).second)
                countInstructions(benchmarkName, pathSide, floorSide);
            for (auto _ : state) {
            }
            return;
        }
        // The fastest run of each side: on a shared machine slower runs are
        // mostly other programs' time.
        double floorBest = 1e300;
        double pathBest = 1e300;
        for (auto _ : state) {
            beginRound(floorSide);
            for (int i = 0; i < kRoundRuns; ++i)
                floorBest = std::min(floorBest, runOnce(floorSide));
            beginRound(pathSide);
            for (int i = 0; i < kRoundRuns; ++i)
                pathBest = std::min(pathBest, runOnce(pathSide));
        }
        state.counters["path_us"] = pathBest;
        state.counters["floor_us"] = floorBest;
        state.counters["ratio"] = pathBest / floorBest;
    })->Unit(benchmark::kMillisecond)->MinTime(0.5);
}

int run(int argc, char** argv)
{
    // Memory goes back to the system only when a round begins (settleHeap),
    // never in the middle of one. Left to itself, glibc hands pages back when
    // a free leaves enough at the top of the heap, which depends on the sizes
    // and the order of what is freed: a side whose tidying happened to do
    // that would fault its memory in again at every run, while the other
    // reused its own. With both thresholds fixed, every run after a round's
    // first works on the memory its previous run left, on either side, and
    // large blocks come from the heap whatever was freed before.
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    mallopt(M_MMAP_THRESHOLD, 32 << 20);

    // Repeated by default, so that the summary rests on several runs of
    // each comparison. Flags given later win.
    std::vector<char*> args(argv, argv + argc);
    static char repetitions[] = "--benchmark_repetitions=5";
    static char aggregates[] = "--benchmark_report_aggregates_only=true";
    args.insert(args.begin() + (argc > 0 ? 1 : 0), {repetitions, aggregates});
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data()))
        return 1;

    struct Reporter : benchmark::ConsoleReporter {
        // Of each comparison: the medians over its repetitions, or its one run.
        std::map<std::string, double> path, floor, ratio;
        void ReportRuns(const std::vector<Run>& runs) override
        {
            ConsoleReporter::ReportRuns(runs);
            for (const Run& run : runs) {
                const bool aggregate = run.run_type == Run::RT_Aggregate;
                if (run.error_occurred || (aggregate && run.aggregate_name != "median"))
                    continue;
                const auto counter = [&run](const char* key) {
                    const auto it = run.counters.find(key);
                    return it == run.counters.end() ? -1.0 : double(it->second);
                };
                const std::string name = run.run_name.function_name;
                if (counter("ratio") < 0 || (!aggregate && ratio.count(name)))
                    continue;
                path[name] = counter("path_us");
                floor[name] = counter("floor_us");
                ratio[name] = counter("ratio");
            }
        }
    } reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    // Times are "-" under callgrind, which measures instructions instead.
    bool header = false;
    for (const Comparison& c : comparisons()) {
        if (!ran().count(c.name))
            continue;
        if (!header) {
            std::printf("\n%-28s %10s %10s %7s %7s  path / floor\n", "comparison", "path us", "floor us", "ratio",
                        "target");
            header = true;
        }
        const bool timed = reporter.ratio.count(c.name) > 0;
        const auto number = [](double value, const char* format) {
            char text[32];
            std::snprintf(text, sizeof text, format, value);
            return std::string(text);
        };
        std::printf("%-28s %10s %10s %7s %7s  %s / %s\n", c.name.c_str(),
                    timed ? number(reporter.path[c.name], "%.1f").c_str() : "-",
                    timed ? number(reporter.floor[c.name], "%.1f").c_str() : "-",
                    timed ? number(reporter.ratio[c.name], "%.2f").c_str() : "-",
                    c.target > 0 ? number(c.target, "%.2f").c_str() : "-", c.path.c_str(), c.floor.c_str());
    }
    benchmark::Shutdown();
    return 0;
}

}  // namespace benchSupport
