// The main window's matrix list against the toolkit's own list control doing the same item work,
// in one run: n matrices appended one by one (label, size and comment columns, a heap copy of the
// matrix as the item's data), Select All over them, and Quit with them listed (every matrix
// released, the list emptied). The program's side goes through its own operations and handlers,
// with the status bar rewritten on every change of the list. Needs a display: run it under
// xvfb-run.
#include "GuiTest.hpp"

#include "app/ApplicationClass.hpp"
#include "app/FormMain.hpp"
#include "bench/RatioReporter.hpp"
#include "platform/core/resources/EmbeddedResources.hpp"
#include "platform/ui/toolkit/WModalHook.hpp"
#include "platform/ui/toolkit/WToolkit.hpp"
#include "platform/ui/windows/NativeWindow.hpp"

#include <benchmark/benchmark.h>
#include <wx/frame.h>
#include <wx/listctrl.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

const std::vector<int> counts = {10000};

const Korvane sample(3, 3);

// The main window as the program opens it, the start-up help cancelled, with its list in reach.
class MainWindow {
public:
    struct Probe : FormMain {
        using FormMain::lv_1;
    };

    MainWindow()
    {
        WModalHook::Install([](wxWindow* sheet) { GuiTest::Click(GuiTest::ButtonLabelled(sheet, "Cancel")); });
        form = std::make_unique<Probe>();
        SetMainForm(form.get());
        form->Open(nullptr);
        WModalHook::Remove();
        // Quit's close request then ends only the window, not the run.
        SetMainForm(nullptr);
        GuiTest::Pump();
    }
    ~MainWindow()
    {
        form.reset();
        GuiTest::Pump();
    }

    void Append(int n)
    {
        for (int i = 0; i < n; ++i)
            form->AddMatrix(sample, WString(), "comment");
        GuiTest::Pump();
    }
    // Quit's close request has taken the window and its list away once it was handled.
    bool Holds(int n) const { return form->lv_1 ? form->lv_1->GetCount() == n : n == 0; }

    std::unique_ptr<Probe> form;
};

// A frame with the toolkit's report list of the same three columns.
class ToolkitList {
public:
    ToolkitList()
    {
        frame = new wxFrame(nullptr, wxID_ANY, "reference", wxDefaultPosition, wxSize(500, 400));
        list = new wxListCtrl(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLC_REPORT | wxLC_EDIT_LABELS);
        list->AppendColumn("Name", wxLIST_FORMAT_LEFT, 100);
        list->AppendColumn("Size", wxLIST_FORMAT_LEFT, 55);
        list->AppendColumn("Comments", wxLIST_FORMAT_LEFT, 120);
        frame->Show();
        GuiTest::Pump();
    }
    ~ToolkitList()
    {
        Release();
        frame->Destroy();
        GuiTest::Pump();
    }

    void Append(int n)
    {
        for (int i = 0; i < n; ++i) {
            const long index = list->InsertItem(list->GetItemCount(), wxString::Format("%c", 'A' + i % 26));
            auto* matrix = new Korvane(sample);
            list->SetItem(index, 1, wxString::Format("[%dx%d]", int(matrix->Rows()), int(matrix->Cols())));
            list->SetItem(index, 2, "comment");
            list->SetItemPtrData(index, reinterpret_cast<wxUIntPtr>(matrix));
        }
        GuiTest::Pump();
    }
    void SelectAll()
    {
        for (long i = 0; i < list->GetItemCount(); ++i)
            list->SetItemState(i, list->GetItemState(i, wxLIST_STATE_SELECTED) | wxLIST_STATE_SELECTED,
                               wxLIST_STATE_SELECTED);
        GuiTest::Pump();
    }
    void Release()
    {
        for (long i = 0; i < list->GetItemCount(); ++i)
            delete reinterpret_cast<Korvane*>(list->GetItemData(i));
        list->DeleteAllItems();
        GuiTest::Pump();
    }
    bool Holds(int n) const { return list->GetItemCount() == n; }

    wxFrame* frame;
    wxListCtrl* list;
};

// Times work(subject) on a subject that prepare(subject) has filled; making, checking and
// destroying the subject are not timed.
template <class Subject, class Prepare, class Work, class Check>
void Measure(benchmark::State& state, Prepare prepare, Work work, Check check)
{
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        {
            Subject subject;
            prepare(subject, n);
            state.ResumeTiming();
            work(subject, n);
            state.PauseTiming();
            if (!check(subject, n)) {
                state.SkipWithError("the list does not hold what the work should leave");
                break;
            }
        }
        state.ResumeTiming();
    }
}

void Nothing(auto&, int) {}

void AppendProgram(benchmark::State& state)
{
    Measure<MainWindow>(
        state, Nothing<MainWindow>, [](MainWindow& window, int n) { window.Append(n); },
        [](MainWindow& window, int n) { return window.Holds(n); });
}

void AppendToolkit(benchmark::State& state)
{
    Measure<ToolkitList>(
        state, Nothing<ToolkitList>, [](ToolkitList& list, int n) { list.Append(n); },
        [](ToolkitList& list, int n) { return list.Holds(n); });
}

void SelectAllProgram(benchmark::State& state)
{
    Measure<MainWindow>(
        state, [](MainWindow& window, int n) { window.Append(n); },
        [](MainWindow& window, int) {
            window.form->MenuSelectAllClick(window.form.get(), nullptr);
            GuiTest::Pump();
        },
        [](MainWindow& window, int n) { return window.form->lv_1->GetSelectedCount() == n; });
}

void SelectAllToolkit(benchmark::State& state)
{
    Measure<ToolkitList>(
        state, [](ToolkitList& list, int n) { list.Append(n); }, [](ToolkitList& list, int) { list.SelectAll(); },
        [](ToolkitList& list, int n) { return list.list->GetSelectedItemCount() == n; });
}

void QuitProgram(benchmark::State& state)
{
    Measure<MainWindow>(
        state, [](MainWindow& window, int n) { window.Append(n); },
        [](MainWindow& window, int) {
            window.form->QuitClick(window.form.get(), nullptr);
            GuiTest::Pump();
        },
        [](MainWindow& window, int) { return window.Holds(0); });
}

void QuitToolkit(benchmark::State& state)
{
    Measure<ToolkitList>(
        state, [](ToolkitList& list, int n) { list.Append(n); }, [](ToolkitList& list, int) { list.Release(); },
        [](ToolkitList& list, int) { return list.Holds(0); });
}

} // namespace

int main(int argc, char** argv)
{
    if (!WToolkit::Start()) {
        std::fprintf(stderr, "no display: run under xvfb-run\n");
        return 1;
    }
    application.SetModule(&EmbeddedResources::Program());
    for (int n : counts) {
        benchmark::RegisterBenchmark("Append/Program", AppendProgram)->Arg(n)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("Append/Toolkit", AppendToolkit)->Arg(n)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("SelectAll/Program", SelectAllProgram)->Arg(n)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("SelectAll/Toolkit", SelectAllToolkit)->Arg(n)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("Quit/Program", QuitProgram)->Arg(n)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("Quit/Toolkit", QuitToolkit)->Arg(n)->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios({"Append", "SelectAll", "Quit"}, counts, "Program", "Toolkit");
    benchmark::Shutdown();
    WToolkit::Stop();
    return 0;
}
