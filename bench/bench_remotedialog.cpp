// Entering a page of 2,000 directory entries in the remote phone book, from
// the request to the rows on screen, beside the download and parse of the
// same page alone. Both come from the simulator's directory server on
// 127.0.0.1; the counters give both times per page and their ratio.
#include "SimRemoteServer.h"
#include "benchsupport.h"

#include "modRemotePhoneBook/dataRemoteContact.h"
#include "modRemotePhoneBook/dlgRemotePhoneBook.h"

#include <QApplication>
#include <QFrame>
#include <QTableWidget>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {

constexpr int kEntries = 2000;

struct Fixture {
    std::unique_ptr<SimRemoteServer> server;
    std::unique_ptr<dlgRemotePhoneBook> dialog;
    QByteArray url;

    Fixture()
    {
        benchSupport::phoneRoot();
        server.reset(new SimRemoteServer);
        url = server->url("/directory?size=" + QByteArray::number(kEntries));
        dialog.reset(new dlgRemotePhoneBook(nullptr));
        dialog->show();
    }
};

Fixture* g_fixture = nullptr;

bool enteredInDialog(Fixture& f)
{
    QFrame* overlay = f.dialog->findChild<QFrame*>(QStringLiteral("frmLoading"));
    f.dialog->EnterURLPage(f.url.constData(), "Directory", nullptr, 0);
    while (!overlay->isHidden())
        QCoreApplication::processEvents();
    // The rows painted as well.
    QCoreApplication::processEvents();
    return f.dialog->findChild<QTableWidget*>(QStringLiteral("viewItems"))->rowCount() == kEntries;
}

// Each iteration loads the page alone, then enters it in the dialog, and
// times both; interleaving them keeps a busy machine from favouring either.
// Leaving the page (discarding it and its rows) is outside the timings.
void BM_EnterDirectoryPage(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    Fixture& f = *g_fixture;
    Clock::duration load{};
    Clock::duration dialog{};
    for (auto _ : state) {
        const Clock::time_point t0 = Clock::now();
        const bool loaded = DataManager::LoadManger(f.url.constData(), "Directory", nullptr);
        const Clock::time_point t1 = Clock::now();
        if (!loaded || DataManager::GetCurPage()->m_listRemoteItem.GetCount() != kEntries)
            state.SkipWithError("the page did not load");
        DataManager::EmptyManger();

        const Clock::time_point t2 = Clock::now();
        const bool shown = enteredInDialog(f);
        const Clock::time_point t3 = Clock::now();
        if (!shown)
            state.SkipWithError("the dialog did not show the page");
        f.dialog->DoCleanUp();
        load += t1 - t0;
        dialog += t3 - t2;
    }
    const double iterations = double(state.iterations());
    state.counters["load_ms"] = std::chrono::duration<double, std::milli>(load).count() / iterations;
    state.counters["dialog_ms"] = std::chrono::duration<double, std::milli>(dialog).count() / iterations;
    state.counters["ratio"] = double(dialog.count()) / double(load.count());
    state.counters["rows"] = kEntries;
}

BENCHMARK(BM_EnterDirectoryPage)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    for (const char* name : {"http_proxy", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"})
        qunsetenv(name);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    Fixture fixture;
    g_fixture = &fixture;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_fixture = nullptr;
    return 0;
}
