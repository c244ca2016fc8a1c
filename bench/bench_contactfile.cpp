// The contact file: import and export of a full store (300 contacts in 20
// groups), each beside what pugixml alone takes to parse and to write the
// same document; and the caller-name look-up over 300 contacts.
#include "contactstore.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include <sstream>

#include <unistd.h>

namespace {

const char* const kFile = "/rundata/data/contactData.xml";

QTemporaryDir& root()
{
    static QTemporaryDir dir;
    return dir;
}

void fill(contactManager& store)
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

QByteArray fileBytes()
{
    QFile file(root().path() + QLatin1String(kFile));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void setUp()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    qputenv("PHONE_ROOT", QFile::encodeName(root().path()));
    QDir().mkpath(root().path() + QStringLiteral("/rundata/data"));
    contactManager store;
    fill(store);
    store.ExportContactData(kFile);
}

void BM_Import(benchmark::State& state)
{
    setUp();
    contactManager store;
    for (auto _ : state)
        benchmark::DoNotOptimize(store.ImportContactData(kFile));
    state.counters["contacts"] = store.m_listContact.GetCount();
}
BENCHMARK(BM_Import);

void BM_PugixmlParseOnly(benchmark::State& state)
{
    setUp();
    for (auto _ : state) {
        QFile file(root().path() + QLatin1String(kFile));
        file.open(QIODevice::ReadOnly);
        const QByteArray bytes = file.readAll();
        pugi::xml_document document;
        benchmark::DoNotOptimize(document.load_buffer(bytes.constData(), size_t(bytes.size())));
    }
}
BENCHMARK(BM_PugixmlParseOnly);

void BM_Export(benchmark::State& state)
{
    setUp();
    contactManager store;
    fill(store);
    for (auto _ : state)
        benchmark::DoNotOptimize(store.ExportContactData(kFile));
}
BENCHMARK(BM_Export);

void BM_PugixmlWriteOnly(benchmark::State& state)
{
    setUp();
    const QByteArray bytes = fileBytes();
    pugi::xml_document document;
    document.load_buffer(bytes.constData(), size_t(bytes.size()));
    const QString path = root().path() + QStringLiteral("/rundata/data/pugixml-only.xml");
    for (auto _ : state) {
        std::ostringstream out;
        document.save(out, "  ");
        QFile file(path);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        const std::string text = out.str();
        file.write(text.data(), qint64(text.size()));
        file.flush();
        fsync(file.handle());
    }
}
BENCHMARK(BM_PugixmlWriteOnly);

void BM_DisplayNameByNumber(benchmark::State& state)
{
    setUp();
    contactManager* store = getContactManager();
    fill(*store);
    const QByteArray last = QByteArray::number(100000 + 299);  // the worst case: the last contact
    for (auto _ : state)
        benchmark::DoNotOptimize(getContactDisplayNameByNum(last.constData()));
}
BENCHMARK(BM_DisplayNameByNumber);

}  // namespace

// Prints each measurement beside its pugixml-only counterpart as a ratio.
int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    struct Reporter : benchmark::ConsoleReporter {
        std::map<std::string, double> times;
        void ReportRuns(const std::vector<Run>& runs) override
        {
            ConsoleReporter::ReportRuns(runs);
            for (const Run& run : runs)
                times[run.benchmark_name()] = run.GetAdjustedRealTime();
        }
    } reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    auto ratio = [&reporter](const char* ours, const char* bare) {
        if (reporter.times.count(ours) && reporter.times.count(bare) && reporter.times[bare] > 0)
            std::printf("%-24s %.2f x %s\n", ours, reporter.times[ours] / reporter.times[bare], bare);
    };
    ratio("BM_Import", "BM_PugixmlParseOnly");
    ratio("BM_Export", "BM_PugixmlWriteOnly");
    benchmark::Shutdown();
    return 0;
}
