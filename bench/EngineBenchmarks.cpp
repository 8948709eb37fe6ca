// Times the engine's product, inverse and left division against OpenBLAS and LAPACKE on
// the same matrices, on one thread and on all the engine's threads, beside the peak that
// the machine allows, and prints the ratios.

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <cblas.h>
#include <lapacke.h>

#include "bench/PeakProbe.hpp"
#include "bench/RatioReporter.hpp"
#include "engine/Korvane.hpp"
#include "engine/kernels/KernelPath.hpp"
#include "engine/threads/EngineThreads.hpp"

namespace {

using Block = std::vector<double>;

const std::vector<int> sizes = {250, 500, 1000, 2000, 4000};

// One thread, and the engine's thread count when that is more.
std::vector<unsigned> ThreadCounts()
{
    if (EngineThreads::Limit() > 1) {
        return {1, EngineThreads::Limit()};
    }
    return {1};
}

// Both sides on a benchmark's thread count: the engine on one thread or by its own choice,
// OpenBLAS on exactly that many.
void UseThreads(unsigned threads)
{
    EngineThreads::Force(threads == 1 ? 1 : 0);
    openblas_set_num_threads(static_cast<int>(threads));
}

// Random entries in [-1, 1] with n added on the diagonal: every pivot lies on the
// diagonal and the values stay far from overflow and denormals.
Block WellConditioned(int n, std::uint64_t seed)
{
    std::mt19937_64 engine(seed);
    std::uniform_real_distribution<double> value(-1.0, 1.0);
    Block a(static_cast<std::size_t>(n) * n);
    for (double& v : a) {
        v = value(engine);
    }
    for (int i = 0; i < n; ++i) {
        a[i + static_cast<std::size_t>(i) * n] += n;
    }
    return a;
}

Korvane AsMatrix(const Block& block, int n)
{
    Korvane m(n, n);
    for (std::size_t k = 0; k < block.size(); ++k) {
        m.AtLinear(static_cast<std::int32_t>(k)) = block[k];
    }
    return m;
}

void EngineProduct(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const Korvane a = AsMatrix(WellConditioned(n, 1), n);
    const Korvane b = AsMatrix(WellConditioned(n, 2), n);
    for (auto _ : state) {
        Korvane c = a * b;
        benchmark::DoNotOptimize(c);
    }
}

void ReferenceProduct(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const Block a = WellConditioned(n, 1);
    const Block b = WellConditioned(n, 2);
    Block c(a.size());
    for (auto _ : state) {
        cblas_dgemm(CblasColMajor, CblasNoTrans, CblasNoTrans, n, n, n, 1.0, a.data(), n, b.data(), n, 0.0, c.data(),
                    n);
        benchmark::DoNotOptimize(c.data());
    }
}

void EngineInverse(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const Korvane a = AsMatrix(WellConditioned(n, 3), n);
    for (auto _ : state) {
        Korvane inverse = Inverted(a);
        benchmark::DoNotOptimize(inverse);
    }
}

void ReferenceInverse(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const Block a = WellConditioned(n, 3);
    std::vector<lapack_int> pivots(n);
    for (auto _ : state) {
        Block inverse = a;
        LAPACKE_dgetrf(LAPACK_COL_MAJOR, n, n, inverse.data(), n, pivots.data());
        LAPACKE_dgetri(LAPACK_COL_MAJOR, n, inverse.data(), n, pivots.data());
        benchmark::DoNotOptimize(inverse.data());
    }
}

void EngineLeftDivide(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const Korvane a = AsMatrix(WellConditioned(n, 4), n);
    const Korvane b = AsMatrix(WellConditioned(n, 5), n);
    for (auto _ : state) {
        Korvane quotient = LeftDivide(a, b);
        benchmark::DoNotOptimize(quotient);
    }
}

void ReferenceLeftDivide(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const Block a = WellConditioned(n, 4);
    const Block b = WellConditioned(n, 5);
    std::vector<lapack_int> pivots(n);
    for (auto _ : state) {
        Block factors = a;
        Block quotient = b;
        LAPACKE_dgesv(LAPACK_COL_MAJOR, n, n, factors.data(), n, pivots.data(), quotient.data(), n);
        benchmark::DoNotOptimize(quotient.data());
    }
}

struct Operation {
    std::string name;
    void (*engine)(benchmark::State&);
    void (*reference)(benchmark::State&);
};

const std::vector<Operation> operations = {
    {"Product", EngineProduct, ReferenceProduct},
    {"Inverse", EngineInverse, ReferenceInverse},
    {"LeftDivide", EngineLeftDivide, ReferenceLeftDivide},
};

std::string RunName(const std::string& operation, const std::string& side, unsigned threads, int n)
{
    return operation + "/" + side + "/" + std::to_string(threads) + "threads/" + std::to_string(n) + "/real_time";
}

// The processor as /proc/cpuinfo names it, with its family and model numbers.
std::string ProcessorName()
{
    std::ifstream info("/proc/cpuinfo");
    std::string line;
    std::string name;
    std::string family;
    std::string model;
    const auto valueOf = [](const std::string& text) { return text.substr(text.find(':') + 2); };
    while (std::getline(info, line) && !line.empty()) {
        if (line.rfind("model name", 0) == 0) {
            name = valueOf(line);
        } else if (line.rfind("cpu family", 0) == 0) {
            family = valueOf(line);
        } else if (line.rfind("model\t", 0) == 0) {
            model = valueOf(line);
        }
    }
    return name + " (family " + family + ", model " + model + ")";
}

struct Peak {
    double oneThread = 0.0;
    double allThreads = 0.0;
    double For(unsigned threads) const { return threads == 1 ? oneThread : allThreads; }
};

// Prints every chain's rate and returns that of the widest unfused chain, the ceiling of
// the engine's exact arithmetic.
Peak PrintPeaks(unsigned threads)
{
    std::printf("\n%-24s %12s %12s\n", "peak probe GF/s", "1 thread", (std::to_string(threads) + " threads").c_str());
    Peak widest;
    for (PeakProbe::Chain chain : {PeakProbe::Chain::Portable, PeakProbe::Chain::Avx2, PeakProbe::Chain::Avx512,
                                   PeakProbe::Chain::Avx2Fused, PeakProbe::Chain::Avx512Fused}) {
        if (!PeakProbe::Supported(chain)) {
            std::printf("%-24s %12s %12s\n", PeakProbe::Name(chain), "-", "-");
            continue;
        }
        const Peak peak{PeakProbe::Rate(chain, 1), PeakProbe::Rate(chain, threads)};
        std::printf("%-24s %12.1f %12.1f\n", PeakProbe::Name(chain), peak.oneThread * 1e-9, peak.allThreads * 1e-9);
        const bool fused = chain == PeakProbe::Chain::Avx2Fused || chain == PeakProbe::Chain::Avx512Fused;
        if (!fused) {
            widest = peak;
        }
    }
    return widest;
}

// Per operation, thread count and size: both times, OpenBLAS time / engine time, the
// engine's rate counted as 2 n^3 operations, that rate against the peak (products), and the
// engine's time against its own product's (inverse and left division).
void PrintTable(const RatioReporter& reporter, const Peak& peak)
{
    std::printf("\n%-11s %7s %5s %11s %12s %7s %9s %8s %10s\n", "operation", "threads", "n", "Engine ms", "OpenBLAS ms",
                "ratio", "Eng GF/s", "of peak", "x product");
    for (const Operation& operation : operations) {
        for (unsigned threads : ThreadCounts()) {
            for (int n : sizes) {
                const double ours = reporter.BestSeconds(RunName(operation.name, "Engine", threads, n));
                const double theirs = reporter.BestSeconds(RunName(operation.name, "OpenBLAS", threads, n));
                if (ours == 0.0 || theirs == 0.0) {
                    continue;
                }
                const double rate = 2.0 * n * n * static_cast<double>(n) / ours;
                const double product = reporter.BestSeconds(RunName("Product", "Engine", threads, n));
                std::printf("%-11s %7u %5d %11.2f %12.2f %7.3f %9.1f", operation.name.c_str(), threads, n, ours * 1e3,
                            theirs * 1e3, theirs / ours, rate * 1e-9);
                if (operation.name == "Product") {
                    std::printf(" %8.3f\n", rate / peak.For(threads));
                } else if (product > 0.0) {
                    std::printf(" %8s %10.2f\n", "", ours / product);
                } else {
                    std::printf("\n");
                }
            }
        }
    }
}

// One side's run of an operation on a thread count and size.
void Register(const Operation& operation, const std::string& side, unsigned threads, int n)
{
    const auto function = side == "Engine" ? operation.engine : operation.reference;
    const auto run = [function, threads](benchmark::State& state) {
        UseThreads(threads);
        function(state);
    };
    const std::string name = operation.name + "/" + side + "/" + std::to_string(threads) + "threads";
    benchmark::RegisterBenchmark(name.c_str(), run)->Arg(n)->UseRealTime()->Unit(benchmark::kMillisecond);
}

} // namespace

int main(int argc, char** argv)
{
    std::printf("%s; engine path %s, %u threads\n", ProcessorName().c_str(), KernelPath::Name(KernelPath::Current()),
                EngineThreads::Limit());
    std::printf("OpenBLAS %s, kernel %s\n", openblas_get_config(), openblas_get_corename());
    // On one thread the two sides alternate, size by size, so that a stretch in which the
    // machine runs slow falls on both. On more threads each side's runs come together:
    // threads that one library leaves spinning after its work then never compete with the
    // other library's.
    const char* const sides[] = {"Engine", "OpenBLAS"};
    for (unsigned threads : ThreadCounts()) {
        if (threads == 1) {
            for (const Operation& operation : operations) {
                for (int n : sizes) {
                    for (const char* side : sides) {
                        Register(operation, side, threads, n);
                    }
                }
            }
        } else {
            for (const char* side : sides) {
                for (const Operation& operation : operations) {
                    for (int n : sizes) {
                        Register(operation, side, threads, n);
                    }
                }
            }
        }
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const Peak peak = PrintPeaks(EngineThreads::Limit());
    PrintTable(reporter, peak);
    benchmark::Shutdown();
    return 0;
}
