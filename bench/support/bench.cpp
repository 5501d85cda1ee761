/*
 * Registers contenders with Google Benchmark, runs them and prints a Markdown table of speed
 * ratios. `compare` records a case and registers a benchmark for each contender under the case's
 * id; the reporter collects the best time by that same id, and the table code looks it up again.
 * Hence `define` has to run before the benchmarks, and the table comes last.
 */
#include "support/bench.h"

#include <benchmark/benchmark.h>
#include <omp.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

namespace bench {
namespace {

struct Case {
    std::string operation, name;
    std::vector<std::string> peers;
    Options options;

    // An id such as "Mul_mama/32f 4/oktm" joins a case to its times, so registration and lookup
    // must both build it here.
    std::string id(const std::string& contender) const { return operation + "/" + name + "/" + contender; }
};

// Kept in order of registration, which decides the order of the lines and of the cases within a
// line.
std::vector<Case> cases;

/// Keeps the best of the repetitions: on a shared machine, noise only ever adds time.
struct BestTimes : benchmark::BenchmarkReporter {
    std::map<std::string, double> nanoseconds;

    // Returning false would stop the benchmarks from running.
    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // Aggregates such as the mean of the repetitions are skipped. The function name is the
            // bare id, without the suffix that real-time measuring adds, and the infinite start
            // lets the first time win.
            if (run.run_type == Run::RT_Iteration) {
                double& best = nanoseconds.try_emplace(run.run_name.function_name, INFINITY).first->second;
                best = std::min(best, run.GetAdjustedRealTime());
            }
        }
    }
};

void enter(const Case& entry, Contender contender) {
    const auto time = [run = std::move(contender.run), threads = entry.options.threads](benchmark::State& state) {
        // Set on each entry, because random interleaving can put a case with another thread count
        // just before this one.
        omp_set_num_threads(threads);
        for ([[maybe_unused]] auto iteration : state) {
            run();
            benchmark::ClobberMemory();
        }
    };
    // Wall-clock time is used, since the CPU time of the main thread would miss work done by other
    // threads.
    benchmark::RegisterBenchmark(entry.id(contender.name).c_str(), time)->UseRealTime();
}

/// One line: the geometric mean and the worst of the ratios, then each case with its ratio and our own speed.
void printLine(const std::string& operation, const std::string& peer, const std::map<std::string, double>& times) {
    double logSum = 0, worst = INFINITY;
    int count = 0;
    std::string details;
    for (const Case& entry : cases) {
        // A filter flag may have left out either side, and a ratio needs both times.
        if (entry.operation != operation || !times.contains(entry.id("oktm")) || !times.contains(entry.id(peer)))
            continue;
        const double ours = times.at(entry.id("oktm")), ratio = times.at(entry.id(peer)) / ours;
        // Averaging logarithms treats gains and losses alike: ratios of 2 and 0.5 give 1.00, not
        // 1.25.
        logSum += std::log(ratio);
        worst = std::min(worst, ratio);
        // Times are in nanoseconds, so bytes divided by time are GB/s directly. Otherwise 5120 ns
        // for 512 objects prints as 10.0 ns.
        const bool byBytes = entry.options.bytes > 0;
        char text[128];
        std::snprintf(text, sizeof text, "%s%s: %.2f (%.1f %s)", count++ > 0 ? ", " : "", entry.name.c_str(), ratio,
                      byBytes ? entry.options.bytes / ours : ours / entry.options.objects, byBytes ? "GB/s" : "ns");
        details += text;
    }
    if (count > 0)
        std::printf("| %s | %s | %.2f | %.2f | %s |\n", operation.c_str(), peer.c_str(), std::exp(logSum / count),
                    worst, details.c_str());
}

void printTable(const std::map<std::string, double>& times) {
    std::puts("\n| Operation | Peer | Mean | Worst | Cases: times as fast as the peer (oktm's speed for one object) |");
    std::puts("| --- | --- | ---: | ---: | --- |");
    std::vector<std::pair<std::string, std::string>> lines;
    for (const Case& entry : cases)
        for (const std::string& peer : entry.peers)
            if (std::find(lines.begin(), lines.end(), std::pair(entry.operation, peer)) == lines.end())
                lines.emplace_back(entry.operation, peer);
    for (const auto& [operation, peer] : lines)
        printLine(operation, peer, times);
}

} // namespace

void compare(const std::string& operation, const std::string& name, std::function<OktResult()> ours,
             std::vector<Contender> peers, Options options) {
    Case& entry = cases.emplace_back(Case{operation, name, {}, options});
    // The status is checked on every run, so a failing call ends the program and cannot pass for a
    // fast one.
    enter(entry, {"oktm", [ours = std::move(ours), id = entry.id("oktm")] {
                      if (const OktResult status = ours(); status != oktStatusOk) {
                          std::fprintf(stderr, "%s failed with status %d\n", id.c_str(), status);
                          std::exit(EXIT_FAILURE);
                      }
                  }});
    for (Contender& peer : peers) {
        entry.peers.push_back(peer.name);
        enter(entry, std::move(peer));
    }
}

} // namespace bench

/// Takes Google Benchmark's flags, such as --benchmark_filter=transpose.
int main(int argc, char** argv) {
    std::string defaults[] = {"--benchmark_min_time=0.004", "--benchmark_repetitions=9",
                              "--benchmark_enable_random_interleaving=true"};
    std::vector<char*> arguments{argv[0]};
    for (std::string& flag : defaults)
        arguments.push_back(flag.data());
    // The user's flags follow the defaults, so that they override them.
    arguments.insert(arguments.end(), argv + 1, argv + argc);
    argc = static_cast<int>(arguments.size());
    benchmark::Initialize(&argc, arguments.data());

    bench::define();
    bench::BestTimes times;
    benchmark::RunSpecifiedBenchmarks(&times);
    bench::printTable(times.nanoseconds);
}
