// The contact file: import and export of a full store (300 contacts in 20
// groups), each beside what pugixml alone takes to parse and to write the
// same document; and the caller-name look-up over 300 contacts.
#include "benchsupport.h"
#include "contactstore.h"

#include <QFile>

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include <sstream>

#include <unistd.h>

namespace {

const char* const kFile = "/rundata/data/contactData.xml";

QByteArray fileBytes()
{
    QFile file(benchSupport::phoneRoot() + QLatin1String(kFile));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void setUp()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    benchSupport::phoneRoot();
    contactManager store;
    benchSupport::fillStore(store);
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
BENCHMARK(BM_Import)->ComputeStatistics("min", benchSupport::minimum);

void BM_PugixmlParseOnly(benchmark::State& state)
{
    setUp();
    for (auto _ : state) {
        QFile file(benchSupport::phoneRoot() + QLatin1String(kFile));
        file.open(QIODevice::ReadOnly);
        const QByteArray bytes = file.readAll();
        pugi::xml_document document;
        benchmark::DoNotOptimize(document.load_buffer(bytes.constData(), size_t(bytes.size())));
    }
}
BENCHMARK(BM_PugixmlParseOnly)->ComputeStatistics("min", benchSupport::minimum);

void BM_Export(benchmark::State& state)
{
    setUp();
    contactManager store;
    benchSupport::fillStore(store);
    for (auto _ : state)
        benchmark::DoNotOptimize(store.ExportContactData(kFile));
}
BENCHMARK(BM_Export)->ComputeStatistics("min", benchSupport::minimum);

void BM_PugixmlWriteOnly(benchmark::State& state)
{
    setUp();
    const QByteArray bytes = fileBytes();
    pugi::xml_document document;
    document.load_buffer(bytes.constData(), size_t(bytes.size()));
    const QString path = benchSupport::phoneRoot() + QStringLiteral("/rundata/data/pugixml-only.xml");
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
BENCHMARK(BM_PugixmlWriteOnly)->ComputeStatistics("min", benchSupport::minimum);

void BM_DisplayNameByNumber(benchmark::State& state)
{
    setUp();
    contactManager* store = getContactManager();
    benchSupport::fillStore(*store);
    const QByteArray last = QByteArray::number(100000 + 299);  // the worst case: the last contact
    for (auto _ : state)
        benchmark::DoNotOptimize(getContactDisplayNameByNum(last.constData()));
}
BENCHMARK(BM_DisplayNameByNumber)->ComputeStatistics("min", benchSupport::minimum);

}  // namespace

int main(int argc, char** argv)
{
    return benchSupport::runWithRatios(argc, argv, {{"BM_Import", "BM_PugixmlParseOnly"},
                                                    {"BM_Export", "BM_PugixmlWriteOnly"}});
}
