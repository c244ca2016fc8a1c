#include "benchsupport.h"

#include "contactmodel.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>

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

double minimum(const std::vector<double>& values)
{
    return values.empty() ? 0.0 : *std::min_element(values.begin(), values.end());
}

int runWithRatios(int argc, char** argv, const std::vector<std::pair<const char*, const char*>>& ratios)
{
    // Repeated by default, so that the ratios rest on the fastest runs: on a
    // shared machine single runs vary by a quarter. Flags given later win.
    std::vector<char*> args(argv, argv + argc);
    static char repetitions[] = "--benchmark_repetitions=9";
    static char aggregates[] = "--benchmark_display_aggregates_only=true";
    args.insert(args.begin() + (argc > 0 ? 1 : 0), {repetitions, aggregates});
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());

    struct Reporter : benchmark::ConsoleReporter {
        std::map<std::string, double> times;
        std::map<std::string, int> rank;  // 3 min, 2 median, 1 single run
        void ReportRuns(const std::vector<Run>& runs) override
        {
            ConsoleReporter::ReportRuns(runs);
            for (const Run& run : runs) {
                const std::string name = run.run_name.function_name;
                const int r = run.run_type != Run::RT_Aggregate ? 1
                              : run.aggregate_name == "min"     ? 3
                              : run.aggregate_name == "median"  ? 2
                                                                : 0;
                if (r > rank[name]) {
                    rank[name] = r;
                    times[name] = run.GetAdjustedCPUTime();
                }
            }
        }
    } reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const auto& [ours, bare] : ratios) {
        if (reporter.times.count(ours) && reporter.times.count(bare) && reporter.times[bare] > 0)
            std::printf("%-28s %.2f x %s\n", ours, reporter.times[ours] / reporter.times[bare], bare);
    }
    benchmark::Shutdown();
    return 0;
}

}  // namespace benchSupport
