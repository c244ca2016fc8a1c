// Shared pieces of the benchmarks: a private phone root, the store they
// measure on, and a main that prints each measurement beside its baseline.
#pragma once

#include <QString>

#include <utility>
#include <vector>

class contactManager;

namespace benchSupport {

// A private phone root (PHONE_ROOT), made on the first call and kept for the
// program's run; "/rundata/data" exists in it.
QString phoneRoot();

// Replaces the store's contents by 20 groups and 300 contacts, dealt out to
// the groups in turn, each with a non-ASCII name, two numbers, a ring and a
// picture.
void fillStore(contactManager& store);

// The fastest of a benchmark's repetitions: register it with
// ->ComputeStatistics("min", benchSupport::minimum) and the ratios use it.
double minimum(const std::vector<double>& values);

// Runs the benchmarks named on the command line (all by default; 9
// repetitions unless told otherwise), then prints "ours / baseline" in CPU
// time for each pair whose two runs took place: the fastest repetitions
// where the "min" statistic is registered, else the medians.
int runWithRatios(int argc, char** argv, const std::vector<std::pair<const char*, const char*>>& ratios);

}  // namespace benchSupport
