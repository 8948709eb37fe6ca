// Times the engine's product, inverse and left division against single-threaded
// OpenBLAS and LAPACKE on the same matrices, and prints the ratios.

#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <cblas.h>
#include <lapacke.h>

#include "bench/RatioReporter.hpp"
#include "engine/Korvane.hpp"

namespace {

using Block = std::vector<double>;

const std::vector<int> sizes = {250, 500, 1000, 2000};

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
        cblas_dgemm(CblasColMajor, CblasNoTrans, CblasNoTrans, n, n, n, 1.0, a.data(), n,
                    b.data(), n, 0.0, c.data(), n);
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

}

int main(int argc, char** argv)
{
    openblas_set_num_threads(1);
    std::printf("OpenBLAS %s, kernel %s, single thread\n", openblas_get_config(),
                openblas_get_corename());
    std::vector<std::string> names;
    for (const Operation& operation : operations) {
        names.push_back(operation.name);
        for (int n : sizes) {
            for (auto [side, function] : {std::pair{"/Engine", operation.engine},
                                          std::pair{"/OpenBLAS", operation.reference}}) {
                benchmark::RegisterBenchmark((operation.name + side).c_str(), function)
                    ->Arg(n)
                    ->Unit(benchmark::kMillisecond);
            }
        }
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios(names, sizes, "Engine", "OpenBLAS");
    benchmark::Shutdown();
    return 0;
}
