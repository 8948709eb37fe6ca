// The evaluation's inverse and left division, which tell a true result from the reduction's
// pivots and exchange rows where a diagonal entry is zero, against the plain Inverted and
// LeftDivide on the same matrices, in one run. "Regular" matrices need no exchange;
// "ZeroCorner" has +0.0 in its first diagonal entry, so the evaluation takes the exchange.
#include "app/EvaluationTable.hpp"
#include "bench/RatioReporter.hpp"
#include "engine/Korvane.hpp"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace {

const std::vector<int> sizes = {500, 1000, 2000};

// Random entries in [-1, 1] with n added on the diagonal: every pivot lies on the diagonal.
Korvane WellConditioned(int n, std::uint64_t seed)
{
    std::mt19937_64 engine(seed);
    std::uniform_real_distribution<double> value(-1.0, 1.0);
    Korvane a(n, n);
    for (std::int32_t k = 0; k < n * n; ++k)
        a.AtLinear(k) = value(engine);
    for (int i = 1; i <= n; ++i)
        a.At(i, i) += n;
    return a;
}

Korvane ZeroCorner(int n, std::uint64_t seed)
{
    Korvane a = WellConditioned(n, seed);
    a.At(1, 1) = 0.0;
    return a;
}

// The one-operand evaluation takes a copy of the listed matrix, as it did before.
template <Korvane (*Make)(int, std::uint64_t)>
void PlainInverse(benchmark::State& state)
{
    const Korvane a = Make(static_cast<int>(state.range(0)), 1);
    for (auto _ : state) {
        Korvane copy = a;
        Korvane inverse = Inverted(copy);
        benchmark::DoNotOptimize(inverse);
    }
}

template <Korvane (*Make)(int, std::uint64_t)>
void EvaluatedInverse(benchmark::State& state)
{
    const Korvane a = Make(static_cast<int>(state.range(0)), 1);
    const EvaluationTable::Operand operands[] = {{&a, "A"}};
    for (auto _ : state) {
        EvaluationTable::Outcome outcome = EvaluationTable::Evaluate("inv", operands);
        benchmark::DoNotOptimize(outcome);
    }
}

template <Korvane (*Make)(int, std::uint64_t)>
void PlainLeftDivide(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const Korvane a = Make(n, 2);
    const Korvane b = WellConditioned(n, 3);
    for (auto _ : state) {
        Korvane quotient = LeftDivide(a, b);
        benchmark::DoNotOptimize(quotient);
    }
}

template <Korvane (*Make)(int, std::uint64_t)>
void EvaluatedLeftDivide(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const Korvane a = Make(n, 2);
    const Korvane b = WellConditioned(n, 3);
    const EvaluationTable::Operand operands[] = {{&a, "A"}, {&b, "B"}};
    for (auto _ : state) {
        EvaluationTable::Outcome outcome = EvaluationTable::Evaluate("div", operands);
        benchmark::DoNotOptimize(outcome);
    }
}

struct Operation {
    std::string name;
    void (*evaluated)(benchmark::State&);
    void (*plain)(benchmark::State&);
};

const std::vector<Operation> operations = {
    {"Inverse", EvaluatedInverse<WellConditioned>, PlainInverse<WellConditioned>},
    {"LeftDivide", EvaluatedLeftDivide<WellConditioned>, PlainLeftDivide<WellConditioned>},
    {"ZeroCornerInverse", EvaluatedInverse<ZeroCorner>, PlainInverse<ZeroCorner>},
    {"ZeroCornerDivide", EvaluatedLeftDivide<ZeroCorner>, PlainLeftDivide<ZeroCorner>},
};

std::string RunName(const std::string& operation, const char* side, int n)
{
    return operation + "/" + side + "/" + std::to_string(n) + "/real_time";
}

// Per operation and size: both times and evaluation time / plain time.
void PrintRatios(const RatioReporter& reporter)
{
    std::printf("\n%-18s %5s %14s %10s %7s\n", "operation", "n", "Evaluation ms", "Plain ms", "ratio");
    for (const Operation& operation : operations) {
        for (int n : sizes) {
            const double evaluated = reporter.BestSeconds(RunName(operation.name, "Evaluation", n));
            const double plain = reporter.BestSeconds(RunName(operation.name, "Plain", n));
            if (evaluated == 0.0 || plain == 0.0)
                continue;
            std::printf("%-18s %5d %14.2f %10.2f %7.3f\n", operation.name.c_str(), n, evaluated * 1e3, plain * 1e3,
                        evaluated / plain);
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    for (const Operation& operation : operations) {
        for (int n : sizes) {
            benchmark::RegisterBenchmark((operation.name + "/Evaluation").c_str(), operation.evaluated)
                ->Arg(n)
                ->UseRealTime()
                ->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark((operation.name + "/Plain").c_str(), operation.plain)
                ->Arg(n)
                ->UseRealTime()
                ->Unit(benchmark::kMillisecond);
        }
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    PrintRatios(reporter);
    benchmark::Shutdown();
    return 0;
}
