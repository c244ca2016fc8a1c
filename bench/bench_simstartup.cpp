// Start-up of the simulator to its first frame (--quit-at-first-frame),
// beside a bare Qt program that shows one 800 x 480 window and exits once it
// is drawn. Each iteration starts both as new processes under the offscreen
// platform, one after the other, and times each from the start to its exit:
// the wall time and the CPU time the process used. The counters give the
// fastest of the iterations (a shared machine slows single runs down, never
// speeds them up). The simulator starts on a seeded root (the usual start)
// or on a new one (the first start, which seeds it and draws the theme).
#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QDir>
#include <QTemporaryDir>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Child {
    bool ok = false;
    double wallMs = 0;
    double cpuMs = 0;
};

Child runToExit(std::vector<std::string> arguments)
{
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);

    Child child;
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], &quiet, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        struct rusage usage {};
        if (wait4(pid, &status, 0, &usage) == pid) {
            child.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
            child.cpuMs = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3
                          + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
        }
    }
    child.wallMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    posix_spawn_file_actions_destroy(&quiet);
    return child;
}

Child startSimulator(const QString& root)
{
    return runToExit({SIM_PROGRAM, "--root", QDir(root).absolutePath().toStdString(), "--quit-at-first-frame"});
}

// range(0): 0 a seeded root, 1 a new root each time.
void BM_StartToFirstFrame(benchmark::State& state)
{
    const bool newRoot = state.range(0) == 1;
    QTemporaryDir seeded;
    if (!newRoot && !startSimulator(seeded.filePath("root")).ok) {
        state.SkipWithError("the simulator did not start");
        return;
    }
    Child bareBest{true, 1e9, 1e9};
    Child simBest{true, 1e9, 1e9};
    for (auto _ : state) {
        const Child bare = runToExit({BARE_PROGRAM});
        QTemporaryDir fresh;
        const Child sim = startSimulator(newRoot ? fresh.filePath("root") : seeded.filePath("root"));
        if (!bare.ok || !sim.ok)
            state.SkipWithError("a program did not start");
        for (auto [best, run] : {std::make_pair(&bareBest, bare), std::make_pair(&simBest, sim)}) {
            best->wallMs = std::min(best->wallMs, run.wallMs);
            best->cpuMs = std::min(best->cpuMs, run.cpuMs);
        }
    }
    state.counters["bare_ms"] = bareBest.wallMs;
    state.counters["sim_ms"] = simBest.wallMs;
    state.counters["ratio"] = simBest.wallMs / bareBest.wallMs;
    state.counters["bare_cpu_ms"] = bareBest.cpuMs;
    state.counters["sim_cpu_ms"] = simBest.cpuMs;
    state.counters["cpu_ratio"] = simBest.cpuMs / bareBest.cpuMs;
}

BENCHMARK(BM_StartToFirstFrame)->ArgName("new_root")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(20)->UseRealTime();

}  // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QTemporaryDir runtime;
    if (!getenv("XDG_RUNTIME_DIR"))
        setenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()).constData(), 1);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
