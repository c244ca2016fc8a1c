// Shared pieces of the benchmarks: a private phone root, the store they
// measure on, and the comparison of each measured path with its floor (the
// least work that gives the same result), in one run.
#pragma once

#include <QString>

#include <functional>
#include <utility>

class contactManager;

namespace benchSupport {

// A private phone root (PHONE_ROOT), made on the first call and kept for the
// program's run; "/rundata/data" exists in it.
QString phoneRoot();

// Replaces the store's contents by 20 groups and 300 contacts, dealt out to
// the groups in turn, each with a non-ASCII name, two numbers, a ring and a
// picture.
void fillStore(contactManager& store);

// One side of a comparison. run() is measured; tidy(), when given, runs
// after each run() outside the measurement and frees what it made; begin(),
// when given, runs before each round of this side's runs, outside the
// measurement too (such as a setting that the other side does not share).
struct Side {
    Side(std::function<void()> fnRun, std::function<void()> fnTidy = {}, std::function<void()> fnBegin = {})
        : run(std::move(fnRun)), tidy(std::move(fnTidy)), begin(std::move(fnBegin))
    {
    }
    std::function<void()> run;
    std::function<void()> tidy;
    std::function<void()> begin;
};

// Registers a comparison under name (a benchmark of that name): path beside
// floor, in alternating rounds of a few iterations each, so that a busy
// machine favours neither. Before each round the heap is settled: neither
// side pays for tidying what the other freed. The benchmark reports the
// microseconds per iteration of both sides and their ratio; target is the
// ratio aimed at (0: none), printed with the summary.
// Under callgrind (scripts/bench.sh) both sides run a fixed number of times
// with collection on around run() only, and each side's instruction count
// is dumped under "<name>/path" and "<name>/floor".
void compare(const char* name, const char* path, const char* floor, double target,
             std::function<Side()> makePath, std::function<Side()> makeFloor);

// True when the program runs under valgrind (scripts/bench.sh counts the
// instructions then).
bool underCallgrind();

// Runs the comparisons named on the command line (all by default; 5
// repetitions unless told otherwise), then prints for each the median of
// its repetitions: path and floor time, their ratio, and the target.
int run(int argc, char** argv);

}  // namespace benchSupport
