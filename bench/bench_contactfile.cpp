// The contact file: import and export of a full store (300 contacts in 20
// groups), each beside what pugixml alone takes to parse and to write the
// same document; the import of 100,000 contacts beside that of 10,000 (a
// linear import takes about 10 times as long); and the caller-name look-up
// over 300 contacts.
#include "benchsupport.h"
#include "contactstore.h"

#include <QFile>

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include <map>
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

// A contact file of nContacts contacts, all in the first of three groups:
// the worst case for a look-up in a group's member list.
const char* largeFile(int nContacts)
{
    static std::map<int, QByteArray> files;
    QByteArray& path = files[nContacts];
    if (!path.isEmpty())
        return path.constData();
    path = "/rundata/data/contacts-" + QByteArray::number(nContacts) + ".xml";
    QByteArray text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<contactData version=\"1\">\n  <groups>\n"
                      "    <group name=\"Family\" ring=\"Default Ring\" editable=\"0\" />\n"
                      "    <group name=\"Friend\" ring=\"Default Ring\" editable=\"0\" />\n"
                      "    <group name=\"Colleague\" ring=\"Default Ring\" editable=\"0\" />\n  </groups>\n  <contacts>\n";
    for (int i = 0; i < nContacts; ++i) {
        const QByteArray n = QByteArray::number(i);
        text += "    <contact group=\"0\" name=\"Contact Ünïcode " + n +
                "\" reserved1=\"\" reserved2=\"\" reserved3=\"\" office=\"" + QByteArray::number(100000 + i) +
                "\" mobile=\"0171 " + QByteArray::number(5550000 + i) +
                "\" family=\"\" other=\"\" ring=\"Default Ring\" image=\"icon_contact_b.png\" email=\"\" />\n";
    }
    text += "  </contacts>\n</contactData>\n";
    QFile file(benchSupport::phoneRoot() + QString::fromLatin1(path));
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(text);
    return path.constData();
}

template <int N>
void BM_ImportOf(benchmark::State& state)
{
    const char* path = largeFile(N);
    for (auto _ : state) {
        contactManager store;
        benchmark::DoNotOptimize(store.ImportContactData(path));
        if (store.m_listContact.GetCount() != N)
            state.SkipWithError("not every contact was imported");
    }
}
BENCHMARK(BM_ImportOf<10000>)->Name("BM_ImportOf10000")->Unit(benchmark::kMillisecond)->ComputeStatistics("min", benchSupport::minimum);
BENCHMARK(BM_ImportOf<100000>)->Name("BM_ImportOf100000")->Unit(benchmark::kMillisecond)->Repetitions(5)->ComputeStatistics("min", benchSupport::minimum);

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
                                                    {"BM_Export", "BM_PugixmlWriteOnly"},
                                                    {"BM_ImportOf100000", "BM_ImportOf10000"}});
}
