// Opening the matrix viewer/editor on an n x n matrix and pressing OK, against the element
// traffic that any such opening needs (every element read out of the matrix into a store and
// written back into the resized matrix), in one run. Needs a display: run it under xvfb-run.
#include "GuiTest.hpp"

#include "app/ApplicationClass.hpp"
#include "app/FormVal.hpp"
#include "bench/RatioReporter.hpp"
#include "platform/core/resources/EmbeddedResources.hpp"
#include "platform/ui/native/WModalHook.hpp"
#include "platform/ui/native/WToolkit.hpp"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

namespace {

const std::vector<int> sizes = {1000, 2000};

Korvane RandomMatrix(std::uint32_t n)
{
    Korvane m;
    m.Randomize(n, n, 1.0);
    return m;
}

void ViewerEditOk(benchmark::State& state)
{
    const std::uint32_t n = static_cast<std::uint32_t>(state.range(0));
    Korvane matrix = RandomMatrix(n);
    WString name = "A";
    WString comment = "Test Matrix";
    FormVal form;
    WModalHook::Install([](wxWindow* window) { GuiTest::Click(GuiTest::Control(window, 103)); });
    for (auto _ : state) {
        bool ok = form.Edit(nullptr, name, matrix, comment);
        benchmark::DoNotOptimize(ok);
        if (!ok || matrix.Rows() != n) {
            state.SkipWithError("the viewer did not end with OK on the whole matrix");
            break;
        }
    }
    WModalHook::Remove();
}

void ElementCopyEditOk(benchmark::State& state)
{
    const std::uint32_t n = static_cast<std::uint32_t>(state.range(0));
    Korvane matrix = RandomMatrix(n);
    std::vector<double> cells(std::size_t(n) * n);
    for (auto _ : state) {
        Korvane shown = matrix;
        for (std::uint32_t i = 1; i <= n; ++i)
            for (std::uint32_t j = 1; j <= n; ++j)
                cells[(i - 1) + std::size_t(j - 1) * n] = shown.At(i, j);
        shown.SetSize(n, n);
        for (std::uint32_t i = 1; i <= n; ++i)
            for (std::uint32_t j = 1; j <= n; ++j)
                shown.At(i, j) = cells[(i - 1) + std::size_t(j - 1) * n];
        matrix = shown;
        benchmark::DoNotOptimize(cells.data());
    }
}

}

int main(int argc, char** argv)
{
    if (!WToolkit::Start()) {
        std::fprintf(stderr, "no display: run under xvfb-run\n");
        return 1;
    }
    application.SetModule(&EmbeddedResources::Program());
    for (int n : sizes) {
        benchmark::RegisterBenchmark("EditOk/Viewer", ViewerEditOk)->Arg(n)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("EditOk/ElementCopy", ElementCopyEditOk)->Arg(n)->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios({"EditOk"}, sizes, "Viewer", "ElementCopy");
    benchmark::Shutdown();
    WToolkit::Stop();
    return 0;
}
