// Start-up of the simulator to its first frame (--quit-at-first-frame),
// beside a bare Qt program that shows one 800 x 480 window and exits once it
// is drawn; both are started as new processes under the offscreen platform
// and timed from the start to their exit, which both take at once after the
// frame, tearing nothing down. The simulator starts on a seeded
// root (the usual start) or on a new one (the first start, which seeds it
// and draws the theme).
//
// Then the memory: the simulator with 300 contacts and the remote book open
// on a page of 2,000 entries, beside the bare program showing empty dialogs
// in their place; the peak resident sizes of both processes.
#include "SimRemoteServer.h"
#include "benchsupport.h"

#include <QCoreApplication>
#include <QByteArray>
#include <QDir>
#include <QTemporaryDir>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Child {
    bool ok = false;
    double wallMs = 0;
    double cpuMs = 0;
    long peakKb = 0;  // the peak resident size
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
            child.peakKb = usage.ru_maxrss;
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

// Started again and again; a run that fails ends the benchmark.
benchSupport::Side started(std::function<Child()> start)
{
    return {[start] {
        if (!start().ok)
            std::abort();
    }};
}

struct Roots {
    QTemporaryDir seeded;
    Roots() { startSimulator(seeded.filePath("root")); }
};

Roots& roots()
{
    static Roots r;
    return r;
}

void registerComparisons()
{
    using benchSupport::compare;
    compare("BM_StartToFirstFrame", "simulator start, seeded root", "bare 800 x 480 window", 2.5,
            [] { return started([] { return startSimulator(roots().seeded.filePath("root")); }); },
            [] { return started([] { return runToExit({BARE_PROGRAM}); }); });
    compare("BM_FirstStartToFirstFrame", "simulator start, new root", "bare 800 x 480 window", 0,
            [] {
                return started([] {
                    QTemporaryDir fresh;
                    return startSimulator(fresh.filePath("root"));
                });
            },
            [] { return started([] { return runToExit({BARE_PROGRAM}); }); });
}

// The peak resident size in MB of the fastest of a few runs (the size does
// not vary; the runs only make sure one of them completed).
double peakMegabytes(const std::function<std::vector<std::string>()>& arguments)
{
    double best = 0;
    for (int i = 0; i < 3; ++i) {
        const Child child = runToExit(arguments());
        if (child.ok && (best == 0 || child.peakKb / 1024.0 < best))
            best = child.peakKb / 1024.0;
    }
    return best;
}

void measureMemory()
{
    SimRemoteServer server;
    const std::string url = server.url("/directory?size=2000").toStdString();
    const double path = peakMegabytes([&url] {
        QTemporaryDir* root = new QTemporaryDir;  // gone with the program
        return std::vector<std::string>{SIM_PROGRAM, "--root", root->filePath("root").toStdString(), "--demo-contacts",
                                        "300", "--remote-url", url, "--open-remote", "--quit-when-settled"};
    });
    const double floor = peakMegabytes([] { return std::vector<std::string>{BARE_PROGRAM, "--dialogs"}; });
    std::printf("\nmemory: simulator with 300 contacts and a 2,000-entry page open %.1f MB peak RSS,"
                " the bare program showing empty dialogs %.1f MB: +%.1f MB (budget +18 MB)\n",
                path, floor, path - floor);
}

}  // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QTemporaryDir runtime;
    if (!getenv("XDG_RUNTIME_DIR"))
        setenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()).constData(), 1);
    for (const char* name : {"http_proxy", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"})
        unsetenv(name);
    QCoreApplication app(argc, argv);  // for the page server's thread
    registerComparisons();
    const int result = benchSupport::run(argc, argv);
    if (!benchSupport::underCallgrind())
        measureMemory();
    return result;
}
