// Parsing a remote page of the largest size accepted, through RemotePage,
// beside the XML library's bare parse of the same bytes. The counters give
// both times per page and their ratio (goal: at most 1.5).
#include "modRemotePhoneBook/dataRemoteContact.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include <chrono>

namespace {

constexpr int kPageBytes = 204800;

// Entries or menu items until the page is as large as a page may be. The
// repaired page declares no encoding, mixes UTF-8 with Latin-1 bytes and
// holds character references: the reader mends its bytes and looks at the
// references before the parse.
QByteArray makePage(bool entries, bool repaired = false)
{
    const QByteArray head = repaired ? "<IPPhoneDirectory>\n<Title>Directory</Title>\n"
                            : entries ? "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<IPPhoneDirectory>\n<Title>Directory</Title>\n"
                                      : "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<IPPhoneMenu>\n<Title>Menu</Title>\n";
    const QByteArray tail = entries ? "</IPPhoneDirectory>\n" : "</IPPhoneMenu>\n";
    const QByteArray surname = repaired ? "M\xfcller &#x27;J\xc3\xbcrgen&#x27;" : "M\xc3\xbcller";
    QByteArray page = head;
    for (int i = 0;; ++i) {
        const QByteArray n = QByteArray::number(i);
        const QByteArray item = entries
            ? "<DirectoryEntry>\n  <Name>Person " + n + " " + surname + "</Name>\n  <Telephone>+49 30 " + n
                  + "</Telephone>\n</DirectoryEntry>\n"
            : "<MenuItem>\n  <Name>Department " + n + "</Name>\n  <URL>http://10.0.0.1/dir.xml?group=" + n
                  + "&amp;page=1</URL>\n</MenuItem>\n";
        if (page.size() + item.size() + tail.size() > kPageBytes)
            break;
        page += item;
    }
    return page + tail;
}

struct Fixture {
    QTemporaryDir root;
    QByteArray entries = makePage(true);
    QByteArray menu = makePage(false);
    QByteArray repaired = makePage(true, true);

    Fixture()
    {
        qputenv("PHONE_ROOT", QFile::encodeName(root.path()));
        QDir().mkpath(root.path() + QStringLiteral("/rundata"));
        write("/rundata/entries.xml", entries);
        write("/rundata/menu.xml", menu);
        write("/rundata/repaired.xml", repaired);
    }
    void write(const char* phonePath, const QByteArray& bytes)
    {
        QFile file(root.path() + QString::fromLatin1(phonePath));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            std::abort();
    }
};

Fixture& fixture()
{
    static Fixture f;
    return f;
}

// One benchmark per kind of page: each iteration parses the bytes bare,
// then the same bytes through a page, and times both; interleaving them
// keeps a busy machine from favouring either. The page is made and
// destroyed outside the timings: its teardown is the cost of leaving the
// page, not of reading it.
void parseBoth(benchmark::State& state, const char* phonePath, const QByteArray& bytes)
{
    using Clock = std::chrono::steady_clock;
    Clock::duration bare{};
    Clock::duration page{};
    for (auto _ : state) {
        const Clock::time_point t0 = Clock::now();
        {
            pugi::xml_document document;
            if (!document.load_buffer(bytes.constData(), size_t(bytes.size())))
                state.SkipWithError("the page did not parse");
            benchmark::DoNotOptimize(document.first_child());
        }
        const Clock::time_point t1 = Clock::now();
        auto* remote = new RemotePage;
        remote->m_strFilePath = phonePath;
        const Clock::time_point t2 = Clock::now();
        if (!remote->ParseXmlFile())
            state.SkipWithError("the page did not parse");
        const Clock::time_point t3 = Clock::now();
        benchmark::DoNotOptimize(remote->m_listRemoteItem.GetCount());
        delete remote;
        bare += t1 - t0;
        page += t3 - t2;
    }
    const double iterations = double(state.iterations());
    state.counters["bare_us"] = std::chrono::duration<double, std::micro>(bare).count() / iterations;
    state.counters["page_us"] = std::chrono::duration<double, std::micro>(page).count() / iterations;
    state.counters["ratio"] = double(page.count()) / double(bare.count());
    RemotePage probe;
    probe.m_strFilePath = phonePath;
    probe.ParseXmlFile();
    state.counters["items"] = probe.m_listRemoteItem.GetCount();
}

void BM_Entries(benchmark::State& state) { parseBoth(state, "/rundata/entries.xml", fixture().entries); }
void BM_Menu(benchmark::State& state) { parseBoth(state, "/rundata/menu.xml", fixture().menu); }
void BM_RepairedEntries(benchmark::State& state) { parseBoth(state, "/rundata/repaired.xml", fixture().repaired); }

BENCHMARK(BM_Entries)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_Menu)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_RepairedEntries)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    fixture();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
