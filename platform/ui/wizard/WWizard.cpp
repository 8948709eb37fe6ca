/*
 * Runs a set of pages as a modal dialog with one page visible at a time. Create builds the dialog,
 * shows the start page and blocks in a modal run; button, key and close events then lead to Step,
 * Help, Finish or Cancel, and the last two end the run through End. Create itself tears the window
 * down after the run returns, so handlers never destroy the dialog directly. The current index,
 * the run pointer and the dialog pointer together tell whether the sheet is running, and are reset
 * after each run.
 */
#include "platform/ui/wizard/WWizard.hpp"

#include "platform/core/events/WPropertySheetEventData.hpp"
#include "platform/core/resources/EmbeddedResources.hpp"
#include "platform/ui/application/WApplication.hpp"
#include "platform/ui/forms/WForm.hpp"
#include "platform/ui/toolkit/NativeFont.hpp"
#include "platform/ui/toolkit/NativeImage.hpp"
#include "platform/ui/toolkit/WModalRun.hpp"
#include "platform/ui/toolkit/WTemplateControls.hpp"
#include "platform/ui/windows/NativeWindow.hpp"
#include "platform/ui/windows/WNativeBinding.hpp"
#include "platform/ui/wizard/WPropertySheetItem.hpp"

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statline.h>

#include <algorithm>

namespace {

// The buttons' size and the gaps of the sheet, in dialog units of the sheet's font.
constexpr DialogRect buttonSize{0, 0, 50, 14};
constexpr DialogRect gap{0, 0, 7, 7};

wxWindow* NativeOf(WWindow* window)
{
    return window ? window->GetNative() : nullptr;
}

// The room the largest page template needs.
wxSize PageAreaSize(const std::vector<WPropertySheetInfo>& pages, wxWindow* host)
{
    wxSize area(0, 0);
    for (const WPropertySheetInfo& page : pages) {
        const WModuleHandle resources = WApplication::Resolve(page.module);
        const DialogTemplate* dialog =
            resources && page.pageTemplate ? resources->FindDialog(page.pageTemplate->Name()) : nullptr;
        if (!dialog)
            continue;
        const WFont font(dialog->fontFace, dialog->fontPoints, dialog->fontWeight >= 600, dialog->fontItalic);
        // Width and height grow separately: pages of 200 by 100 and 150 by 180 pixels need an area
        // of 200 by 180. Pages without a template add nothing.
        area.IncTo(WTemplateControls(host, font.ToNative(), resources).ToPixels(dialog->rect).GetSize());
    }
    return area;
}

} // namespace

// The toolkit's window tree owns all of these. After a run only the dialog pointer is set to null,
// so the others may be used only while it is set.
struct WWizard::Native {
    wxDialog* dialog = nullptr;
    wxPanel* pageArea = nullptr;
    wxButton* back = nullptr;
    wxButton* next = nullptr;
    wxButton* finish = nullptr;
    wxButton* cancel = nullptr;
    wxButton* help = nullptr;

    void AddButtons(wxPanel* client, wxSizer* column, WBool hasHelp);
};

void WWizard::Native::AddButtons(wxPanel* client, wxSizer* column, WBool hasHelp)
{
    const WTemplateControls units(client, WFont("8.MS Sans Serif").ToNative(), WApplication::Resolve(nullptr));
    const wxSize size = units.ToPixels(buttonSize).GetSize();
    const int space = units.ToPixels(gap).GetWidth();
    auto button = [&](const char* label) { return new wxButton(client, wxID_ANY, label, wxDefaultPosition, size); };
    back = button("< Back");
    next = button("Next >");
    finish = button("Finish");
    cancel = button("Cancel");
    help = button("Help");
    auto* const row = new wxBoxSizer(wxHORIZONTAL);
    // The stretch spacer takes the spare width and pushes the buttons to the right edge.
    row->AddStretchSpacer();
    row->Add(back);
    row->Add(next);
    row->Add(finish);
    row->AddSpacer(space);
    row->Add(cancel);
    row->AddSpacer(space);
    row->Add(help);
    column->Add(row, 0, wxEXPAND | wxALL, space);
    help->Show(hasHelp);
}

WWizard::WWizard(WBool hasHelp, const WIcon* icon, const WString& caption, WBool, WInt startPage,
                 const WPropertySheetInfo* pages, WInt count, WBool automaticButtons)
    : _hasHelp(hasHelp), _icon(icon ? *icon : WIcon()), _caption(caption), _startPage(startPage),
      _automaticButtons(automaticButtons), _native(std::make_unique<Native>())
{
    // Null or an empty count leaves no pages, and Create then returns false.
    if (pages && count > 0)
        _pages.assign(pages, pages + count);
}

WWizard::~WWizard()
{
    // The window goes first, which detaches the pages' windows inside it before the page objects
    // are deleted.
    DestroyWindow();
    for (WPropertySheetInfo& page : _pages) {
        if (page.sheetOwnsPage)
            delete page.page;
        if (page.sheetOwnsTemplate)
            delete page.pageTemplate;
    }
}

WBool WWizard::Create(WWindow* parent)
{
    // A native window exists for the whole run, so a handler that calls Create again gets false.
    if (_pages.empty() || GetNative())
        return false;
    BuildWindow(parent);
    WModalRun run(_native->dialog);
    // Set before the first page is shown, because showing it already raises events and End needs
    // the run to act on. If the run has ended by then, the loop is not entered.
    _run = &run;
    // An index out of range moves to the nearest page: with four pages, 9 becomes 3 and -2 becomes
    // 0.
    ShowPage(std::clamp<WInt>(_startPage, 0, GetPageCount() - 1));
    if (!run.Ended())
        run.Run();
    // The run is a local object, so the pointer must not outlive this call. It and the index are
    // reset before DestroyWindow, whose DestroyEvent handlers thus see a sheet that is no longer
    // running.
    _run = nullptr;
    _current = -1;
    DestroyWindow();
    _native->dialog = nullptr;
    return true;
}

void WWizard::BuildWindow(WWindow* parent)
{
    _native->dialog = new wxDialog(NativeOf(parent), wxID_ANY, wxString::FromUTF8(_caption.GetText()),
                                   wxDefaultPosition, wxDefaultSize, wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX);
    // Turns off the dialog's own Esc handling; the key hook bound in ConnectNativeEvents cancels
    // instead, so CancelEvent is raised.
    _native->dialog->SetEscapeId(wxID_NONE);
    if (const wxBitmap* icon = _icon.GetNative()) {
        wxIcon sheetIcon;
        sheetIcon.CopyFromBitmap(*icon);
        _native->dialog->SetIcon(sheetIcon);
    }
    auto* const client = new wxPanel(_native->dialog, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
    client->SetFont(WFont("8.MS Sans Serif").ToNative());
    auto* const column = new wxBoxSizer(wxVERTICAL);
    _native->pageArea = new wxPanel(client, wxID_ANY, wxDefaultPosition, PageAreaSize(_pages, client), wxTAB_TRAVERSAL);
    // The minimum size keeps the sizer from shrinking the area below the largest page.
    _native->pageArea->SetMinSize(_native->pageArea->GetSize());
    column->Add(_native->pageArea, 0);
    column->Add(new wxStaticLine(client), 0, wxEXPAND);
    _native->AddButtons(client, column, _hasHelp);
    client->SetSizer(column);
    column->SetSizeHints(_native->dialog);
    _native->dialog->SetClientSize(client->GetBestSize());
    _native->dialog->CentreOnParent();
    AttachNative(NativeHandle(_native->dialog));
    ConnectNativeEvents();
}

void WWizard::ConnectNativeEvents()
{
    auto onClick = [this](wxButton* button, void (WWizard::*action)()) {
        BindNative(*this, button, wxEVT_BUTTON, [action](WWizard& sheet, wxCommandEvent&) { (sheet.*action)(); });
    };
    BindNative(*this, _native->back, wxEVT_BUTTON, [](WWizard& sheet, wxCommandEvent&) { sheet.Step(BackEvent, -1); });
    BindNative(*this, _native->next, wxEVT_BUTTON, [](WWizard& sheet, wxCommandEvent&) { sheet.Step(NextEvent, +1); });
    onClick(_native->finish, &WWizard::Finish);
    onClick(_native->cancel, &WWizard::Cancel);
    onClick(_native->help, &WWizard::Help);
    // The hook sees keys before the focused control does; without the Skip, typing and tabbing in
    // the pages would stop working.
    BindNative(*this, _native->dialog, wxEVT_CHAR_HOOK, [](WWizard& sheet, wxKeyEvent& event) {
        if (event.GetKeyCode() == WXK_ESCAPE)
            sheet.Cancel();
        else
            event.Skip();
    });
    BindNative(*this, _native->dialog, wxEVT_CLOSE_WINDOW, [](WWizard& sheet, wxCloseEvent& event) {
        // The veto keeps the toolkit from closing the dialog itself. Cancel only ends the run, and
        // Create destroys the window afterwards.
        if (event.CanVeto())
            event.Veto();
        sheet.Cancel();
    });
}

void WWizard::ShowPage(WInt index)
{
    WPropertySheetInfo& page = _pages[static_cast<size_t>(index)];
    // Must run while _current still names the old page. On the first call it is -1 and there is
    // nothing to hide.
    if (_current >= 0 && _pages[static_cast<size_t>(_current)].page)
        _pages[static_cast<size_t>(_current)].page->Show(false);
    _current = index;
    if (page.page) {
        // Destroying the sheet's window detaches its pages, so a second Create makes the page
        // windows, and raises their CreateEvent, again.
        if (!page.page->GetNative())
            page.page->CreatePageWindow(this, index, NativeHandle(_native->pageArea), page.pageTemplate, page.module);
        page.page->Show(true);
    }
    _native->dialog->SetTitle(wxString::FromUTF8((page.title.IsEmpty() ? _caption : page.title).GetText()));
    // Settles which buttons are visible before the focus is placed, as that choice depends on it.
    UpdateButtons();
    // The focus was on the page just hidden, or nowhere yet; without it keys would reach no one.
    (_native->finish->IsShown() && !_native->next->IsShown() ? _native->finish : _native->next)->SetFocus();
    // Raised last, so handlers find the page, title, buttons and focus in place.
    Raise(PageSelectEvent, index);
}

void WWizard::Step(WEventID buttonEvent, WInt direction)
{
    // Handlers of the button event may end the sheet or change the page, so the starting index is
    // kept and compared afterwards. On the first of three pages Back gives -1, and on the last
    // Next gives 3: the button event is raised, but the page stays. PageUnselectEvent comes last
    // in the test, so it is raised only when there is a page to go to.
    const WInt from = _current;
    Raise(buttonEvent, from);
    const WInt to = from + direction;
    if (!_native->dialog || _current != from || to < 0 || to >= GetPageCount() || RaiseKeeping(from))
        return;
    ShowPage(to);
}

void WWizard::Finish()
{
    // The handler's answer is ignored and no PageUnselectEvent is raised, so a page cannot hold
    // the sheet open here.
    Raise(FinishEvent, _current);
    End();
}

void WWizard::Cancel()
{
    Raise(CancelEvent, _current);
    End();
}

void WWizard::Help()
{
    Raise(HelpEvent, _current);
}

WBool WWizard::Raise(WEventID event, WInt page)
{
    WPropertySheetEventData data;
    data.pageIndex = page;
    return ProcessEvent(event, &data);
}

WBool WWizard::RaiseKeeping(WInt page)
{
    WPropertySheetEventData data;
    data.pageIndex = page;
    // Both conditions are needed: a handler that returns true but leaves another result lets the
    // page go.
    return ProcessEvent(PageUnselectEvent, &data) && data.result == 1;
}

void WWizard::UpdateButtons()
{
    const WBool last = _current == GetPageCount() - 1;
    // With three pages, index 2 swaps Next for Finish; a single page shows Finish at once with
    // Back disabled. Without automatic buttons, Back and Next are left as they are.
    if (_automaticButtons) {
        _native->back->Enable(_current > 0);
        _native->next->Show(!last);
        _native->finish->Show(last);
    } else {
        _native->finish->Show(true);
    }
    _native->help->Enable(_pages[static_cast<size_t>(_current)].hasHelp);
    // Showing and hiding buttons does not move the others, so the panel that holds the row is laid
    // out again.
    _native->pageArea->GetParent()->Layout();
}

void WWizard::End()
{
    // Null outside a run, where there is nothing to end.
    if (_run)
        _run->End();
}
