// Opening the matrix viewer/editor on an n x n matrix and pressing OK, against the element
// traffic that any such opening needs (every element read out of the matrix into a store and
// written back into the resized matrix), in one run; then the memory that one opening takes
// beyond the matrix. Needs a display: run it under xvfb-run.
#include "GuiTest.hpp"

#include "app/ApplicationClass.hpp"
#include "app/FormVal.hpp"
#include "bench/RatioReporter.hpp"
#include "platform/core/resources/EmbeddedResources.hpp"
#include "platform/ui/toolkit/WModalHook.hpp"
#include "platform/ui/toolkit/WToolkit.hpp"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <malloc.h>
#include <memory>
#include <string>
#include <vector>

namespace {

const std::vector<int> sizes = {1000, 2000, 4000};

Korvane RandomMatrix(std::uint32_t n)
{
    Korvane m;
    m.Randomize(n, n, 1.0);
    return m;
}

// Runs the viewer/editor on the values and presses OK as soon as it is up.
bool EditWithOk(FormVal& form, Korvane& matrix)
{
    WString name = "A";
    WString comment = "Test Matrix";
    WModalHook::Install([](wxWindow* window) { GuiTest::Click(GuiTest::Control(window, 103)); });
    bool ok = form.Edit(nullptr, name, matrix, comment);
    WModalHook::Remove();
    return ok;
}

void ViewerEditOk(benchmark::State& state)
{
    const std::uint32_t n = static_cast<std::uint32_t>(state.range(0));
    Korvane matrix = RandomMatrix(n);
    FormVal form;
    for (auto _ : state) {
        bool ok = EditWithOk(form, matrix);
        benchmark::DoNotOptimize(ok);
        if (!ok || matrix.Rows() != n) {
            state.SkipWithError("the viewer did not end with OK on the whole matrix");
            break;
        }
    }
}

// Visits (i, j) of an n x n matrix rows outer, columns inner, or in storage order.
template <bool storageOrder, typename Visit>
void Walk(std::uint32_t n, Visit visit)
{
    for (std::uint32_t outer = 1; outer <= n; ++outer)
        for (std::uint32_t inner = 1; inner <= n; ++inner)
            if constexpr (storageOrder)
                visit(inner, outer);
            else
                visit(outer, inner);
}

template <bool storageOrder>
void ElementCopyEditOk(benchmark::State& state)
{
    const std::uint32_t n = static_cast<std::uint32_t>(state.range(0));
    Korvane matrix = RandomMatrix(n);
    std::vector<double> cells(std::size_t(n) * n);
    auto cell = [&](std::uint32_t i, std::uint32_t j) -> double& { return cells[(i - 1) + std::size_t(j - 1) * n]; };
    for (auto _ : state) {
        Korvane shown = matrix;
        Walk<storageOrder>(n, [&](std::uint32_t i, std::uint32_t j) { cell(i, j) = shown.At(i, j); });
        shown.SetSize(n, n);
        Walk<storageOrder>(n, [&](std::uint32_t i, std::uint32_t j) { shown.At(i, j) = cell(i, j); });
        matrix = shown;
        benchmark::DoNotOptimize(cells.data());
    }
}

// A "Vm...:  123 kB" line of /proc/self/status, in bytes.
double StatusBytes(const std::string& field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field + ":", 0) == 0)
            return std::stod(line.substr(field.size() + 1)) * 1024.0;
    return 0.0;
}

// The peak resident memory of one opening with OK above what the process held before it, the
// matrix included, per cell: what the opening costs beyond the matrix. Blocks of a megabyte or
// more are mapped and unmapped on their own, so each counts only while it is held.
void PrintMemoryPerCell()
{
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    Korvane warmUp = RandomMatrix(10);
    EditWithOk(*std::make_unique<FormVal>(), warmUp);
    std::printf("\n%-14s %6s %14s %14s\n", "memory", "n", "peak MB", "B per cell");
    for (int n : sizes) {
        // A form of its own, which holds no matrix of an earlier opening.
        FormVal form;
        Korvane matrix = RandomMatrix(n);
        GuiTest::Pump();
        malloc_trim(0);
        const double before = StatusBytes("VmRSS");
        std::ofstream("/proc/self/clear_refs") << "5";
        if (!EditWithOk(form, matrix))
            continue;
        const double peak = StatusBytes("VmHWM") - before;
        std::printf("%-14s %6d %14.1f %14.2f\n", "EditOk", n, peak / 1e6, peak / (double(n) * n));
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (!WToolkit::Start()) {
        std::fprintf(stderr, "no display: run under xvfb-run\n");
        return 1;
    }
    application.SetModule(&EmbeddedResources::Program());
    for (int n : sizes) {
        benchmark::RegisterBenchmark("EditOk/Viewer", ViewerEditOk)->Arg(n)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("EditOk/ElementCopy", ElementCopyEditOk<false>)
            ->Arg(n)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("EditOk/StorageOrderCopy", ElementCopyEditOk<true>)
            ->Arg(n)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios({"EditOk"}, sizes, "Viewer", "ElementCopy");
    reporter.PrintRatios({"EditOk"}, sizes, "Viewer", "StorageOrderCopy");
    PrintMemoryPerCell();
    benchmark::Shutdown();
    WToolkit::Stop();
    return 0;
}
